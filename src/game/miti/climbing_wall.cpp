#include "game/miti/climbing_wall.h"

#include <algorithm>
#include <string>

#include "game/common/click.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/juqing/movie/movie.h"
#include "game/miti/parts.h"
#include "runtime/text.h"

namespace veskora {
namespace {

constexpr int kAries = 1;     // the sign that wakes the wall
constexpr int kTopRoom = 48;  // where the top of the wall stands
constexpr int kDoor = 233;    // up the wall to room 48, and 234 back
constexpr char kMarked[] = "<font size='15'>";

std::string hold(int k) { return "b" + std::to_string(k); }

}  // namespace

rt::Value drawWallClue(const std::function<double()>& random) {
    rt::Value digits;
    for (bool blank = true; blank;) {  // a clue of zeros only would ask for nothing
        digits = rt::Value::array();
        for (int k = 0; k < _7_Wall::kHolds; ++k) digits.push(std::max(0, int(5 * random() - 1)));  // 0 twice as likely
        blank = std::all_of(digits.arr().begin(), digits.arr().end(), [](const rt::Value& d) { return d.asInt() == 0; });
    }
    rt::Value marked = rt::Value::array();
    for (int r = 0; r < _7_Wall::kRows; ++r) marked.push(_7_Wall::kRows * r + int(random() * _7_Wall::kRows));
    return rt::Value::Array{digits, marked};
}

void _7_Wall::showClue(rt::DisplayObject* clue) const {
    for (int r = 0; r < kRows; ++r) {
        std::string row;
        for (int k = kRows * r; k < kRows * (r + 1); ++k) {
            const std::string digit = std::to_string(re_arr[0][size_t(k)].asInt());
            row += k == re_arr[1][size_t(r)].asInt() ? kMarked + digit + "</font>" : digit;
        }
        if (auto* field = textPart(clue, "t" + std::to_string(r))) field->setHtmlText(row);
    }
}

// A clue not yet drawn reads as zeros, which a climb of at least one click never matches.
bool _7_Wall::climbed() const {
    for (int k = 0; k < kHolds; ++k)
        if (arr[size_t(k)] != re_arr[0][size_t(k)].asInt()) return false;
    return true;
}

// The clue is a clip with the rows t0 to t4, the wall one with the holds; the top of the wall
// in room 48 has neither and shows whether the wall was climbed.
void _7_Wall::showMiti(const ViewDraw& drawing) {
    for (rt::DisplayObject* clip : drawnClips(drawing)) {
        if (textPart(clip, "t0")) {
            if (re_arr[0].size() == 0) re_arr = drawWallClue(gameRandom);
            showClue(clip);
        } else if (part(clip, "b0")) {
            // A climb left halfway starts again; the map's preview of this view leaves it be.
            if (!drawing.preview) arr.fill(0);
            if (!signLit(kAries) || zt != 0) continue;
            for (int k = 0; k < kHolds; ++k) showFrame(part(clip, hold(k)), 1);
        } else if (drawing.room == kTopRoom) {
            showFrame(clip, int(zt) + 1);
        }
    }
}

void _7_Wall::solve(const Click& click, bool) {
    rt::DisplayObject* wall = viewClip("m");
    if (inputState() != Input::Free || zt != 0 || !part(wall, "b0") || !signLit(kAries) || !hit(wall, click, true)) return;
    int k = 0;
    while (k < kHolds && !hit(part(wall, hold(k)), click, false)) ++k;
    if (k == kHolds) return;
    arr[size_t(k)] += 1;
    showFrame(part(wall, hold(k)), arr[size_t(k)] % 2 ? 2 : 1);
    if (!climbed()) return;
    zt = 1;
    openDoor(kDoor);
    Sounds::f_sound("on");
    Movie::play("Change", {.puzzle = index});
}

}  // namespace veskora
