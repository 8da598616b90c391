#pragma once
#include <string>

#include "support/line3_roads.h"
#include "support/line4_roads.h"

namespace veskora::testing {

// Line 4's fire road from the central corridor (21:1, event 10 played, signs 7 and 9 unlit):
// the bolted door into the empty classroom (80, sign 9, "打开"), where character 6's fright
// (event 3) takes both out by door 81 and leaves 81/82 open; back in by 82 for the heart key in
// the sockets' compartment (32:4), and the picture piece into the picture of view 6, which
// appends node 11 and shows the wood key (event 3 again). With sign 7 unlit the trap stays off.
inline void line4FireToThePicture(Driver& d) {
    using line4::act;
    constexpr int kHeartKey = 8, kPiece = 28, kWoodKey = 60;
    d.step("fire: the empty classroom's bolted door");
    act(d, "mc.r.d80");
    if (d.look()["place"]["room"] != 32) act(d, "mc.r.d80");
    d.step("fire: character 6's fright in the empty classroom");
    act(d, "602 440");
    EXPECT_EQ(d.look()["place"]["room"], 56) << "the scene leaves by door 81" << d.where();
    d.step("fire: the heart key in the sockets' compartment");
    line4::walk(d, {"mc.r.d82", "mc.r.h5"});
    line4::take(d, "mc.r.m13.mc1", kHeartKey);
    d.step("fire: the picture piece");
    line4::walk(d, {"fx.f1", "mc.r.h2"});
    line4::use(d, kPiece, "mc.r.m13_2.pazzle");
    d.playStory();
    EXPECT_GE(line4::cellOf(d, kWoodKey), 0) << "the wood key shown in the completed picture" << d.where();
}

// From the completed picture (32:6) to the art room: by the classroom's other door and the
// corridor corner to the door control panel (31:5), whose screen 1 takes the digits drawn inside
// the completed picture ("5093", the same in every game) and opens the screen door from the east
// corridor up to floor 3; there the wood key opens the art room, whose clicks play its scene,
// its rumble and then event 15, which appends node 16.
inline void line4FireToTheArtRoom(Driver& d) {
    using line4::act;
    constexpr int kWoodKey = 60;
    d.step("fire: to the door control panel");
    line4::walk(d, {"fx.f1", "fx.f4", "mc.r.d79", "mc.r.d53", "mc.r.d89", "mc.r.h2"});
    d.step("fire: the panel's screen 1");
    d.click("mc.r.m35.pic1");
    d.frames(5);
    line3::turnWheels(d, "m35.mm", "5093", "t");
    act(d, "mc.r.m35.mm.ok");
    EXPECT_EQ(d.look()["doors"]["163"], 1) << "the screen door to floor 3 open" << d.where();
    d.step("fire: up to the art room");
    line4::walk(d, {"fx.f1", "mc.r.d90", "mc.r.d54", "mc.r.d80", "fx.f3", "mc.r.d81", "fx.f1", "mc.r.d163", "fx.f4"});
    line4::use(d, kWoodKey, "mc.r.d128");
    if (d.look()["place"]["room"] != 51) act(d, "mc.r.d128");
    d.step("fire: the art room's scene, its rumble and event 15");
    for (int click = 0; click < 4 && d.look()["line"].size() < 5; ++click) act(d, "602 440");
}

}  // namespace veskora::testing
