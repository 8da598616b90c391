/*
 * Runs the item bar, its selection, dragging and the inspect view. The array get maps slots to
 * item ids, and page picks the run of slots that the cells show; changes to either are followed by
 * showItem, which redraws the cells and lets each item adjust its picture. now_item is the
 * selected item, itemTips the icon while it is dragged, and ck_item the inspected one. In the bar
 * and inspect pictures, item id sits on frame id + 2, frame 1 being the empty picture.
 */
#include "game/item/wpl.h"

#include <array>
#include <bitset>
#include <utility>

#include "game/common/click.h"
#include "game/common/game_state.h"
#include "game/common/state_writer.h"
#include "game/common/screen.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/item/assembly.h"
#include "game/item/item.h"
#include "game/juqing/events/_7_MitiPlot.h"
#include "game/shell/shuangji.h"
#include "game/world/clip_name.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"
#include "runtime/text.h"

namespace veskora {
namespace {

// Empty slots are written as null, so an entry's position in the array is still its slot number.
void snapshot(StateWriter& state) {
    state.key("bar").beginArray();
    for (int id : Wpl::get)
        if (id == Wpl::kEmpty)
            state.null();
        else
            state.value(id);
    state.endArray();
    state.field("page", Wpl::page);
    state.field("held", Wpl::now_item);
    state.field("inspected", Wpl::ck_item);
}

const bool registered = GameState::add(
    {"Wpl", Lifetime::Game,
     {saved("w_total", Wpl::total), saved("get", Wpl::get), saved("rw_get", Wpl::rw_get), saved("top", Wpl::top),
      saved("bottom", Wpl::bottom)},
     {transient(Wpl::haveGet), transient(Wpl::itemTips), transient(Wpl::s_page), transient(Wpl::now_item),
      transient(Wpl::now_item_index), transient(Wpl::s_now_item), transient(Wpl::ck_item), transient(Wpl::page)},
     snapshot});

std::string barPart(const char* prefix, int n) { return std::string(ui::kBar) + "." + clipName(prefix, n); }

// The bar's cells mc0..mc9 (the first of each name; null where none is a clip), read in one
// pass and kept while no child list changes: every item asks for them on every click.
const std::array<rt::Clip*, Wpl::gz_total>& barCells() {
    static KeptPart bar(ui::kBar);
    static rt::ChildListMark read;
    static std::array<rt::Clip*, Wpl::gz_total> cells{};
    const rt::DisplayObject* shownBar = bar.get();
    if (read.holds(shownBar)) return cells;
    read.set(shownBar);
    // Cleared first, so a cell missing from the new child list does not keep a pointer from the
    // old one.
    cells.fill(nullptr);
    std::bitset<Wpl::gz_total> seen;
    if (const rt::Container* children = shownBar ? shownBar->asContainer() : nullptr)
        for (const rt::Ptr& child : children->children()) {
            const int c = numberIn(child->name, "mc");
            if (c < 0 || c >= Wpl::gz_total || seen[size_t(c)]) continue;
            // The name counts as seen even when the child is not a clip, so a later clip of the
            // same name does not take its place.
            seen[size_t(c)] = true;
            cells[size_t(c)] = dynamic_cast<rt::Clip*>(child.get());
        }
    return cells;
}

rt::Clip* cell(int c) { return barCells()[size_t(c)]; }

// The bar's page button k (1-based), kept like the cells.
rt::Clip* pageButton(int k) {
    static KeptParts buttons(std::string(ui::kBar) + ".p", Wpl::t_page);
    return dynamic_cast<rt::Clip*>(buttons.get(size_t(k - 1)));
}

bool taking() {
    const double in = inputState();
    return in == Input::Free || in == Input::Inspect || in == Input::CloseUp;
}

void setCursor(rt::Cursor cursor) {
    if (rt::Runtime::exists()) rt::Runtime::current().cursor = cursor;
}

void markCell(int frame) {
    if (rt::Clip* xz = Screen::clip(ui::kBarMark)) xz->gotoAndStop(frame);
}

void stillBlinks() {
    for (int c = 0; c < Wpl::gz_total; ++c)
        if (rt::Clip* blink = Screen::clip(barPart("x", c))) blink->gotoAndStop(1);
}

rt::Point pointer() { return rt::Runtime::exists() ? rt::Runtime::current().pointer() : rt::Point{}; }

// Used when no click event is at hand: the pointer's present position stands in for it.
void runSpecial(Item& it) {
    const rt::Point at = pointer();
    it.special(Click{at.x, at.y, nullptr});
}

void removeIcon() {
    if (!Wpl::itemTips) return;
    // Dragging is stopped before the icon is detached and released. With no icon up, the call does
    // nothing.
    Wpl::itemTips->stopDrag();
    if (Wpl::itemTips->parent()) Wpl::itemTips->parent()->removeChild(Wpl::itemTips.get());
    Wpl::itemTips = nullptr;
}

// The first slot from `from` on that holds nothing, or -1.
int emptySlot(int from) {
    for (int s = from; s < Wpl::kSlots; ++s)
        if (Wpl::get[size_t(s)] == Wpl::kEmpty) return s;
    return -1;
}

}  // namespace

int Wpl::freeSlots() {
    int n = 0;
    for (int id : get) n += id == kEmpty;
    return n;
}

// ck_item is -1 when nothing is inspected, so an id of -1 must be refused or it would match.
bool Wpl::inspecting(int id) { return inputState() == Input::Inspect && ck_item == id && id != -1; }

rt::Clip* Wpl::inspectState() {
    static KeptPart state(ui::kInspectState);
    return dynamic_cast<rt::Clip*>(state.get());
}

rt::Clip* Wpl::cellState(int id) {
    // The lookup goes by the frame on show, so it finds items of the current page only.
    for (rt::Clip* cell : barCells())
        if (cell && cell->currentFrame() == id + 2) return cell->child<rt::Clip>("mc").get();
    return nullptr;
}

// Drops the selection, its mark, the drag icon and the cursor together. The message is chosen
// before now_item is cleared, since item 32 has its own text.
void Wpl::sub_now_item(bool say) {
    markCell(1);
    removeIcon();
    setCursor(rt::Cursor::Arrow);
    if (say) Screen::showMessage(now_item == 32 ? "危险物品，勿乱使用。" : "没有效果。");
    now_item = -1;
}

void Wpl::subItemAtOnce(int id) {
    for (int s = 0; s < kSlots; ++s) {
        if (get[size_t(s)] != id) continue;
        get[size_t(s)] = kEmpty;
        --total;
        markCell(1);
        if (ck_item == id) ck_item = -1;  // the inspect view stays open
        if (now_item == id) now_item = -1;
        // The page turns to the emptied slot: with ten cells to a page, slot 13 gives 13 / 10 + 1
        // = page 2.
        page = s / gz_total + 1;
        showItem(page);
        break;
    }
    sub_now_item();
}

// Spends one use. An item with chance 3 goes to 2, then 1, and the third use takes it out of the
// bar if remove is set. A chance of 0 or less is never used up. The selection is dropped in every
// case, even for an unknown id.
void Wpl::subItem(int id, bool remove) {
    setCursor(rt::Cursor::Arrow);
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

bool Wpl::addItem(int id) {
    // While inspecting, the search begins at the page on show, so the new item appears there if it
    // can; on page 2 it starts at slot 10. If nothing is free from there on, the whole bar is
    // searched. A full bar returns false with nothing changed.
    int s = emptySlot(inputState() == Input::Inspect ? (page - 1) * gz_total : 0);
    if (s == -1) s = emptySlot(0);
    if (s == -1) return false;
    ++total;
    get[size_t(s)] = id;
    const int before = page;
    page = s / gz_total + 1;
    now_item = -1;
    showItem(page);
    if (GameFlags::begin) {
        // The blink clips belong to cells, not slots, so one still playing would seem to mark an
        // item of the new page.
        if (page != before) stillBlinks();
        if (rt::Clip* blink = Screen::clip(barPart("x", s % gz_total))) blink->gotoAndPlay(2);
    }
    return true;
}

// Expects p from 1 to t_page, as it indexes get without a check.
void Wpl::showItem(int p) {
    page = p;
    for (int c = 0; c < gz_total; ++c) {
        rt::Clip* shown = cell(c);
        if (!shown) continue;
        const int id = get[size_t((page - 1) * gz_total + c)];
        Item* it = id == kEmpty ? nullptr : item(id);
        if (!it) {
            shown->gotoAndStop(1);
            continue;
        }
        shown->gotoAndStop(id + 2);
        if (auto state = shown->child<rt::Clip>("mc")) state->gotoAndStop(it->zt);
        // Runs after the picture is set to zt, so that an item's special() can choose another
        // frame or fill in text.
        runSpecial(*it);
    }
    for (int k = 1; k <= t_page; ++k) {
        auto* button = pageButton(k);
        if (!button) continue;
        if (k == page)
            button->tint = rt::Tint{0x333333, 1};
        else
            button->tint.reset();
    }
}

// Handles a press on the cell under the point: held starts a drag, otherwise it selects. A second
// click on the selected item inspects it if ShuangJi::zt is 1 and deselects it if not.
void Wpl::getItem(double x, double y, bool held) {
    int c = 0;
    for (; c < gz_total; ++c) {
        rt::Clip* shown = cell(c);
        auto gezi = shown ? shown->child("gezi") : nullptr;
        if (gezi && gezi->hitTestPoint(x, y, true)) break;
    }
    if (c == gz_total) return;
    const int s = (page - 1) * gz_total + c;
    if (!held && now_item != -1 && get[size_t(s)] == now_item) {
        if (ShuangJi::zt == 1) {
            ShuangJi::use();
            f_ck();
        } else {
            sub_now_item();
        }
        return;
    }
    // Tested before the empty-slot check, because a dragged item may be dropped on an empty slot.
    if (itemTips) return f_change(c);
    if (get[size_t(s)] == kEmpty) return;
    s_now_item = now_item;
    now_item = get[size_t(s)];
    now_item_index = s;
    markCell(c + 2);
    // The earlier selection decides: the double click inspects at once only if nothing was
    // selected before this press.
    if (ShuangJi::zt == 1 && s_now_item == -1) {
        ShuangJi::use();
        f_ck();
        return;
    }
    if (held) return startDrag();
    Sounds::f_sound("select");
    setCursor(rt::Cursor::Button);
}

void Wpl::startDrag() {
    setCursor(rt::Cursor::Arrow);
    Item* dragged = item(now_item);
    if (!rt::Runtime::exists() || !Screen::MC || !dragged) return;
    itemTips = rt::Runtime::current().library().create("ItemTips");
    itemTips->mouseEnabled = false;  // the click under it still reaches what it covers
    if (auto* icon = itemTips->asContainer()) icon->mouseChildren = false;
    Screen::MC->addChild(itemTips);
    Sounds::f_sound("select");
    itemTips->startDrag(true);
    if (auto* icon = itemTips->asContainer()) {
        if (auto pic = icon->child<rt::Clip>("mc")) {
            pic->gotoAndStop(now_item + 2);
            if (auto state = pic->child<rt::Clip>("mc")) {
                state->gotoAndStop(dragged->zt);
                // A block that belongs to an assembly needs its parts drawn onto the icon as well.
                if (dragged->zuheIndex != -1) drawBlock(*state, *dragged);
            }
        }
    }
    // Remembers where the drag began, so changePage can restore the source cell's mark when that
    // page is shown again.
    s_page = page;
    // Checked every frame, so moving the icon over a page button turns the page without a click.
    Screen::MC->addFrameListener(&changePageKey, [] {
        const rt::Point at = pointer();
        changePage(at.x, at.y);
    });
    if (inputState() == Input::Free) Screen::showMessage("");
}

void Wpl::f_change(int c) {
    if (ShuangJi::zt != 0) return;
    ShuangJi::use();
    // Both positions are slots of the whole bar, so a drop works across pages: picked up at slot 3
    // and dropped on cell 4 of page 2, the item swaps with slot 14. Swapping with an empty slot
    // simply moves it.
    const int t = (page - 1) * gz_total + c;
    // Dropping the item on its own slot cancels the drag.
    if (now_item == -1 || now_item_index == t || now_item_index < 0) return sub_now_item();
    now_item = -1;
    std::swap(get[size_t(now_item_index)], get[size_t(t)]);
    markCell(1);
    removeIcon();
    Sounds::f_sound("on");
    if (inputState() == Input::Free) Screen::showMessage("物品位置变换。");
    showItem(page);
}

void Wpl::changePage(const rt::Event& e) { changePage(e.stageX, e.stageY); }

void Wpl::changePage(double x, double y) {
    if (!taking()) return;
    for (int k = 1; k <= t_page; ++k) {
        auto* button = pageButton(k);
        if (!button || !button->hitTestPoint(x, y, true)) continue;
        // A dragged item stays selected across the turn; a merely selected one is dropped, even
        // when the button is that of the current page.
        if (!itemTips) sub_now_item();
        if (k == page) return;
        page = k;
        // Back on the drag's first page the source cell is marked again: slot 13 is cell 3, so
        // frame 5. Other pages show no mark.
        markCell(itemTips && k == s_page ? now_item_index % gz_total + 2 : 1);
        showItem(page);
        Sounds::f_sound("select");
        stillBlinks();
        return;
    }
}

// Opens the inspect view for the selected item, or switches it to another one. Called while
// inspecting with nothing new selected, it closes the view. Any drag icon goes in all cases.
void Wpl::f_ck() {
    const double in = inputState();
    if (now_item != -1 && (in == Input::Free || (in == Input::Inspect && now_item != ck_item))) {
        setInputState(Input::Inspect);
        // Input state and ck_item are set before the redraws below, because inspecting() reads
        // both when the items' special() runs.
        ck_item = now_item;
        Item* shown = item(ck_item);
        if (rt::Clip* ck = Screen::clip(ui::kInspect)) ck->gotoAndStop(2);
        if (rt::Clip* pic = Screen::clip(ui::kInspectPicture)) pic->gotoAndStop(ck_item + 2);
        if (rt::Clip* state = inspectState(); state && shown) state->gotoAndStop(shown->zt);
        if (shown) Screen::showMessage(shown->infoNow());
        showItem(page);
        if (shown) runSpecial(*shown);
        Sounds::f_sound("on");
        Screen::setText(ui::kInspectNote, "");
        const bool assembly = shown && shown->zuheArr.size() > 0 && shown->zt >= 2;
        Screen::setText(ui::kInspectSplit, assembly ? "还原" : "");
        Screen::setText(ui::kInspectBack, "返回");
    } else if (in == Input::Inspect) {
        setInputState(Input::FreeNextFrame);
        // Handed over before ck_item is cleared, since the hint event needs to know which item was
        // just closed.
        if (_7_MitiPlot* hints = hintEvent()) hints->ck_item = ck_item;  // its remark, or its hint's button
        ck_item = -1;
        if (rt::Clip* ck = Screen::clip(ui::kInspect)) ck->gotoAndStop(1);
        sub_now_item();
        Screen::showMessage("");
        Sounds::f_sound("off");
    }
    removeIcon();
}

void Wpl::back_btn(const Click& click) {
    if (inputState() == Input::Inspect && Screen::hits(ui::kInspectBack, click.x, click.y, false)) f_ck();
}

// Splits the inspected assembly into its blocks. It repeats the conditions under which f_ck shows
// the split label, and it checks for room before changing anything.
void Wpl::fj_btn(int id, const Click& click) {
    if (inputState() != Input::Inspect || !Screen::hits(ui::kInspectSplit, click.x, click.y, false)) return;
    Item* assembly = item(id);
    if (!assembly || assembly->zuheArr.size() == 0 || assembly->zt < 2) return;
    const Slots blocks = slotsOf(assembly->zuheArr);
    int count = 0;
    for (int b : blocks) count += b != kNoBlock;
    // The assembly's own slot is freed first; the other blocks need slots of their own.
    if (freeSlots() + 1 < count) return Screen::showMessage(kFull);
    subItemAtOnce(id);
    for (size_t k = 0; k < blocks.size(); ++k) {
        Item* b = item(blocks[k]);
        if (!b) continue;
        addItem(b->index);
        // Overwritten on each round, so the view ends up inspecting the last block put back.
        ck_item = b->index;
        // State 1 is below the 2 that counts as an assembly, so a single block cannot be split
        // again.
        b->zt = 1;
        Slots own = {kNoBlock, kNoBlock, kNoBlock};
        // Each block keeps its position in the triple: the one at index 2 gets a triple filled
        // only at index 2.
        own[k] = b->index;
        b->zuheArr = slotsValue(own);
        if (rt::Clip* pic = Screen::clip(ui::kInspectPicture)) pic->gotoAndStop(b->index + 2);
        if (rt::Clip* state = inspectState()) state->gotoAndStop(1);
    }
    Screen::setText(ui::kInspectSplit, "");
    Screen::showMessage("还原成功。");
    Sounds::f_sound("on");
}

// Moves the clip over the bar cell that holds the item, turning the page if needed. An item not in
// the bar leaves the clip where it is.
void Wpl::DingWei(rt::DisplayObject& clip, int id) {
    for (int s = 0; s < kSlots; ++s) {
        if (get[size_t(s)] != id) continue;
        if (s / gz_total + 1 != page) {
            showItem(s / gz_total + 1);
            sub_now_item();
        }
        const int c = s % gz_total;
        // The remainder is the column and the quotient the row; with lines of five, cell 7 would
        // be column 2, row 1.
        clip.x = (c % gz_line) * kCellStep;
        clip.y = (c / gz_line) * kCellStep;
        return;
    }
}

}  // namespace veskora
