/*
 * A panel of twelve sign buttons, where one coin pays for one press. A click goes first to the
 * clue, then either to the open question or to the panel: press() takes the coin or asks about a
 * sign, and answer() flips that sign in the shared door table. The constructor draws the trap
 * pairs once, and f_boom checks the signs in the door table against them.
 */
#include "game/miti/zodiac_panel.h"

#include <string>

#include "game/common/click.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/miti/parts.h"
#include "game/world/clip_name.h"
#include "game/world/door.h"
#include "runtime/clip.h"

namespace veskora {
namespace {

constexpr int kButtons = 12;
// These are positions in `info`, so their order must match the list in the constructor.
enum Info { kAsk, kPayFirst, kSlot, kPaid };
constexpr int kPress = 3, kKeep = 4;  // the choice lines of the answers

std::string button(int k) { return clipName("d", k); }

// The first sign button whose box holds the click, 0 for none.
int buttonAt(rt::Clip& panel, const Click& click) {
    for (int k = 1; k <= kButtons; ++k)
        if (hit(partOf(&panel, button(k)), click, false)) return k;
    return 0;
}

bool lit(const Door& doors, int k) { return doors.letter[size_t(k)].active == 1; }

}  // namespace

rt::Value drawTrapPairs(const std::function<double()>& random) {
    rt::Value rest = rt::Value::array(), trap = rt::Value::array();
    for (const auto& pair : kZodiacPairs) {
        // Each pair is split by one draw: 0.3 puts its first sign in `rest` and its second in
        // `trap`, 0.7 the other way round.
        const int kept = random() < 0.5 ? 0 : 1;
        rest.push(pair[size_t(kept)]);
        trap.push(pair[size_t(1 - kept)]);
    }
    // The order matters to the callers: f_boom and the clue both read the trap signs at index 1.
    return rt::Value::Array{rest, trap};
}

bool trapCombination(const std::vector<Sign>& letter, const rt::Value& trap) {
    // A sign outside the table gives -1, which is neither lit nor unlit. A trap entry that is
    // absent also becomes -1, so it can never fulfil a condition.
    auto flag = [&](int k) { return k >= 0 && size_t(k) < letter.size() ? letter[size_t(k)].active : -1; };
    auto lit = [&](int k) { return flag(k) == 1; };
    auto unlit = [&](int k) { return flag(k) == 0; };
    const int a = trap[0].asInt(-1), b = trap[1].asInt(-1);
    // With 13 lit, the trap holds if 7 is unlit or if any of 1, 12, 2 or the two drawn signs is
    // lit. With 13 unlit, only the last line can hold: 4 unlit, 7 lit, and 2 or 9 lit as well.
    return (lit(13) && (lit(1) || lit(12) || unlit(7))) ||
           (lit(13) && (lit(2) || lit(a) || lit(b))) ||
           (unlit(4) && lit(7) && (lit(2) || lit(9)));
}

_52_XingZuo::_52_XingZuo() {
    info = {"要按下按钮吗？", "操作前需要投币。", "投币口。", "投币成功。"};
    note_arr = {"按下", "不按下"};
    re_arr = drawTrapPairs(gameRandom);
}

bool _52_XingZuo::f_boom() const {
    const Door* doors = gameDoors();
    return doors && trapCombination(doors->letter, re_arr[1]);
}

void _52_XingZuo::showMiti(const ViewDraw& drawing) {
    // A redraw of the player's own view closes the clue; the map's preview leaves it as it stands.
    if (!drawing.preview) tips = false;
    showFrame(drawnClip(drawing, "t_m"), 1);
    rt::DisplayObject* panel = firstDrawn(drawing);
    const Door* doors = gameDoors();
    if (!doors || !partOf(panel, button(1))) return;
    for (int k = 1; k <= kButtons; ++k) showFrame(partOf(panel, button(k)), lit(*doors, k) ? 2 : 1);
}

void _52_XingZuo::solve(const Click& click, bool) {
    // The clue sees every click before the panel and input state are checked, so it can open or
    // close even while a question is up.
    clue(click);
    auto* panel = dynamic_cast<rt::Clip*>(viewClip("m"));
    if (!panel || !partOf(panel, button(1))) return;
    if (inputState() == Input::PuzzleQuestion && showSelect) {
        answer(click, *panel);
        return;
    }
    if (inputState() == Input::Free && hit(panel, click, false)) press(click, *panel);
}

void _52_XingZuo::clue(const Click& click) {
    auto* clue = dynamic_cast<rt::Clip*>(viewClip("t_m"));
    if (!clue) return;
    if (clue->currentFrame() == 1) {
        if (!hit(viewClip("b_t_m"), click, false)) return;
        tips = true;
        clue->gotoAndStop(2);
        // The sign number serves directly as the frame number, so trap sign 7 shows frame 7. The
        // jump to frame 2 comes first, so `t0` and `t1` are looked up on the frame being shown.
        showFrame(partOf(clue, "t0"), re_arr[1][0].asInt());
        showFrame(partOf(clue, "t1"), re_arr[1][1].asInt());
    } else if (!hit(clue, click, true)) {
        tips = false;
        clue->gotoAndStop(1);
    }
}

void _52_XingZuo::press(const Click& click, rt::Clip& panel) {
    if (zt == 0) {
        if (hit(partOf(&panel, "toubikou"), click, true)) {
            const Item* held = heldItem();
            if (held && held->link == "钱币") {
                // The coin is used up here, and `zt` 1 records the paid press until a sign is
                // really flipped.
                Wpl::subItem(held->index);
                zt = 1;
                Screen::showMessage(info[kPaid]);
                Sounds::f_sound("on");
            } else {
                Screen::showMessage(info[kSlot]);
            }
        }
        if (buttonAt(panel, click)) Screen::showMessage(info[kPayFirst]);
        return;
    }
    if (const int k = buttonAt(panel, click)) {
        // The answer arrives with a later click, so the chosen sign has to be kept in `s` until
        // then.
        s = k;
        ask(info[kAsk], note_arr[0], note_arr[1]);
    }
}

void _52_XingZuo::answer(const Click& click, rt::Clip& panel) {
    const int taken = takeChoice(click);
    Door* doors = gameDoors();
    // Any result other than the two choice lines changes nothing. The range check guards the index
    // into `letter`.
    if (taken == kPress && doors && s >= 1 && s <= kButtons) {
        // Only a confirmed press spends the payment. After declining, `zt` is still 1 and another
        // sign can be chosen without a new coin.
        zt = 0;
        Sign& sign = doors->letter[size_t(s)];
        sign.active = sign.active == 1 ? 0 : 1;
        doors->withLetter(s);
        // The frame is read back from the table after withLetter(), so the button shows the sign's
        // state as it stands then.
        showFrame(partOf(&panel, button(s)), lit(*doors, s) ? 2 : 1);
        Sounds::f_sound("on");
    } else if (taken == kKeep) {
        Sounds::f_sound("off");
    }
}

}  // namespace veskora
