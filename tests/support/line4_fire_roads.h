#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "support/line3_roads.h"
#include "support/line4_roads.h"

namespace veskora::testing {

namespace fire {
// The bar cell that shows `item`, its page turned to first (ten cells a page).
inline std::string cell(Driver& d, int item) {
    constexpr int kCells = 10;
    const int k = line4::cellOf(d, item);
    EXPECT_GE(k, 0) << "item " << item << " in the bar" << d.where();
    d.click("wpl.p" + std::to_string(std::max(k, 0) / kCells + 1));
    d.send("wait 400");
    return "wpl.mc" + std::to_string(std::max(k, 0) % kCells);
}
// The blocks 44 to 55 the bar holds single (an assembly of them is one of its blocks' ids).
constexpr int kFirstBlock = 44, kLastBlock = 55;
inline std::vector<int> blocks(Driver& d) {
    std::vector<int> found;
    for (int item : line4::barItems(d))
        if (item >= kFirstBlock && item <= kLastBlock) found.push_back(item);
    return found;
}
// An assembly split back into its blocks in the inspect view.
inline void split(Driver& d, int assembly) {
    const std::string at = cell(d, assembly);
    d.click(at);
    d.click(at);
    d.frames(15);
    d.click("ck.fj");
    d.frames(5);
    EXPECT_EQ(d.look()["message"], "还原成功。") << d.where();
    d.click("ck.back");
    d.frames(5);
}
}  // namespace fire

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

// In the art room (51:1): the two assemblies standing in the colour puzzle's grooves (51:2)
// taken out and split into their blocks; four of them into the grooves of the bumps puzzle
// (51:1), whose picture asks r × (groove 1 + r × groove 2 × groove 3 − groove 4) with r drawn
// on it and each block counting the bumps its legend gives (left blocks 2, the others 3); the
// answer in its three digits gives the gold key 59.
inline void line4FireGoldKey(Driver& d) {
    using line4::act;
    constexpr int kGoldKey = 59, kGrooves = 4, kLeftBlocks = 4;
    d.step("fire: the assemblies of the colour puzzle");
    act(d, "fx.f4");
    d.click("mc.r.s_m25");
    d.frames(5);
    const std::vector<int> before = line4::barItems(d);
    for (const char* groove : {"mc.r.m25.ge0", "mc.r.m25.ge1"}) {
        d.click(groove);
        d.frames(5);
    }
    act(d, "20 400");
    for (int item : fire::blocks(d))
        if (std::find(before.begin(), before.end(), item) == before.end()) fire::split(d, item);
    d.step("fire: the bumps puzzle");
    act(d, "fx.f3");
    d.click("mc.r.s_m26");
    d.frames(5);
    const std::vector<int> singles = fire::blocks(d);
    ASSERT_GE(singles.size(), size_t(kGrooves)) << "four single blocks" << d.where();
    std::vector<int> bumps;
    for (int g = 0; g < kGrooves; ++g) {
        const int block = singles[size_t(g)];
        d.click(fire::cell(d, block));
        d.click("mc.r.m26.mc.ge" + std::to_string(g));
        d.frames(3);
        bumps.push_back(block - fire::kFirstBlock < kLeftBlocks ? 2 : 3);
    }
    EXPECT_EQ(d.textOf("mc.r.m26.mc.legend"), "凸点：左块2个，中块、右块3个") << d.where();
    const int r = std::stoi(d.textOf("mc.r.m26.pic.mc.t0"));
    const std::string answer = std::to_string(r * (bumps[0] + r * bumps[1] * bumps[2] - bumps[3]));
    const std::string digits = std::string(3 - answer.size(), '0') + answer;
    for (size_t k = 0; k < digits.size(); ++k)
        for (int n = 0; n < digits[k] - '0'; ++n) d.click("mc.r.m26.mc.t" + std::to_string(k));
    d.click("mc.r.m26.pic");
    d.frames(5);
    EXPECT_EQ(d.look()["message"], "密码正确。") << d.where();
    d.until("input", "4");
    d.click("mc.r.m26.mc1");
    d.frames(5);
    EXPECT_GE(line4::cellOf(d, kGoldKey), 0) << "the gold key taken" << d.where();
    act(d, "20 400");
}

}  // namespace veskora::testing
