#pragma once
#include "game/miti/miti.h"

namespace veskora {

// The lock of doors 113/114: a 12 by 12 world grid in the close-up's child `mc`, painted by
// press and drag, and its button `btn`. It opens when exactly the rectangle that the
// geography note gives is painted; `re_arr` holds that rectangle once the note drew it.
class _24_DiLi : public Miti {
public:
    static constexpr int kSide = 12;
    static constexpr int kNote = 41;

    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;
    void mouseDown(double x, double y) override;
    void mouseMove(double x, double y) override;
    void mouseUp(double x, double y) override;

private:
    bool down = false;  // a stroke is being drawn
    bool draw = true;   // the stroke paints; false: it clears
    // The cell of the open close-up under the point, painted or cleared by the stroke.
    void stroke(double x, double y);
    bool rectangleSet() const;
    bool paintedRight() const;
};

}  // namespace veskora
