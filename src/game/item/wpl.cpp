#include "game/item/wpl.h"

#include "game/item/item.h"
#include "game/shell/main.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"
#include "runtime/text.h"

namespace veskora {

rt::Clip* Wpl::child(const char* path) {
    if (!Main::MC) return nullptr;
    return dynamic_cast<rt::Clip*>(Main::MC->find(path).get());
}

void Wpl::sub_now_item(bool say) {
    if (rt::Clip* xz = child("wpl.xz")) xz->gotoAndStop(1);
    if (itemTips) {
        if (itemTips->parent()) itemTips->parent()->removeChild(itemTips.get());
        itemTips = nullptr;
    }
    if (rt::Runtime::exists()) rt::Runtime::current().cursor = rt::Cursor::Arrow;
    if (say && Main::MC) {
        if (auto tt = Main::MC->child<rt::TextField>("tt"))
            tt->setHtmlText(now_item == 32 ? "危险物品，勿乱使用。" : "没有效果。");
    }
    now_item = -1;
}

void Wpl::subItemAtOnce(int id) {
    for (int s = 0; s < kSlots; ++s) {
        if (get[s] != id) continue;
        get[s] = kEmpty;
        --total;
        if (rt::Clip* xz = child("wpl.xz")) xz->gotoAndStop(1);
        if (ck_item == id) ck_item = -1;  // the inspect view stays open
        if (now_item == id) now_item = -1;
        page = s / gz_total + 1;
        showItem(page);
        break;
    }
    sub_now_item();
}

void Wpl::subItem(int id, bool remove) {
    if (rt::Runtime::exists()) rt::Runtime::current().cursor = rt::Cursor::Arrow;
    sub_now_item();
    Item* item = Main::_item ? Main::_item->at(id) : nullptr;
    if (!item) return;
    if (item->chance > 1) {
        --item->chance;
    } else if (item->chance == 1) {
        if (item->get == 0)
            item->get = 1;  // spent before it was ever found: it never enters the bar
        else if (remove)
            subItemAtOnce(id);
    }
}

void Wpl::showItem(int p) {
    page = p;
    for (int c = 0; c < gz_total; ++c) {
        rt::Clip* cell = child(("wpl.mc" + std::to_string(c)).c_str());
        if (!cell) continue;
        int id = get[(page - 1) * gz_total + c];
        Item* item = id == kEmpty || !Main::_item ? nullptr : Main::_item->at(id);
        if (!item) {
            cell->gotoAndStop(1);
            continue;
        }
        cell->gotoAndStop(id + 2);
        if (auto state = cell->child<rt::Clip>("mc")) state->gotoAndStop(item->zt);
        rt::Point at = rt::Runtime::current().pointer();
        item->special(at.x, at.y);
    }
    for (int k = 1; k <= t_page; ++k) {
        rt::Clip* button = child(("wpl.p" + std::to_string(k)).c_str());
        if (!button) continue;
        if (k == page)
            button->tint = rt::Tint{0x333333, 1};
        else
            button->tint.reset();
    }
}

}  // namespace veskora

// --- what the in-game controller calls on the bar every game and every click ---
namespace veskora {

void Wpl::init() {
    get.fill(kEmpty);
    total = 0;
    now_item = s_now_item = now_item_index = ck_item = -1;
    haveGet = false;
}

// Cells, page switching and the inspect view's buttons come with the bar itself.
void Wpl::getItem(double, double) {}
void Wpl::changePage(const rt::Event&) {}
void Wpl::fj_btn(int) {}
void Wpl::back_btn() {}

}  // namespace veskora
