/*
 * Runs four puzzles whose current setting is compared with a target: two sets of eight dials, five
 * taps with a code, and a row of paintings. The random parts are drawn once and kept in `re_arr`
 * beside the player's setting, so showMiti() can rebuild the picture from it at any time. solve()
 * changes one element per click, redraws, and compares the whole setting. A match sets `zt` to 1,
 * which stops further solving and makes showMiti() draw the solved look.
 */
#include "game/miti/dial_puzzles.h"

#include <algorithm>
#include <string>

#include "game/common/click.h"
#include "game/common/screen.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/miti/parts.h"
#include "game/world/door.h"
#include "game/world/map.h"
#include "game/world/room.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"
#include "runtime/text.h"

namespace veskora {
namespace {

// A dial has nine positions; 8, where every dial starts, is in no answer.
constexpr int kPositions = 9, kStart = 8;
constexpr int kDoor37 = 267, kDoor42 = 213;
constexpr int kPlatform = 58;  // its platform goes down when the direction dials are right

rt::Value startDials() {
    rt::Value dials = rt::Value::array();
    for (int k = 0; k < _37_Picture::total; ++k) dials.push(kStart);
    return dials;
}

// Cutting random() * 8 to a whole number gives 0 to 7: 0.99 becomes 7. The start position 8
// therefore never matches, and each dial has to be turned at least once.
rt::Value drawTargets() {
    rt::Value targets = rt::Value::array();
    for (int k = 0; k < _37_Picture::total; ++k) targets.push(int(rt::Runtime::current().random() * 8));
    return targets;
}

std::string dial(int k) { return "d" + std::to_string(k); }

// The dials in the child mc of `clip`, and the clip at "end" once solved.
void showDials(rt::DisplayObject* clip, const rt::Value& dials, bool solved) {
    if (!clip) return;
    rt::DisplayObject* holder = part(clip, "mc");
    for (int k = 0; k < _37_Picture::total; ++k) showFrame(part(holder, dial(k)), dials[size_t(k)].asInt() + 1);
    showStartOrEnd(clip, solved);
}

// Advances the first dial under the click; false when none was hit.
bool turnDial(rt::DisplayObject* clip, rt::Value& dials, const Click& click) {
    rt::DisplayObject* holder = part(clip, "mc");
    for (int k = 0; k < _37_Picture::total; ++k) {
        if (!hit(part(holder, dial(k)), click.x, click.y, true)) continue;
        // Dials turn one way and wrap: from 8 the first click gives (8 + 1) % 9 = 0, so a target
        // of 3 takes four clicks. Going past it costs a full round of nine.
        dials[size_t(k)] = (dials[size_t(k)].asInt() + 1) % kPositions;
        return true;
    }
    return false;
}

constexpr int kFaucets[] = {2, 3, 4, 5, 6, 7, 8, 9};  // w2 to w9, by the digit they answer
enum Tap { kUnusable = 0, kClosed = 1, kRunning = 2 };

}  // namespace

// Slot 0 holds the dials as the player left them, slot 1 the targets; both have eight entries in
// the same order, so solve() can compare them directly.
_37_Picture::_37_Picture() { re_arr = rt::Value::Array{startDials(), drawTargets()}; }

void _37_Picture::showMiti(const ViewDraw& drawing) {
    showDials(drawnClip(drawing, "m"), re_arr[0], zt != 0);
    showDials(drawnClip(drawing, "s_m"), re_arr[0], zt != 0);
    for (int i = 0; i < total; ++i) {
        rt::DisplayObject* picture = onDrawn(drawing, "m37_p" + std::to_string(i));
        // The picture may sit one level down in a clip `m37`; the frames must then be set on that
        // inner clip.
        if (rt::DisplayObject* inner = part(picture, "m37")) picture = inner;
        showFrame(picture, i + 1);
        // Clue i shows target i on the same frame numbering as the dials: target 5 is frame 6 in
        // both.
        showFrame(part(picture, "mc"), re_arr[1][size_t(i)].asInt() + 1);
    }
    for (size_t i = 0; i < otherPic.size(); ++i) {
        rt::DisplayObject* decoy = onDrawn(drawing, "m37_pp" + std::to_string(i));
        showFrame(decoy, int(i) + 1);
        // The decoy values are already frame numbers, so no 1 is added: the first decoy shows
        // frame 1, as a target of 0 would.
        showFrame(part(decoy, "mc"), otherPic[i]);
    }
}

void _37_Picture::solve(const Click& click, bool) {
    // The test for Free matters: right after solving, the close-up is still open and its clicks
    // must still reach closeUp().
    if (zt != 0 && inputState() == Input::Free) return;  // a solved panel no longer opens
    if (closeUp(click) != CloseUpClick::Inside || zt != 0) return;
    rt::DisplayObject* lock = viewClip("m");
    if (!turnDial(lock, re_arr[0], click)) return;
    showDials(lock, re_arr[0], false);
    showDials(viewClip("s_m"), re_arr[0], false);
    // The check runs after every turn, so there is no confirm button and the order in which the
    // dials are set does not matter.
    if (re_arr[0] != re_arr[1]) return;
    zt = 1;
    lock->alpha = 0;
    if (auto* outside = dynamic_cast<rt::Clip*>(viewClip("s_m"))) outside->play();
    openDoor(kDoor37);
    Sounds::f_sound("on");
    Screen::showMessage("答案正确。");
}

_42_FangWei::_42_FangWei() {
    re_arr = rt::Value::Array{startDials(), drawTargets()};
    const int first = int(rt::Runtime::current().random() * total);
    rt::Value rooms = rt::Value::array();
    // Shifts the cyclic list by a random start while keeping its order. With first = 6 the clue
    // rooms run 31, 83, 55, 51, 82, 17, 88, 18.
    for (int i = 0; i < total; ++i) rooms.push(room[size_t((first + i) % total)]);
    re_arr[2] = rooms;
}

void _42_FangWei::showMiti(const ViewDraw& drawing) {
    showDials(drawnClip(drawing, "m"), re_arr[0], zt != 0);
    showDials(drawnClip(drawing, "s_m"), re_arr[0], zt != 0);
    rt::DisplayObject* clue = drawnClip(drawing, "t_m");
    if (!clue) return;
    for (int i = 0; i < total; ++i) {
        // The room's place in the shifted list tells which dial its clue belongs to. The part `n`
        // shows only in the room at place 0, which marks where the round begins.
        if (re_arr[2][size_t(i)].asInt() != drawing.room) continue;
        showFrame(clue, re_arr[1][size_t(i)].asInt() + 1);
        if (rt::DisplayObject* start = part(clue, "n")) start->visible = i == 0;
        return;
    }
}

void _42_FangWei::solve(const Click& click, bool) {
    rt::DisplayObject* disc = viewClip("m");
    // This disc is turned directly in the view without a close-up, so input must be Free, and
    // `now_item` must be -1.
    if (inputState() != Input::Free || Wpl::now_item != -1 || zt != 0 || !hit(disc, click.x, click.y, true)) return;
    if (!turnDial(disc, re_arr[0], click)) return;
    showDials(disc, re_arr[0], false);
    if (re_arr[0] != re_arr[1]) return;
    zt = 1;
    if (auto* c = dynamic_cast<rt::Clip*>(disc)) c->play();
    openDoor(kDoor42);
    Sounds::f_sound("on");
    Screen::showMessage("答案正确。");
    if (Miti* platform = miti(kPlatform)) platform->zt = -1;
}

_8_WaterTap::_8_WaterTap() { re_arr = rt::Value::Array{rt::Value::Array{0, 0, 0, 0, 0}}; }

void _8_WaterTap::drawCode() {
    // The code is drawn when the panel is first shown and then kept; drawing it again would make
    // the digits already learned from the faucets wrong.
    if (!re_arr[1].isAbsent()) return;
    rt::Value code = rt::Value::Array{randomIn(4, 7)};
    // Digits stay within 2 to 9 so that each has a faucet in kFaucets. They may repeat, and two
    // open taps with the same digit then run a single faucet.
    for (int k = 1; k < kTaps; ++k) code.push(randomIn(2, 9));
    re_arr[1] = code;
}

bool _8_WaterTap::usable() const {
    for (int k = 0; k < kTaps; ++k)
        if (re_arr[0][size_t(k)].asInt() == kUnusable) return false;
    return true;
}

void _8_WaterTap::showPanel(rt::DisplayObject* clip) {
    rt::DisplayObject* inner = part(clip, "mc");
    for (int k = 0; k < kTaps; ++k) {
        showFrame(part(inner, "d" + std::to_string(k)), re_arr[0][size_t(k)].asInt() + 1);
        if (auto* t = textPart(inner, "t" + std::to_string(k))) t->setText(std::to_string(arr[size_t(k)].asInt()));
    }
}

void _8_WaterTap::runFaucets(const ViewDraw& drawing) const {
    if (drawing.preview || std::find(room.begin(), room.end(), drawing.room) == room.end()) return;
    Sounds::f_bgm("s_clear");
    for (int digit : kFaucets) {
        rt::DisplayObject* faucet = onDrawn(drawing, "w" + std::to_string(digit));
        if (!faucet) continue;
        bool running = false;
        // The code is read only for a running tap. A tap leaves kUnusable in showMiti() after
        // drawCode(), so the code exists by then even though the constructor does not set it.
        for (int k = 0; k < kTaps; ++k)
            running = running || (re_arr[0][size_t(k)].asInt() == kRunning && re_arr[1][size_t(k)].asInt() == digit);
        faucet->visible = running;
        if (running) Sounds::f_bgm("water");
    }
}

void _8_WaterTap::showMiti(const ViewDraw& drawing) {
    for (rt::DisplayObject* clip : drawnClips(drawing)) {
        if (!part(clip, "mc")) continue;
        drawCode();
        // Tap k is usable once k + 1 washrooms have been seen; counted afresh at every showing.
        const Map* map = gameMap();
        int seen = 0;
        // Any washrooms count, in any order: with three seen, taps 0 to 2 are usable. Five of the
        // six are enough for all taps, and a tap already closed or running keeps its state.
        for (int washroom : room) seen += map && map->room[size_t(washroom)] ? 1 : 0;
        for (int k = 0; k < kTaps && k < seen; ++k)
            if (re_arr[0][size_t(k)].asInt() == kUnusable) re_arr[0][size_t(k)] = kClosed;
        // Each showing gives the first digit away and sets the four wheels back to 0, while the
        // taps stay as they were left.
        arr = rt::Value::Array{re_arr[1][0].asInt(), 0, 0, 0, 0};
        showPanel(clip);
        showStartOrEnd(clip, zt != 0);
    }
    runFaucets(drawing);
}

void _8_WaterTap::solve(const Click& click, bool) {
    if (zt != 0 && inputState() == Input::Free) return;  // a solved panel no longer opens
    if (closeUp(click) != CloseUpClick::Inside) return;
    rt::DisplayObject* lock = viewClip("m");
    rt::DisplayObject* inner = part(lock, "mc");
    if (!hit(inner, click.x, click.y, true)) return;
    for (int k = 0; k < kTaps; ++k) {
        rt::Value& tap = re_arr[0][size_t(k)];
        if (tap.asInt() == kUnusable || !hit(part(inner, "d" + std::to_string(k)), click.x, click.y, true)) continue;
        tap = tap.asInt() == kClosed ? kRunning : kClosed;
        Screen::showMessage(tap.asInt() == kRunning ? "打开开关。" : "关闭开关。");
        break;
    }
    if (zt != 0) {
        showPanel(lock);
        return;
    }
    // Starts at 1 because digit 0 is given and is not a wheel.
    for (int k = 1; k < kTaps; ++k)
        if (hit(part(inner, "t" + std::to_string(k)), click.x, click.y, true)) {
            arr[size_t(k)] = nextDigit(arr[size_t(k)].asInt());
            break;
        }
    showPanel(lock);
    if (!hit(part(inner, "btn"), click.x, click.y, true)) return;
    // The refusal comes first and a right entry goes on to the success message below. A right code
    // is also refused while any tap is still unusable.
    Screen::showMessage("密码错误。");
    if (arr != re_arr[1] || !usable()) return;
    zt = 1;
    setInputState(Input::Free);
    lock->alpha = 0;
    if (auto* outside = dynamic_cast<rt::Clip*>(viewClip("s_m"))) outside->gotoAndPlay(2);
    showItem();
    Sounds::f_sound("on");
    Screen::showMessage("密码正确。");
}

_17_LiShiHua::_17_LiShiHua() { note_arr = {"", "", "向左移", "向右移"}; }

bool _17_LiShiHua::inOrder() const {
    for (int k = 0; k < kPictures; ++k)
        if (re_arr[size_t(k)].asInt() != k + 1) return false;
    return true;
}

void _17_LiShiHua::showPictures(rt::DisplayObject* clip) const {
    for (int k = 0; k < kPictures; ++k) showFrame(part(clip, "pic" + std::to_string(k)), re_arr[size_t(k)].asInt());
    showStartOrEnd(part(clip, "mc"), zt != 0);
}

void _17_LiShiHua::showMiti(const ViewDraw& drawing) {
    rt::DisplayObject* clip = firstDrawn(drawing);
    if (!clip) return;
    // Drawn at the first showing and repeated until the row is not already in order, since solve()
    // checks only after a move and a sorted row would start out finished.
    if (re_arr.size() == 0)
        do re_arr = drawOrder({1, 2, 3, 4, 5}, kPictures);
        while (inOrder());
    showPictures(clip);
}

void _17_LiShiHua::solve(const Click& click, bool) {
    rt::DisplayObject* clip = viewClip("m");
    if (!clip || zt != 0) return;
    if (inputState() == Input::Free) {
        if (!hit(clip, click.x, click.y, true)) return;
        if (hit(part(clip, "mc"), click.x, click.y, true)) {
            Screen::showMessage("一张少女的画像。");
            return;
        }
        for (int k = 0; k < kPictures; ++k) {
            if (!hit(part(clip, "pic" + std::to_string(k)), click.x, click.y, true)) continue;
            // A move takes two clicks: this one remembers the position and asks, the next one
            // reads the answer. At either end of the row the impossible direction is passed as an
            // empty text.
            pic_num = k;
            ask("怎样移动该图画？", k != 0 ? note_arr[2] : "", k != kPictures - 1 ? note_arr[3] : "");
            return;
        }
        return;
    }
    if (inputState() != Input::PuzzleQuestion || !showSelect || pic_num < 0) return;
    const int choice = takeChoice(click), picked = pic_num;
    // Choice 3 means left and 4 right. From the row 2 1 3 4 5, picking position 1 and left swaps
    // it with position 0 and gives 1 2 3 4 5, which solves the puzzle.
    const int other = choice == 3 ? picked - 1 : choice == 4 ? picked + 1 : -1;
    pic_num = -1;
    // Covers an answer that is neither direction as well as a step off the row, such as 4 + 1 = 5;
    // the picked position is already forgotten, so the next click starts afresh.
    if (other < 0 || other >= kPictures) return;
    const rt::Value moved = re_arr[size_t(picked)];
    re_arr[size_t(picked)] = re_arr[size_t(other)];
    re_arr[size_t(other)] = moved;
    Sounds::f_sound("on");
    showPictures(clip);
    if (!inOrder()) return;
    zt = 1;
    if (auto* portrait = dynamic_cast<rt::Clip*>(part(clip, "mc"))) portrait->gotoAndPlay(2);
    showItem();
}

}  // namespace veskora
