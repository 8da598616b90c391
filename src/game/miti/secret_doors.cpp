/*
 * Handles two puzzles in which a held item opens a way through. Each keeps its progress in `zt`
 * and shows it as frame `zt` + 1 of the clip `m`, both when the view is drawn and after a click.
 * solve() checks the input state and the hit first, then moves `zt` on and opens the door pair
 * through openDoor().
 */
#include "game/miti/secret_doors.h"

#include "game/common/click.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/miti/parts.h"

namespace veskora {
namespace {

constexpr int kJoined = 2;  // the handle's state once both halves are one
constexpr int kHammer = 32;

}  // namespace

_12_AnMen::_12_AnMen() { info = {"打不开，似乎少了点东西。", "手柄安装完毕。"}; }

void _12_AnMen::showMiti(const ViewDraw& drawing) { showFrame(drawnClip(drawing, "m"), int(zt) + 1); }

void _12_AnMen::solve(const Click& click, bool) {
    rt::DisplayObject* door = viewClip("m");
    if (inputState() != Input::Free || !hit(door, click, true)) return;
    const Item* held = heldItem();
    // The branches exclude each other, so fitting the handle and pulling it take two clicks: `zt`
    // goes 0, 1, 2, and at 2 further clicks change nothing.
    if (zt == 0 && held && held->link == "手柄" && held->zt == kJoined) {
        zt = 1;
        Wpl::subItem(held->index);
        Screen::showMessage(info[1]);
        Sounds::f_sound("on");
    } else if (zt == 0) {
        Screen::showMessage(info[0]);
    } else if (zt == 1) {
        zt = 2;
        openDoor(211);
    }
    showFrame(door, int(zt) + 1);
}

_20_ChuiZi::_20_ChuiZi() { info = {"敲碎了玻璃。"}; }

void _20_ChuiZi::showMiti(const ViewDraw& drawing) { showFrame(drawnClip(drawing, "m"), int(zt) + 1); }

void _20_ChuiZi::solve(const Click& click, bool) {
    rt::DisplayObject* pane = viewClip("m");
    if (inputState() != Input::Free || zt != 0 || Wpl::now_item != kHammer || !hit(pane, click, false)) return;
    zt = 1;
    Wpl::subItem(kHammer, false);
    openDoor(231);
    Sounds::f_sound("on");
    Screen::showMessage(info[0]);
    showFrame(pane, int(zt) + 1);
}

}  // namespace veskora
