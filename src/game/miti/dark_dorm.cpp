/*
 * Ties a light switch to five draggable pieces through the state each puzzle sets on the other.
 * Darkness is worked out from puzzle 32's `re` whenever a view is drawn or the switch is clicked.
 * In the dark a press picks up a piece, mouse moves drag it, and solve() puts it down and writes 0
 * or 1 into the switch's `zt`. Turning the light on reads that `zt`: at 1 it opens the balcony
 * doors and sets puzzle 33's `zt`, which ends the dragging.
 */
#include "game/miti/dark_dorm.h"

#include <array>

#include "game/common/click.h"
#include "game/common/screen.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/juqing/movie/movie.h"
#include "game/miti/parts.h"
#include "game/world/clip_name.h"
#include "game/world/door.h"
#include "game/world/room.h"
#include "runtime/display.h"

namespace veskora {
namespace {

constexpr double kDark = 0.8;
constexpr int kCorridorDoor = 136, kBalconyDoor = 137, kBalconyBack = 138;
constexpr int kOtherDorm = 67;      // dorm 401, whose copy of the picture shows frame 1
constexpr double kDropLine = 200;   // a piece lower than this in `m33` is not let go
enum Lit { kOff = 0, kOn = 1 };

// Asks puzzle 32 each time instead of keeping a copy; without that puzzle the answer is false and
// the dorm counts as lit.
bool dark() {
    const Miti* light = miti(32);
    return light && light->re.asInt() == kOff;
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: with a from x
// 0 to 10 and b starting at 10, 10 < 10 fails.
bool overlap(const rt::Rect& a, const rt::Rect& b) {
    return !a.empty && !b.empty && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

void showDarkness(rt::DisplayObject* cover) {
    if (cover) cover->alpha = dark() ? kDark : 0;
}

}  // namespace

// --- the light switch ---

_32_FindDifferent_1::_32_FindDifferent_1() { re = kOn; }

void _32_FindDifferent_1::showMiti(const ViewDraw& drawing) {
    showFrame(drawnClip(drawing), re.asInt() + 1);
    showDarkness(onDrawn(drawing, "black"));
    showFrame(onDrawn(drawing, "m37_p6"), drawing.room == kOtherDorm ? 1 : 2);
}

void _32_FindDifferent_1::solve(const Click& click, bool) {
    rt::DisplayObject* light = viewClip();
    if (inputState() != Input::Free || !hit(light, click, true)) return;
    if (lit()) switchOff();
    else switchOn();
    Sounds::f_sound("on");
    showFrame(light, re.asInt() + 1);
    showDarkness(onView("black"));
}

void _32_FindDifferent_1::switchOn() {
    re = kOn;
    setDoors({kCorridorDoor}, kOpen);
    // Only the 1 set by drop() leads further: at 0 the click just lights the room, at 2 the
    // balcony is already open and the movie must not start again.
    if (zt != 1) return;
    zt = 2;
    setDoors({kBalconyDoor, kBalconyBack}, kOpen);
    if (Miti* pieces = miti(33)) pieces->zt = 1;
    Movie::play("Change", {.puzzle = index});
}

void _32_FindDifferent_1::switchOff() {
    re = kOff;
    Door* doors = gameDoors();
    // Once the balcony door is open, darkness no longer shuts the corridor door.
    if (doors && doors->state(kBalconyDoor) != kOpen) doors->setState(kCorridorDoor, kNotYetOpen);
}

// --- the glowing pieces ---

_33_FindDifferent_2::_33_FindDifferent_2() {
    re_arr = rt::Value::Array{rt::Value::Array{0, 0}, rt::Value::Array{-40, 0}, rt::Value::Array{40, 0},
                              rt::Value::Array{0, -40}, rt::Value::Array{0, 40}};
}

rt::DisplayObject* _33_FindDifferent_2::piece(int k) const { return part(viewClip(), clipName("mc", k)); }

void _33_FindDifferent_2::showMiti(const ViewDraw& drawing) {
    rt::DisplayObject* pieces = drawnClip(drawing);
    if (!pieces) return;
    // Alpha alone hides the pieces in the light, so mouseDown() has to test dark() itself.
    pieces->alpha = dark() ? kDark : 0;
    for (int k = 0; k < kPieces; ++k)
        if (rt::DisplayObject* p = part(pieces, clipName("mc", k))) {
            p->x = re_arr[size_t(k)][size_t(0)].asNumber();
            p->y = re_arr[size_t(k)][size_t(1)].asNumber();
        }
    showDarkness(onDrawn(drawing, "black"));
}

void _33_FindDifferent_2::mouseDown(double x, double y) {
    rt::DisplayObject* pieces = viewClip();
    if (inputState() != Input::Free || !dark() || zt == 1 || !hit(pieces, x, y, true)) return;
    for (int k = 0; k < kPieces; ++k) {
        rt::DisplayObject* p = piece(k);
        if (!hit(p, x, y, true)) continue;
        getNum = k;
        // The offset keeps the piece from jumping to the pointer: a piece at x 40 pressed at 46
        // gets -6, and moving to 60 puts it at 54.
        const rt::Point at = pieces->globalToLocal({x, y});
        offsetX = p->x - at.x;
        offsetY = p->y - at.y;
        // While the state is not Free the switch ignores clicks, so the light cannot change during
        // a drag.
        setInputState(Input::CloseUp);
        return;
    }
}

void _33_FindDifferent_2::mouseMove(double x, double y) {
    rt::DisplayObject* pieces = viewClip();
    rt::DisplayObject* p = getNum >= 0 ? piece(getNum) : nullptr;
    if (!p) return;
    const rt::Point at = pieces->globalToLocal({x, y});
    p->x = at.x + offsetX;
    p->y = at.y + offsetY;
}

void _33_FindDifferent_2::solve(const Click& click, bool) {
    rt::DisplayObject* p = getNum >= 0 ? piece(getNum) : nullptr;
    if (!p || p->y > kDropLine) return;
    setInputState(Input::Free);
    getNum = -1;
    drop();
}

void _33_FindDifferent_2::drop() {
    for (int k = 0; k < kPieces; ++k)
        if (rt::DisplayObject* p = piece(k)) re_arr[size_t(k)] = rt::Value::Array{p->x, p->y};
    // Moving a piece off its mark takes the switch back to 0. A 2 is never overwritten here,
    // because this puzzle's `zt` is then 1 and mouseDown() starts no drag.
    if (Miti* light = miti(32)) light->zt = allOnMarks() ? 1 : 0;
}

// Piece by piece in order, each takes the first mark still free under its glowing part.
bool _33_FindDifferent_2::allOnMarks() const {
    std::array<bool, kPieces> taken{};
    int placed = 0;
    for (int k = 0; k < kPieces; ++k) {
        rt::DisplayObject* glow = part(piece(k), "mc");
        if (!glow) continue;
        const rt::Rect b = glow->bounds();
        for (int w = 0; w < kPieces; ++w) {
            rt::DisplayObject* mark = onView(clipName("w", w));
            // A mark serves one piece, so two pieces lying on `w0` alone count once and the total
            // stays below five.
            if (taken[size_t(w)] || !mark || !overlap(b, mark->bounds())) continue;
            taken[size_t(w)] = true;
            ++placed;
            break;
        }
    }
    return placed == kPieces;
}

}  // namespace veskora
