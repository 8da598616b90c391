#pragma once

#include "game/miti/miti.h"

namespace veskora {

// The blackboard `m16` of room 30 view 4: ten rows of ten cells inside its `mc`, drawn and
// erased with presses and drags. `re_arr[0]` the player's drawing, `re_arr[1]` the figure it
// must equal (cell 10r + c, 1 drawn); `zt` 1 once solved, by the drawing or by sign 6.
class _16_Draw : public Miti {
public:
    static constexpr int kSide = 10, kCells = kSide * kSide;

    _16_Draw();
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;
    void mouseDown(double x, double y) override;
    void mouseMove(double x, double y) override;
    void mouseUp(double x, double y) override { draw = false; }

private:
    enum Mode { kNone = -1, kDraw = 1, kErase = 2 };
    int mode = kNone;
    bool draw = false;  // a stroke runs

    bool drawn(int cell) const { return re_arr[0][size_t(cell)].asInt() == 1; }
    int cellAt(double x, double y) const;
    void paint(int cell);
    void solved();
};

}  // namespace veskora
