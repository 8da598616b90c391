#pragma once
#include "support/roads.h"

namespace veskora::testing {

// Line 5 beyond its first stretch, each stretch played by clicks from where the one before left
// the player.

// From the pool (17:3) after event 1: the open passage of view 6 up to the e-reading room
// (31:4), key 25 into door 90 to the east corridor corner (22:1), where the first click plays
// event 10, the curse and the earthquake.
inline void line5ToTheEarthquake(Driver& d) {
    using namespace line5;
    d.step("line 5: the passage from the pool to floor 2");
    turn(d, "fx.f1");
    turn(d, "fx.f1");
    turn(d, "mc.r.h6");
    through(d, "d237");
    turn(d, "fx.f4");
    d.step("line 5: key 25 into door 90");
    d.click(barSlot(d, 25));
    act(d, "mc.r.d90");
    through(d, "d90");
    d.step("line 5: event 10 in the east corridor corner");
    act(d, "400 300");
}

}  // namespace veskora::testing
