#pragma once
#include "game/miti/miti.h"

namespace veskora {

// The lift panel in view 2 of every lift hall: the battery in its groove `mc` powers the five
// lift-hall doors; the floor buttons b<floor + 2> light the floor the player stands on.
class _2_Lift : public Miti {
public:
    _2_Lift();
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;
};

}  // namespace veskora
