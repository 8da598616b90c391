#pragma once

#include "game/miti/miti.h"

namespace veskora {

// The light switch `m32` of dorm 403. `re` the light (1 on); `zt` 1 while the glowing pieces
// all lie on their marks, 2 once that opened the balcony door.
class _32_FindDifferent_1 : public Miti {
public:
    _32_FindDifferent_1();
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;

private:
    bool lit() const { return re.asInt() == 1; }
    void switchOn();
    void switchOff();
};

// The glowing pieces `mc0`..`mc4` of `m33`, seen only in the dark and dragged onto the marks
// `w0`..`w4` of the view. `re_arr` the pieces' places inside `m33`; `zt` 1 once the balcony
// is open (no more dragging).
class _33_FindDifferent_2 : public Miti {
public:
    static constexpr int kPieces = 5;

    _33_FindDifferent_2();
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;
    void mouseDown(double x, double y) override;
    void mouseMove(double x, double y) override;

private:
    int getNum = -1;  // the piece being dragged
    double offsetX = 0, offsetY = 0;

    rt::DisplayObject* piece(int k) const;
    void drop();
    bool allOnMarks() const;
};

}  // namespace veskora
