#include "game/item/wpl.h"

#include "game/common/click.h"
#include "game/common/game_state.h"
#include "game/common/screen.h"
#include "game/item/item.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"
#include "runtime/text.h"

namespace veskora {
namespace {

const bool registered = GameState::add(
    {"Wpl", Lifetime::Game,
     {saved("w_total", Wpl::total), saved("get", Wpl::get), saved("rw_get", Wpl::rw_get)},
     {transient(Wpl::haveGet), transient(Wpl::itemTips), transient(Wpl::s_page), transient(Wpl::now_item),
      transient(Wpl::now_item_index), transient(Wpl::s_now_item), transient(Wpl::ck_item), transient(Wpl::page)},
     {}});

}  // namespace

rt::Clip* Wpl::child(const char* path) { return Screen::clip(path); }

void Wpl::sub_now_item(bool say) {
    if (rt::Clip* xz = child(ui::kBarMark)) xz->gotoAndStop(1);
    if (itemTips) {
        if (itemTips->parent()) itemTips->parent()->removeChild(itemTips.get());
        itemTips = nullptr;
    }
    if (rt::Runtime::exists()) rt::Runtime::current().cursor = rt::Cursor::Arrow;
    if (say) Screen::showMessage(now_item == 32 ? "危险物品，勿乱使用。" : "没有效果。");
    now_item = -1;
}

void Wpl::subItemAtOnce(int id) {
    for (int s = 0; s < kSlots; ++s) {
        if (get[s] != id) continue;
        get[s] = kEmpty;
        --total;
        if (rt::Clip* xz = child(ui::kBarMark)) xz->gotoAndStop(1);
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
    Item* spent = item(id);
    if (!spent) return;
    if (spent->chance > 1) {
        --spent->chance;
    } else if (spent->chance == 1) {
        if (spent->get == 0)
            spent->get = 1;  // spent before it was ever found: it never enters the bar
        else if (remove)
            subItemAtOnce(id);
    }
}

void Wpl::showItem(int p) {
    page = p;
    for (int c = 0; c < gz_total; ++c) {
        rt::Clip* cell = child((std::string(ui::kBar) + ".mc" + std::to_string(c)).c_str());
        if (!cell) continue;
        int id = get[(page - 1) * gz_total + c];
        Item* shown = id == kEmpty ? nullptr : item(id);
        if (!shown) {
            cell->gotoAndStop(1);
            continue;
        }
        cell->gotoAndStop(id + 2);
        if (auto state = cell->child<rt::Clip>("mc")) state->gotoAndStop(shown->zt);
        const rt::Point at = rt::Runtime::current().pointer();
        shown->special(Click{at.x, at.y, nullptr});
    }
    for (int k = 1; k <= t_page; ++k) {
        rt::Clip* button = child((std::string(ui::kBar) + ".p" + std::to_string(k)).c_str());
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

// Cells, page switching and the inspect view's buttons come with the bar itself.
void Wpl::getItem(double, double) {}
void Wpl::changePage(const rt::Event&) {}
void Wpl::fj_btn(int) {}
void Wpl::back_btn() {}

}  // namespace veskora
