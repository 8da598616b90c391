/*
 * Runs the locks that open when blocks or coins are put into their sockets. One table gives each
 * puzzle its slots, the items it takes and its door sides, and socketTakes() applies that rule to
 * the held item. Filled slots are kept as item ids in `re_arr`, with 0 for empty, except in
 * single-block sockets, which use `zt` alone. A click first updates this state and the item bar,
 * then calls release() if the lock is satisfied, and last redraws from the state.
 */
#include "game/miti/sockets.h"

#include <string>

#include "game/common/click.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/item/assembly.h"
#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/miti/parts.h"
#include "game/world/clip_name.h"
#include "game/world/door.h"
#include "runtime/clip.h"
#include "runtime/text.h"

namespace veskora {
namespace {

constexpr int kSingle = 1;  // the state of a block standing alone
constexpr int kCopper = 71, kSilver = 72, kGold = 73;
constexpr int kOuterSide = 45, kInnerSide = 46;  // puzzle 34's doors

// Columns: puzzle, slots, what is accepted, the block's id or -1 where no single block is asked
// for, and the two door sides. Rows 34 and 62 name the same sides, so each puzzle can change what
// the other set.
const std::vector<SocketRow> kSockets = {
    {34, 2, SocketTakes::AnySingleBlock, -1, {45, 46}},  // two grooves, outside room 17
    {51, 1, SocketTakes::TheBlock, 45, {63, 64}},        // room 23
    {54, 3, SocketTakes::AnyCoin, -1, {151, 152}},       // room 79, three coins
    {55, 1, SocketTakes::GoldCoin, -1, {273, 274}},      // the gold coin, rooms 80/81
    {56, 2, SocketTakes::AnyCoin, -1, {153, 154}},       // room 79, two coins
    {61, 1, SocketTakes::TheBlock, 47, {37, 38}},        // rooms 2/16
    {62, 1, SocketTakes::TheBlock, 51, {45, 46}},        // room 17
};

bool singleBlock(const Item& held) { return held.link == "组合方块" && held.zt == kSingle; }

// Puzzle 34's doors while its grooves are not both filled: 45 locked, 46 bolted from its side.
void lockDoors() {
    setDoors({kOuterSide}, kLocked);
    setDoors({kInnerSide}, kBolted);
}

void hide(rt::DisplayObject* closeUp) {
    if (closeUp) closeUp->alpha = 0;
}

}  // namespace

const std::vector<SocketRow>& socketRows() { return kSockets; }

const SocketRow* socketRow(int miti) {
    for (const SocketRow& row : kSockets)
        if (row.miti == miti) return &row;
    // An id without a row gives null, so callers must be ready for it or pass only listed ids.
    return nullptr;
}

bool socketTakes(const SocketRow& row, const Item& held) {
    switch (row.takes) {
        case SocketTakes::TheBlock:
            // The right id is not enough: the block must also stand alone, so one in any other
            // state is refused.
            return held.index == row.block && singleBlock(held);
        case SocketTakes::AnySingleBlock:
            return singleBlock(held);
        case SocketTakes::AnyCoin:
            return held.link == "钱币";
        case SocketTakes::GoldCoin:
            return held.index == kGold;
    }
    return false;
}

// --- common ---

SocketLock::SocketLock(int id) : row_(socketRow(id)) {
    // `row_` is used unchecked just below, so the id passed in must have a row in the table.
    info = {"一个暗格。", "门锁解除。", "门锁已解除。"};
    if (row_->takes != SocketTakes::TheBlock)
        for (int k = 0; k < row_->slots; ++k) re_arr.push(0);
}

void SocketLock::release() {
    Screen::showMessage(info[1]);
    // Both sides come from the row, so the pair opened does not depend on Door::partner().
    setDoors({socket().sides[0], socket().sides[1]}, kOpen);
    Sounds::f_sound("unlock");
    hide(viewClip("m"));
    setInputState(Input::Free);
}

void SocketLock::redraw() { showMiti(shownView()); }

// --- one block ---

void SingleBlockSocket::showMiti(const ViewDraw& drawing) {
    // The scene object mirrors the close-up.
    for (rt::DisplayObject* c : drawnClips(drawing)) showFrame(c, int(zt) + 1);
}

void SingleBlockSocket::solve(const Click& click, bool) {
    if (closeUp(click) != CloseUpClick::Inside || !hit(partOf(viewClip("m"), "mc"), click, true)) return;
    const int block = socket().block;
    const Item* held = heldItem();
    if (zt == 0 && held && socketTakes(socket(), *held)) {
        zt = 1;
        Wpl::subItemAtOnce(block);
        release();
        redraw();
    } else if (zt == 1) {
        zt = 0;
        giveBack(block);
        redraw();
    }
}

// --- two grooves ---

_34_DoubleBlock::_34_DoubleBlock() : SocketLock(34) {}

void _34_DoubleBlock::showMiti(const ViewDraw& drawing) {
    const auto clips = drawnClips(drawing);
    // When the puzzle is not part of the drawing, its doors must not be touched either, so the
    // return comes first.
    if (clips.empty()) return;
    for (rt::DisplayObject* c : clips)
        for (int k = 0; k < socket().slots; ++k) {
            rt::Clip* groove = partOf(c, clipName("ge", k));
            if (!groove) continue;
            // Frame 2 is a filled groove. Its inner `mc` is set only after the switch to that
            // frame, to the picture of the block it holds.
            groove->gotoAndStop(slot(k) ? 2 : 1);
            if (slot(k)) showFrame(partOf(groove, "mc"), blockPicture(slot(k)));
        }
    // The doors follow the grooves on each draw, not only on a click; `zt` counts the filled
    // grooves.
    if (zt == 2) setDoors({kOuterSide, kInnerSide}, kOpen);
    else lockDoors();
}

void _34_DoubleBlock::solve(const Click& click, bool) {
    if (closeUp(click) != CloseUpClick::Inside) return;
    rt::DisplayObject* m = viewClip("m");
    for (int k = 0; k < socket().slots; ++k) {
        if (!hit(partOf(m, clipName("ge", k)), click, true)) continue;
        // Read before giveBack(), which lets go of the held item; otherwise a swap would lose the
        // block to put in.
        const Item* held = heldItem();
        // A filled groove is emptied first, so a swap in a full lock takes `zt` from 2 to 1, locks
        // the doors, then returns to 2 and releases them again. With nothing suitable held, the
        // groove stays empty.
        if (slot(k)) {
            giveBack(slot(k));
            re_arr[size_t(k)] = 0;
            zt -= 1;
            lockDoors();
        }
        if (held && socketTakes(socket(), *held)) {
            re_arr[size_t(k)] = held->index;
            zt += 1;
            if (Wpl::now_item != -1) Sounds::f_sound("on");
            Wpl::subItemAtOnce(held->index);
            if (zt == 2) release();
        }
        redraw();
        return;
    }
}

// --- coins ---

void CoinSocket::showMiti(const ViewDraw& drawing) {
    // Coins 71, 72 and 73 show frames 2, 3 and 4; an empty slot shows frame 1.
    for (rt::DisplayObject* c : drawnClips(drawing))
        for (int k = 0; k < socket().slots; ++k) showFrame(partOf(c, clipName("mc", k)), slot(k) ? slot(k) - 69 : 1);
}

bool CoinSocket::onSceneObject(const Click& click) const {
    return inputState() == Input::Free && Wpl::now_item == -1 && hit(viewClip("s_m"), click, false);
}

void CoinSocket::open() {
    if (rt::DisplayObject* m = viewClip("m")) m->alpha = 1;
    setInputState(Input::CloseUp);
}

bool CoinSocket::slotClick(const Click& click) {
    for (int k = 0; k < socket().slots; ++k) {
        if (!hit(partOf(viewClip("m"), clipName("mc", k)), click, false)) continue;
        const Item* held = heldItem();
        if (slot(k)) {
            giveBack(slot(k));
            re_arr[size_t(k)] = 0;
        }
        if (held && socketTakes(socket(), *held)) {
            re_arr[size_t(k)] = held->index;
            if (Wpl::now_item != -1) Sounds::f_sound("on");
            Wpl::subItem(held->index);
        }
        // True means that a slot was hit, even if the held item was refused, so callers redraw in
        // either case.
        return true;
    }
    return false;
}

bool CoinSocket::full() const {
    for (int k = 0; k < socket().slots; ++k)
        if (!slot(k)) return false;
    return true;
}

void _54_Coin::solve(const Click& click, bool) {
    if (onSceneObject(click)) {
        if (zt == 0) open();
        else Screen::showMessage(info[2]);
        return;
    }
    // slotClick() changes slots and items, so it must stand last, after the tests that may rule
    // the click out. Once `zt` is 1 the coins can no longer be taken out.
    if (closeUp(click) != CloseUpClick::Inside || zt != 0 || !slotClick(click)) return;
    if (full()) {
        zt += 1;
        release();
    }
    redraw();
}

void _55_Coin::solve(const Click& click, bool) {
    if (onSceneObject(click)) {
        open();
        return;
    }
    // Its close-up takes clicks in whatever state the input is while it stands open.
    rt::DisplayObject* m = viewClip("m");
    if (!m || m->alpha != 1 || !viewClip("s_m")) return;
    if (!hit(m, click, true)) {
        hide(m);
        setInputState(Input::Free);
        Screen::showMessage("");
        return;
    }
    if (!hit(partOf(m, "mc0"), click, false)) return;
    // The id is copied before a coin is given back, because giveBack() changes what is held. The
    // choice below depends on what the player clicked with.
    const int held = Wpl::now_item;
    const bool gaveBack = slot(0) != 0;
    if (gaveBack) {
        giveBack(slot(0));
        re_arr[0] = 0;
    }
    // Only gold fills the slot and opens the doors. This method leaves `zt` alone: slot 0 is the
    // whole state.
    if (held == kGold) {
        re_arr[0] = kGold;
        if (Wpl::now_item != -1) Sounds::f_sound("on");
        Wpl::subItem(kGold);
        release();
    } else if (held == kCopper || held == kSilver) {
        Wpl::sub_now_item();
        // If a coin was just given back, the text now on the message line is kept in front of the
        // new one; otherwise the new one stands alone.
        const rt::TextField* line = Screen::text(ui::kMessage);
        Screen::showMessage((gaveBack && line ? line->htmlText() : "") + "需要金币。");
    }
    redraw();
}

void _56_Coin::solve(const Click& click, bool) {
    // Tested ahead of the usual opening and without regard to input state or held item, so in
    // state 1 the scene object gives only this message.
    if (zt == 1 && hit(viewClip("s_m"), click, false)) {
        Screen::showMessage("已损坏。");
        return;
    }
    if (onSceneObject(click)) {
        open();
        return;
    }
    // Without a test of `zt`, coins can be taken out and put back here, and each slot click that
    // leaves both slots filled releases the doors again.
    if (closeUp(click) != CloseUpClick::Inside || !slotClick(click)) return;
    if (full()) release();
    redraw();
}

}  // namespace veskora
