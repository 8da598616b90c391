#pragma once
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "support/drowning_roads.h"

namespace veskora::testing {

// The stretches of the laboratory's road on line 1, each played by clicks only from where the
// one before it left the player.
namespace lab {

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
    d.click(barSlot(d, id));
    d.frames(2);
}

// Beaker `id` filled at the lab tap of view 4 (turned on first if it is off); the inspect view
// then shows it.
inline void fillAtTap(Driver& d, int id) {
    if (seats::alphaOf(d, "mc.r.m10_water") != 1) line12::tap(d, "mc.r.m10_water");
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

// Line 1 from its first room (the central corridor, 41:1) to the lab: beaker 18 from 41:2, key 42
// from the seat panel (line1SpadeKey), door 93 and the bolted door 103 into the chemistry lab
// (46:1).
inline void line1ToTheLab(Driver& d) {
    using namespace line12;
    d.step("line 1: beaker 18 at 41:2");
    toView(d, "fx.f3", 2);
    tap(d, "mc.r.mc1");
    EXPECT_EQ(d.look()["items"][18]["get"], 1) << d.where();
    toView(d, "fx.f4", 1);
    line1SpadeKey(d);
    EXPECT_EQ(d.look()["items"][42]["get"], 1) << "the spade key from the seat panel" << d.where();
    line1IntoTheLab(d);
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
    const std::string cupboards = barSlot(d, 17);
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
