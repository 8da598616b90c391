/*
 * A memory path over six rows, walked out and back along a fixed route. A redraw outside the
 * preview restarts the route, and each click is then tested against the three tiles of the current
 * row. A safe tile moves the route on, the last one solves the puzzle, and a wrong one sets
 * `gameover`.
 */
#include "game/miti/tile_path.h"

#include "game/common/click.h"
#include "game/common/screen.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/miti/parts.h"
#include "game/world/clip_name.h"

namespace veskora {
namespace {

// Out to row 5, then back over rows 3 to 0: row 4 is skipped on the way back.
const std::vector<int> kRoute = {0, 1, 2, 3, 4, 5, 3, 2, 1, 0};
// The route has ten entries. Rows 0 to 5 use up six, leaving 3, 2, 1, 0.
constexpr size_t kLeftAtTheFarSide = 4;  // entries of the route left once row 5 is crossed
enum TileFrame { kPlain = 1, kNext = 2, kSteppedOn = 3 };

void showRow(rt::DisplayObject* path, int row, int frame) {
    if (row < 0 || row >= _43_TolietPlunge::kRows) return;
    for (int c = 0; c < _43_TolietPlunge::kColumns; ++c)
        showFrame(partAt(path, row * _43_TolietPlunge::kColumns + c), frame);
}

}  // namespace

_43_TolietPlunge::_43_TolietPlunge() {
    re = false;
    re_arr = rt::Value::array();
    // The entry is the tile's index in the whole path, not its column: row 2 with column 1 gives
    // 7.
    for (int r = 0; r < kRows; ++r) re_arr.push(r * kColumns + randomIn(0, kColumns - 1));
}

void _43_TolietPlunge::restart(rt::DisplayObject* path) {
    for (int r = 0; r < kRows; ++r) showRow(path, r, kPlain);
    showRow(path, 0, kNext);
    step = kRoute;
    line = 0;
    re = false;
}

void _43_TolietPlunge::showMiti(const ViewDraw& drawing) {
    // A preview must not restart the route, or it would undo the player's progress.
    if (rt::DisplayObject* path = firstDrawn(drawing); path && !drawing.preview) restart(path);
    if (rt::DisplayObject* clue = drawnClip(drawing, "t_m"))
        for (int r = 0; r < kRows; ++r) showFrame(part(clue, clipName("m", safe(r))), kNext);
}

void _43_TolietPlunge::solve(const Click& click, bool) {
    rt::DisplayObject* path = viewClip();
    // `step` is empty until a redraw has started the route, so clicks before that are ignored.
    if (inputState() != Input::Free || zt != 0 || step.empty() || !hit(path, click, true)) return;
    for (int c = 0; c < kColumns; ++c) {
        const int tile = line * kColumns + c;
        if (hit(partAt(path, tile), click, true)) {
            stepOn(path, tile);
            return;
        }
    }
}

void _43_TolietPlunge::stepOn(rt::DisplayObject* path, int tile) {
    showFrame(partAt(path, tile), kSteppedOn);
    // Only the latest rows keep their stepped-on look: stepping on row 3 clears row 1 on the way
    // out and row 5 on the way back.
    if (!back() && line >= 2) showRow(path, line - 2, kPlain);
    if (back() && line < 4) showRow(path, line + 2, kPlain);
    Sounds::f_sound("on");
    if (tile != safe(line)) {
        gameover = true;
        return;
    }
    step.erase(step.begin());
    // The entry just stepped on is already erased, so four left means row 5 is done and the way
    // back begins.
    if (!back() && step.size() == kLeftAtTheFarSide) re = true;
    else if (back() && step.empty()) {
        zt = 1;
        // Leaving here matters, since front() on the empty route below would be undefined.
        return;
    }
    line = step.front();
    showRow(path, line, kNext);
}

}  // namespace veskora
