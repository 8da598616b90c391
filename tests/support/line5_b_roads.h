#pragma once
#include "support/line5_roads.h"

namespace veskora::testing {

// The true ending's own road on line 5, from floor -2's lift hall (81:1) after the cellar.

namespace line5 {
// A click in the room view away from any clip: it closes an open close-up.
inline void closeUp(Driver& d) {
    d.click("590 395");
    d.frames(3);
}
}  // namespace line5

// Back into the cellar for the gold coin lying there; the coin into the gold-coin lock of door
// 273 (81:1) opens the door, and taken back out it leaves the door open, for the coin is needed
// again at the last door. Through room 80 and its bolted door 220 into the corridor of room 79
// (79:2).
inline void line5TheGoldCoinToRoom79(Driver& d) {
    using namespace line5;
    d.step("line 5: the gold coin in the cellar");
    through(d, "d265");
    findAndTake(d, 73, {{"", ""}});
    through(d, "d266");
    d.step("line 5: the gold coin opens door 273");
    act(d, "mc.r.s_m55");
    d.click(barSlot(d, 73));
    act(d, "mc.r.m55.mc0");
    d.step("line 5: the gold coin taken back");
    act(d, "mc.r.s_m55");
    act(d, "mc.r.m55.mc0");
    closeUp(d);
    d.step("line 5: room 80 and door 220 into room 79");
    through(d, "d273");
    unbolt(d, "d220");
}

// From the menu on line 5, following character 8 and through the cellar, to room 79 (79:2).
inline void line5TrueEndingToRoom79(Driver& d) {
    line5FollowingToEvent13(d);
    line5ToTheEmptyClassroom(d);
    line5ToTheSecretPassage(d);
    line5ToTheLiftHall(d);
    line5ThroughTheCellar(d);
    line5TheGoldCoinToRoom79(d);
}

// In the corridor of room 79 (79:2): the first click, on the arrow to view 1, plays event 22,
// the party held up and then joined by the companions, the silver coin handed over (the gold
// one is already held).
inline void line5HeldUpInRoom79(Driver& d) {
    d.step("line 5: event 22 in room 79");
    line5::turn(d, "fx.f1");
}

// The three coins into the three-coin lock of the last door (79:1): door 151 opens, and the
// dawn, the institute and the ending follow, up to the credits.
inline void line5TheLastDoor(Driver& d) {
    using namespace line5;
    d.step("line 5: the three coins into the last door's lock");
    act(d, "mc.r.s_m54");
    for (int coin : {71, 72, 73}) {
        d.click(barSlot(d, coin));
        act(d, "mc.r.m54.mc" + std::to_string(coin - 71));
    }
    d.step("line 5: the dawn and the ending, up to the credits");
    d.until("title", "3");
}

}  // namespace veskora::testing
