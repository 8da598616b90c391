#pragma once
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "support/line1_roads.h"

namespace veskora::testing {

// The stretches of the laboratory's road on line 1, each played by clicks only from where the
// one before it left the player.
namespace lab {

// The opacity an object shows, as `print` tells it.
inline double alphaOf(Driver& d, const std::string& path) {
    const std::string line = d.read("print " + path);
    const size_t at = line.find(" alpha=");
    return at == std::string::npos ? -1 : std::stod(line.substr(at + 7));
}

// The digit each frame of a panel wheel draws, frames 1 to 9.
constexpr int kWheelFaces[] = {1, 4, 7, 2, 5, 8, 3, 6, 9};

// Turns to the view of the small hall (44:4 or 44:5, from 44:3) whose seat clips include `seat`.
inline void seatView(Driver& d, int seat) {
    for (const char* spot : {"mc.r.h1", "mc.r.h2"}) {
        line12::toView(d, spot, spot[6] == '1' ? 4 : 5);
        const std::string name = "name=c" + std::to_string(seat) + " ";
        for (const std::string& line : d.tree("mc.r"))
            if (line.find(name) != std::string::npos) return;
        line12::toView(d, "mc.r.h3", 3);
    }
    ADD_FAILURE() << "seat " << seat << " stands in no view of the hall" << d.where();
}

// Whether the view shows a clip of that name right in the room's layer.
inline bool shows(Driver& d, const std::string& name) {
    for (const std::string& line : d.tree("mc.r"))
        if (line.rfind("  name=" + name + " ", 0) == 0) return true;
    return false;
}

// The lab's cupboards (views 6, 9, 12 from view 1; 15 from view 2): only the one the beaker is
// drawn in opens, so each is tried in turn; the beaker taken there, and back in view 1.
inline void takeCupboardBeaker(Driver& d) {
    using namespace line12;
    const std::tuple<int, const char*, int> cupboards[] = {{1, "h4", 6}, {1, "h7", 9}, {1, "h10", 12}, {2, "h13", 15}};
    for (const auto& [from, spot, cam] : cupboards) {
        if (from == 2) toView(d, "fx.f4", 2);
        if (!shows(d, spot)) continue;
        tap(d, std::string("mc.r.") + spot);
        if (d.look()["place"]["cam"] != cam) continue;
        std::string spotClip;
        for (const std::string& line : d.tree("mc.r")) {
            if (line.rfind("  name=", 0) == 0) spotClip = line.substr(7, line.find(' ', 7) - 7);
            if (line.find("symbol=ItemState17 ") != std::string::npos) break;
        }
        tap(d, "mc.r." + spotClip);
        toView(d, "fx.f1", from);
        break;
    }
    if (d.look()["place"]["cam"] == 2) toView(d, "fx.f3", 1);
    EXPECT_EQ(d.look()["items"][17]["get"], 1) << "the cupboard's beaker taken" << d.where();
}

// A bar slot clicked once (a pause first, as two clicks close together open the inspect view).
inline void choose(Driver& d, int id) {
    d.send("wait 600");
    d.click(line5::barSlot(d, id));
    d.frames(2);
}

// Beaker `id` filled at the lab tap of view 4 (turned on first if it is off); the inspect view
// then shows it.
inline void fillAtTap(Driver& d, int id) {
    if (alphaOf(d, "mc.r.m10_water") != 1) line12::tap(d, "mc.r.m10_water");
    choose(d, id);
    line12::tap(d, "mc.r.m10_water");
    EXPECT_EQ(d.look()["input"], 2) << "beaker " << id << " filled at the tap" << d.where();
}

// In the inspect view, `held` poured into the item shown (a bottle fills a beaker).
inline void pourHeld(Driver& d, int held) {
    choose(d, held);
    d.click("ck.mc");
    d.frames(2);
}

}  // namespace lab

// Line 1 from its first room (the central corridor, 41:1) to the lab: beaker 18 from 41:2; in
// the small hall (44) the seat chart, whose five faint marks (fading in code order) name the
// seats, each seat looked at close for its digit; the five digits on the panel of 41:5, whose
// first compartment gives key 42; door 93 to the west corridor and the bolted door 103 into the
// chemistry lab (46:1).
inline void line1ToTheLab(Driver& d) {
    using namespace line12;
    using namespace lab;
    d.step("line 1: beaker 18 at 41:2");
    toView(d, "fx.f3", 2);
    tap(d, "mc.r.mc1");
    EXPECT_EQ(d.look()["items"][18]["get"], 1) << d.where();
    d.step("line 1: the seat chart of the small hall");
    toView(d, "fx.f4", 1);
    toView(d, "fx.f1", 3);
    cross(d, "d95");
    tap(d, "mc.r.s_m9");
    std::vector<std::pair<double, int>> marks;
    for (int seat = 1; seat <= 78; ++seat)
        if (const double a = alphaOf(d, "mc.r.m9.c" + std::to_string(seat)); a > 0 && a < 1) marks.push_back({-a, seat});
    std::sort(marks.begin(), marks.end());
    ASSERT_EQ(marks.size(), 5u) << "the chart shows five code seats" << d.where();
    tap(d, "400 300");
    d.step("line 1: the five seats looked at close");
    toView(d, "fx.f3", 3);
    std::vector<int> code;
    for (const auto& [alpha, seat] : marks) {
        seatView(d, seat);
        tap(d, "mc.r.c" + std::to_string(seat));
        code.push_back(d.frameOf("mc.r.t_m9"));
        tap(d, "fx.f1");
        toView(d, "mc.r.h3", 3);
    }
    d.step("line 1: the panel of 41:5");
    toView(d, "fx.f4", 1);
    cross(d, "d96");
    toView(d, "mc.r.h1", 4);
    toView(d, "mc.r.h2", 5);
    for (size_t k = 0; k < code.size(); ++k) {
        const std::string wheel = "mc.r.m9.t" + std::to_string(k + 1);
        for (int turn = 0; turn < 9 && kWheelFaces[size_t(d.frameOf(wheel) - 1)] != code[k]; ++turn) d.click(wheel);
    }
    tap(d, "mc.r.m9.ok");
    tap(d, "mc.r.m9.mc1");
    EXPECT_EQ(d.look()["items"][42]["get"], 1) << "code " << ::testing::PrintToString(code) << d.where();
    d.step("line 1: door 93 and the lab's bolted door");
    toView(d, "fx.f2", 4);
    toView(d, "fx.f1", 3);
    d.click(line5::barSlot(d, 42));
    tap(d, "mc.r.d93");
    cross(d, "d93");
    toView(d, "fx.f1", 2);
    cross(d, "d103");
}

// In the chemistry lab (46:1) with beaker 18: the other beaker from the cupboard it is drawn in,
// bottle 20 from the shelf (46:3) into it, the tap's water (46:4) into beaker 18 and poured into
// the reagent; the tap's water again into the emptied beaker 18, and poured once more into the
// mixture that holds it already: the mixture explodes in the inspect view.
inline void mixTheBeakersToAnExplosion(Driver& d) {
    using namespace line12;
    using namespace lab;
    d.step("the lab: the cupboard's beaker");
    takeCupboardBeaker(d);
    d.step("the lab: bottle 20 from the shelf");
    toView(d, "fx.f4", 2);
    toView(d, "mc.r.h1", 3);
    tap(d, "mc.r.m10.gz16");
    EXPECT_EQ(d.look()["items"][20]["get"], 1) << d.where();
    toView(d, "fx.f1", 2);
    toView(d, "fx.f3", 1);
    d.step("the lab: the reagent, then poured into the tap's water");
    toView(d, "mc.r.h2", 4);
    const std::string cupboards = line5::barSlot(d, 17);
    d.send("wait 600");
    d.click(cupboards);
    d.click(cupboards);
    d.frames(15);
    pourHeld(d, 20);
    EXPECT_EQ(d.look()["items"][17]["zt"], 7) << d.where();
    tap(d, "ck.back");
    fillAtTap(d, 18);
    pourHeld(d, 17);
    EXPECT_EQ(d.look()["items"][18]["zt"], 9) << d.where();
    tap(d, "ck.back");
    d.step("the lab: the mixture poured back into the tap's water");
    fillAtTap(d, 17);
    pourHeld(d, 18);
}

}  // namespace veskora::testing
