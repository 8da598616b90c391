#pragma once
#include <string>

#include "support/line3_roads.h"
#include "support/line5_roads.h"

namespace veskora::testing {

// Line 3's way to the flooded door of room 73 (the drowning). Line 3 passes the e-reading room,
// where the battery lies, and later takes the spade key of door 203; with the battery the lift
// car on floor 3 powers the lift halls' doors, and floor -1's leads to the key's door.

// From the corridor corner (22:1) after the curse: by the unbolted door 89 into the e-reading
// room, the battery looked for in its views and taken, and by door 90 back to 22:1.
inline void line3TheBattery(Driver& d) {
    using namespace line5;
    d.step("line 3: the battery in the e-reading room");
    through(d, "d89");
    // Room 31: view 1 reaches 2 (a4), 4 (a3), 3 (h1) and 5 (h2); 2 reaches 6 (h3).
    findAndTake(d, 9, {{"fx.f4", "fx.f3"}, {"mc.r.h1", "fx.f1"}, {"mc.r.h2", "fx.f1"}, {"fx.f3", "fx.f4"},
                       {"fx.f4 mc.r.h3", "fx.f1 fx.f3"}});
    through(d, "d90");
}

// From the chemistry lab (46:1) by door 106 to the lift hall of floor 3 and the car's panel
// (47:2). The first click in a lift hall plays the companions' remarks, which end on the shaft
// (view 3), so the road steps back to view 1 before the car.
inline void labToTheCar(Driver& d) {
    using namespace line12;
    d.step("the chemistry lab to the lift car");
    tap(d, "fx.f4");
    cross(d, "d106");
    tap(d, "mc.r.h1");
    toView(d, "fx.f1", 1);
    toView(d, "mc.r.h1", 2);
}

// At the car's panel with the battery: the battery into its groove powers the lift halls'
// doors. Leaves the player in the car (47:2).
inline void powerTheLifts(Driver& d) {
    d.step("the battery into the lift's panel");
    line12::hold(d, 9);
    line12::tap(d, "mc.r.m2.mc");
}

// From the powered car (47:2) with key 42: the ride down to floor -1, the lift hall's door to
// the front corridor's corner (85) and the spade key's door 203 into the front corridor (73:1),
// where door 202 holds back the full pool.
inline void poweredCarToTheFloodedDoor(Driver& d) {
    using namespace line12;
    d.step("the ride to floor -1 and its lift hall's door");
    cross(d, "d254");
    toView(d, "fx.f1", 1);
    cross(d, "d180");
    d.step("door 203 with the spade key");
    toView(d, "fx.f3", 2);
    hold(d, 42);
    tap(d, "mc.r.d203");
    cross(d, "d203");
}

}  // namespace veskora::testing
