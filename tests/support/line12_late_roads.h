#pragma once
#include <string>

#include "support/drowning_roads.h"

namespace veskora::testing {

// The late stretches of line 1's road towards the music room on the third floor, each played by
// clicks only from where the one before it left the player.

// From the second floor's corridor after the earthquake to the sports store (room 12), before
// the first click there: the bolted door of the empty classroom with its sign, the jigsaw piece
// set into one of its pictures (32:6), which opens on key 60, down the passage to the first
// floor's corridor, key 60 into the room beside the store and its bolted door into the store.
// Line 1 has no paperclip for character 4, so this is its way round classroom 1-2.
inline void line1QuakeToTheStore(Driver& d) {
    using namespace line12;
    d.step("line 1: back into the empty classroom");
    crossSigned(d, "d80");
    d.step("line 1: the jigsaw piece into picture 2");
    toView(d, "fx.f3", 1);
    toView(d, "mc.r.h2", 6);
    hold(d, 28);
    tap(d, "mc.r.m13_2.pazzle");
    tap(d, "mc.r.m13_2.mc1");
    d.step("line 1: down to the first floor's corridor");
    toView(d, "fx.f1", 1);
    toView(d, "fx.f4", 2);
    cross(d, "d79");
    toView(d, "fx.f3", 2);
    cross(d, "d6");
    toView(d, "fx.f4", 1);
    d.step("line 1: key 60 into room 2");
    hold(d, 60);
    tap(d, "mc.r.d1");
    cross(d, "d1");
    d.step("line 1: into the sports store");
    cross(d, "d29");
}

}  // namespace veskora::testing
