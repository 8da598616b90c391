/*
 * Runs two code locks that compare what the player has set with a code drawn at construction. The
 * first turns nine cards and checks them against one of two patterns on `ok`. The second goes
 * through three states in `zt`: slot empty, card inserted, door open, and its digits count only in
 * the middle one. Each keeps the player's setting in `re_arr` and the drawn choice in `re`.
 */
#include "game/miti/card_locks.h"

#include <string>

#include "game/common/click.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/miti/ascii_note.h"
#include "game/miti/parts.h"
#include "game/world/clip_name.h"
#include "runtime/clip.h"

namespace veskora {
namespace {

constexpr char kAccepted[] = "密码正确，门锁解除。", kWrong[] = "密码错误。", kOpened[] = "门锁已解除。";

}  // namespace

// --- the poker cards ---

const char* const _19_Poker::note[2] = {"101110010", "010001101"};

_19_Poker::_19_Poker() {
    re = randomIn(0, 1);
    for (int k = 0; k < kCards; ++k) re_arr.push(k == preset() ? 1 : 0);
}

// Each pattern has a 1 at its preset card: pattern 0 at card 0, pattern 1 at card 8. The card
// fixed from the start thus agrees with the pattern and tells the two apart.
int _19_Poker::preset() const { return re.asInt() == 0 ? 0 : kCards - 1; }

void _19_Poker::showMiti(const ViewDraw& drawing) {
    for (rt::DisplayObject* c : drawnClips(drawing))
        for (int k = 0; k < kCards; ++k) showFrame(part(c, clipName("b", k)), re_arr[size_t(k)].asInt() + 1);
}

void _19_Poker::solve(const Click& click, bool) {
    if (zt == 1 && inputState() == Input::Free && Wpl::now_item == -1 && hit(viewClip("s_m"), click, true)) {
        Screen::showMessage(kOpened);
        return;
    }
    if (closeUp(click) != CloseUpClick::Inside) return;
    rt::DisplayObject* m = viewClip("m");
    Screen::showMessage("");
    if (zt != 0) return;
    if (hit(part(m, "ok"), click, true)) {
        std::string flags;
        for (int k = 0; k < kCards; ++k) flags += std::to_string(re_arr[size_t(k)].asInt());
        // For pattern 0 the player must turn cards 2, 3, 4 and 7; together with the preset card 0
        // this gives "101110010".
        if (flags == note[re.asInt()]) {
            zt = 1;
            Screen::showMessage(kAccepted);
            setInputState(Input::Free);
            m->alpha = 0;
            openDoor(39);
            Sounds::f_sound("unlock");
        } else {
            Screen::showMessage(kWrong);
        }
    }
    for (int k = 0; k < kCards; ++k) {
        rt::DisplayObject* card = part(m, clipName("b", k));
        // The preset card must not turn, or the flags could no longer equal the pattern.
        if (k == preset() || !hit(card, click, true)) continue;
        re_arr[size_t(k)] = 1 - re_arr[size_t(k)].asInt();
        showFrame(card, re_arr[size_t(k)].asInt() + 1);
    }
}

// --- the magnetic card ---

_22_ASCII::_22_ASCII() {
    re = randomIn(0, int(asciiNote().size()) - 1);
    re_arr.push(rt::Value::Array{0, 0, 0, 0, 0, 0});
    // Kept as a number, so leading zeros of the table's text would not survive; solve() turns it
    // back into text to compare it with the wheels.
    re_arr.push(std::stoi(asciiNote()[size_t(re.asInt())].code));
}

void _22_ASCII::showMiti(const ViewDraw& drawing) {
    rt::DisplayObject* c = firstDrawn(drawing);
    if (!c) return;
    showFrame(part(c, "mc"), int(zt) + 1);
    showWheels(c, re_arr[0], "b");
}

void _22_ASCII::redraw() { showMiti(shownView()); }

void _22_ASCII::solve(const Click& click, bool) {
    if (inputState() != Input::Free) return;
    if (zt == 0 && hit(viewClip("t_m"), click, false)) Screen::showMessage("一串字符，好像是关于什么的等式。");
    rt::DisplayObject* m = viewClip("m");
    if (!hit(m, click, true)) return;
    // Tested before `zt` changes, since the slot both takes the card in state 0 and returns it in
    // state 1.
    const bool onSlot = hit(part(m, "mc"), click, false);
    if (zt == 0) {
        if (!onSlot) return;
        if (Wpl::now_item == kCard) {
            Wpl::subItem(kCard);
            zt = 1;
            Sounds::f_sound("on");
            Screen::showMessage("磁卡安装完毕，请输入密码。");
        } else {
            Screen::showMessage("一个长方形卡槽。");
        }
    } else if (zt == 1) {
        // A turned wheel uses up the click, so neither the button nor the slot sees it.
        if (turnWheel(m, re_arr[0], click.x, click.y, false, "b")) return;
        if (hit(part(m, "btn"), click, false)) {
            if (joined(re_arr[0]) == std::to_string(re_arr[1].asInt())) {
                Screen::showMessage(kAccepted);
                zt = 2;
                openDoor(89);
                Sounds::f_sound("unlock");
            } else {
                Screen::showMessage(kWrong);
            }
        } else if (onSlot) {
            // The card can come out only before the code is accepted; in state 2 no branch applies
            // and it stays. The digits set so far are kept.
            zt = 0;
            giveBack(kCard);
        }
    }
    redraw();
}

}  // namespace veskora
