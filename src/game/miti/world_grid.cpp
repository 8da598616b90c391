/*
 * A paint-by-drag lock on a 12 by 12 grid. The mouse handlers paint or clear cells while the
 * close-up is fully opaque, and solve compares the picture with the rectangle in `re_arr` when
 * `btn` is clicked. The painting lives only in the frames of the cells, so a redraw wipes it.
 */
#include "game/miti/world_grid.h"

#include "game/common/click.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/item/wpl.h"
#include "game/miti/parts.h"
#include "runtime/clip.h"

namespace veskora {
namespace {

constexpr int kCells = _24_DiLi::kSide * _24_DiLi::kSide;
constexpr int kEmpty = 1, kPainted = 2;

// The grid: the first 144 children of the clip's child `mc`, row by row.
rt::Clip* cell(rt::DisplayObject* clip, int k) { return dynamic_cast<rt::Clip*>(partAt(part(clip, "mc"), k)); }

rt::Clip* cellAt(rt::DisplayObject* clip, double x, double y) {
    for (int k = 0; k < kCells; ++k)
        if (rt::Clip* c = cell(clip, k); hit(c, x, y, true)) return c;
    return nullptr;
}

}  // namespace

void _24_DiLi::showMiti(const ViewDraw& drawing) {
    rt::DisplayObject* grid = firstDrawn(drawing);
    for (int k = 0; k < kCells; ++k) showFrame(cell(grid, k), kEmpty);
}

bool _24_DiLi::rectangleSet() const {
    // Until all four bounds are numbers, even a fully matching picture is refused.
    for (size_t k = 0; k < 4; ++k)
        if (!re_arr[k].isNumber()) return false;
    return true;
}

bool _24_DiLi::paintedRight() const {
    rt::DisplayObject* m = viewClip("m");
    const int a = re_arr[0].asInt(), b = re_arr[1].asInt(), c = re_arr[2].asInt(), d = re_arr[3].asInt();
    for (int k = 0; k < kCells; ++k) {
        const int row = k / kSide, column = k % kSide;
        // Lower bounds are included, upper ones are not. With a=2, b=5, c=1, d=3 the rectangle is
        // columns 2 to 4 of rows 1 and 2, six cells; k=26 is row 2, column 2, so inside.
        const bool inside = row >= c && row < d && column >= a && column < b;
        rt::Clip* at = cell(m, k);
        // One stray painted cell, one gap or one cell that cannot be found is enough to fail.
        if (!at || (at->currentFrame() == kPainted) != inside) return false;
    }
    return true;
}

void _24_DiLi::solve(const Click& click, bool) {
    if (zt != 0 && inputState() == Input::Free && Wpl::now_item == -1 && hit(viewClip("s_m"), click, true)) {
        Screen::showMessage("门锁已解除。");
        return;
    }
    // closeUp() stands first so that it handles the click even after the lock is solved.
    if (closeUp(click) != CloseUpClick::Inside || zt != 0) return;
    rt::DisplayObject* m = viewClip("m");
    if (!hit(part(part(m, "mc"), "btn"), click, true)) return;
    if (!rectangleSet() || !paintedRight()) {
        Screen::showMessage("密码错误。");
        return;
    }
    zt = 1;
    Screen::showMessage("密码正确，门锁解除。");
    Sounds::f_sound("unlock");
    openDoor(113);
    setInputState(Input::Free);
    // Alpha 0 hides the close-up and also stops painting, as the mouse handlers ask for alpha 1.
    m->alpha = 0;
    Wpl::subItem(kNote, false);
}

void _24_DiLi::stroke(double x, double y) {
    rt::DisplayObject* m = viewClip("m");
    if (!m || m->alpha != 1) return;
    if (rt::Clip* c = cellAt(m, x, y)) c->gotoAndStop(draw ? kPainted : kEmpty);
}

void _24_DiLi::mouseDown(double x, double y) {
    rt::DisplayObject* m = viewClip("m");
    if (!m || m->alpha != 1) return;
    down = true;
    // The first cell sets the mode for the whole drag: starting on an empty cell paints, starting
    // on a painted one clears. Crossing a cell twice therefore does not flip it back. A press that
    // hits no cell keeps the last mode.
    if (const rt::Clip* c = cellAt(m, x, y)) draw = c->currentFrame() == kEmpty;
    stroke(x, y);
}

void _24_DiLi::mouseMove(double x, double y) {
    if (down) stroke(x, y);
}

// The stroke ends wherever the button is released, even off the grid or with the close-up shut.
void _24_DiLi::mouseUp(double, double) { down = false; }

}  // namespace veskora
