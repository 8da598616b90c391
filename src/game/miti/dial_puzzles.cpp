#include "game/miti/dial_puzzles.h"

#include <string>

#include "game/common/click.h"
#include "game/common/screen.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/item/wpl.h"
#include "game/miti/parts.h"
#include "game/world/door.h"
#include "game/world/room.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"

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
    if (auto* c = dynamic_cast<rt::Clip*>(clip)) {
        if (!solved) c->gotoAndStop(1);
        else c->gotoAndStop("end");
    }
}

// Advances the first dial under the click; false when none was hit.
bool turnDial(rt::DisplayObject* clip, rt::Value& dials, const Click& click) {
    rt::DisplayObject* holder = part(clip, "mc");
    for (int k = 0; k < _37_Picture::total; ++k) {
        if (!hit(part(holder, dial(k)), click.x, click.y, true)) continue;
        dials[size_t(k)] = (dials[size_t(k)].asInt() + 1) % kPositions;
        return true;
    }
    return false;
}

}  // namespace

_37_Picture::_37_Picture() { re_arr = rt::Value::Array{startDials(), drawTargets()}; }

void _37_Picture::showMiti(const ViewDraw& drawing) {
    showDials(drawnClip(drawing, "m"), re_arr[0], zt != 0);
    showDials(drawnClip(drawing, "s_m"), re_arr[0], zt != 0);
    for (int i = 0; i < total; ++i) {
        rt::DisplayObject* picture = onDrawn(drawing, "m37_p" + std::to_string(i));
        if (rt::DisplayObject* inner = part(picture, "m37")) picture = inner;
        showFrame(picture, i + 1);
        showFrame(part(picture, "mc"), re_arr[1][size_t(i)].asInt() + 1);
    }
    for (size_t i = 0; i < otherPic.size(); ++i) {
        rt::DisplayObject* decoy = onDrawn(drawing, "m37_pp" + std::to_string(i));
        showFrame(decoy, int(i) + 1);
        showFrame(part(decoy, "mc"), otherPic[i]);
    }
}

void _37_Picture::solve(const Click& click, bool) {
    if (closeUp(click) != CloseUpClick::Inside || zt != 0) return;
    rt::DisplayObject* lock = viewClip("m");
    if (!turnDial(lock, re_arr[0], click)) return;
    showDials(lock, re_arr[0], false);
    showDials(viewClip("s_m"), re_arr[0], false);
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
    for (int i = 0; i < total; ++i) rooms.push(room[size_t((first + i) % total)]);
    re_arr[2] = rooms;
}

void _42_FangWei::showMiti(const ViewDraw& drawing) {
    showDials(drawnClip(drawing, "m"), re_arr[0], zt != 0);
    showDials(drawnClip(drawing, "s_m"), re_arr[0], zt != 0);
    rt::DisplayObject* clue = drawnClip(drawing, "t_m");
    if (!clue) return;
    for (int i = 0; i < total; ++i) {
        if (re_arr[2][size_t(i)].asInt() != drawing.room) continue;
        showFrame(clue, re_arr[1][size_t(i)].asInt() + 1);
        if (rt::DisplayObject* start = part(clue, "n")) start->visible = i == 0;
        return;
    }
}

void _42_FangWei::solve(const Click& click, bool) {
    rt::DisplayObject* disc = viewClip("m");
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

}  // namespace veskora
