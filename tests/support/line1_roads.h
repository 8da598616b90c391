#pragma once
#include <string>

#include "support/roads.h"

namespace veskora::testing {

// The stretches of the roads that start on lines 1 and 2, each played by clicks only from where
// the one before it left the player.
namespace line12 {

// A click, then any story event it started (a remark on entering, a hint) played to its end.
inline void tap(Driver& d, const std::string& target) {
    d.click(target);
    d.frames(2);
    d.playStory();
}
// An arrow or hotspot to view `cam`: a first click in a room may start a remark instead, so the
// click is made again while the view stays.
inline void toView(Driver& d, const std::string& target, int cam) {
    for (int click = 0; click < 3 && d.look()["place"]["cam"] != cam; ++click) tap(d, target);
    EXPECT_EQ(d.look()["place"]["cam"], cam) << target << " did not lead to view " << cam << d.where();
}
// Through a door of the view: a bolt on this side takes a first click to draw; any event on
// arrival played to its end.
inline void cross(Driver& d, const std::string& door) {
    const nlohmann::json before = d.look()["place"];
    for (int click = 0; click < 2 && d.look()["place"] == before; ++click) {
        d.click("mc.r." + door);
        d.frames(20);
        d.playStory();
        d.until("input", "1");
    }
    EXPECT_NE(d.look()["place"], before) << "door " << door << " let nobody through" << d.where();
}

// The poker lock of doors 39/40 at 3:2.
inline void openPokerLock(Driver& d) {
    d.step("the poker lock at 3:2");
    tap(d, "mc.r.s_m19");
    turnPokerCards(d);
}

// A locked door opened by a companion: the door clicked until its locked message leaves the
// hint button (a first click in a room may start a remark instead), then the button, and the
// door-help menu played with `picks`.
inline void askHelp(Driver& d, const std::string& door, std::deque<int> picks) {
    for (int click = 0; click < 3; ++click) {
        d.click("mc.r." + door);
        d.frames(2);
        if (d.look()["story"]["event"] == -1) break;
        d.playStory();
    }
    d.click("MitiTips");
    d.frames(10);
    d.playStory(std::move(picks));
}

// Takes item `id` in hand from the bar, where the player sees it.
inline void hold(Driver& d, int id) { d.click(barSlot(d, id)); }
// Through a door that a crossing asks about (an unlit sign on it): "打开".
inline void crossSigned(Driver& d, const std::string& door) {
    d.click("mc.r." + door);
    d.frames(2);
    d.playStory({1});
    d.until("input", "1");
}

// From the first floor's corridor (1:2) up the passage to the second floor, through the west
// corridor and classroom 2-4 (door 70) to the lift's hall of the second floor (28:1).
inline void upToTheSecondFloorsCar(Driver& d) {
    cross(d, "d5");
    toView(d, "fx.f3", 3);
    cross(d, "d55");
    toView(d, "fx.f1", 2);
    cross(d, "d67");
    toView(d, "fx.f4", 2);
    cross(d, "d70");
}

// The five paintings of the sports store (12:3) put in order by their shown numbers, each
// picture moved one place right ("向右移") past a smaller neighbour; the portrait opens.
inline void orderPaintings(Driver& d) {
    d.step("the paintings of the store");
    for (int move = 0; move < 12; ++move) {
        std::vector<int> shown;
        for (int k = 0; k < 5; ++k) shown.push_back(d.frameOf("mc.r.m17.pic" + std::to_string(k)));
        int k = 0;
        while (k < 4 && shown[size_t(k)] < shown[size_t(k + 1)]) ++k;
        if (k == 4) break;
        d.click("mc.r.m17.pic" + std::to_string(k));
        d.click("s4");
        d.frames(2);
    }
    d.frames(30);
}

}  // namespace line12

// Line 2 from its first room (the physics lab, 45:1) down to the pool: the paperclip lying
// there, the bolted doors of the lab and of the west corridor, the chemistry lab to the lift car, the ride to the first floor,
// the classroom beside the car to the west corridor, the poker lock of the pool's door, and at
// the pool the rescue (event 1), after which characters 4 and 6 have joined.
inline void line2ToThePool(Driver& d) {
    using namespace line12;
    d.step("line 2: the paperclip and out of the physics lab");
    tap(d, "mc.r.mc1");
    tap(d, "fx.f4");
    cross(d, "d102");
    d.step("line 2: the west corridor to the chemistry lab");
    cross(d, "d103");
    tap(d, "fx.f4");
    d.step("line 2: the lift car");
    cross(d, "d106");
    toView(d, "mc.r.h1", 2);
    d.step("line 2: the ride to the first floor");
    cross(d, "d258");
    tap(d, "fx.f1");
    cross(d, "d19");
    d.step("line 2: the classroom beside the car");
    tap(d, "fx.f3");
    cross(d, "d18");
    openPokerLock(d);
    d.step("line 2: door 39 to the pool");
    cross(d, "d39");
    d.step("line 2: event 1 at the pool");
    tap(d, "602 440");
}

// From the pool after the rescue up to the second floor's corridor, where the earthquake (event
// 10) plays: back through the classroom beside the lift, the car up to the second floor,
// character 4 picking the car's door into classroom 2-4 with the paperclip (the door-help menu,
// her first pick), character 7 joining there (event 2), the statue moved by all together (event
// 38, then puzzle 59), the door out to the west corridor with its sign (event 5: "打开"), and
// the bolted door into the corridor, where the first click starts the earthquake.
inline void line2PoolToTheQuake(Driver& d) {
    using namespace line12;
    d.step("line 2: from the pool back to the lift car");
    cross(d, "d40");
    cross(d, "d17");
    tap(d, "fx.f4");
    cross(d, "d20");
    toView(d, "mc.r.h1", 2);
    d.step("line 2: the car up to the second floor");
    cross(d, "d255");
    toView(d, "fx.f1", 1);
    d.step("line 2: character 4 picks door 69");
    askHelp(d, "d69", {1});
    cross(d, "d69");
    d.step("line 2: character 7 joins in classroom 2-4");
    toView(d, "fx.f3", 1);
    d.step("line 2: the statue");
    tap(d, "mc.r.m59");
    tap(d, "mc.r.m59");
    d.step("line 2: the door to the west corridor and its sign");
    crossSigned(d, "d68");
    d.step("line 2: the bolted door into the corridor");
    tap(d, "fx.f1");
    cross(d, "d56");
    d.step("line 2: the earthquake");
    tap(d, "602 440");
}

// From the second floor's corridor after the earthquake to the sports store (room 12), where
// the floor plan lies, before the first click there: the bolted door of the empty classroom
// with its sign, the heart key in the sockets' compartment (32:4), down the passage to the
// first floor's corridor, the heart key into classroom 1-2, character 4's second pick (door 28)
// to the east corridor's corner, and its bolted door into the store.
inline void line2QuakeToTheStore(Driver& d) {
    using namespace line12;
    d.step("line 2: back into the empty classroom");
    crossSigned(d, "d80");
    d.step("line 2: the heart key at the sockets");
    toView(d, "fx.f3", 1);
    toView(d, "mc.r.h5", 4);
    tap(d, "mc.r.m13.mc1");
    toView(d, "fx.f1", 1);
    toView(d, "fx.f4", 2);
    cross(d, "d79");
    d.step("line 2: down to the first floor's corridor");
    toView(d, "fx.f3", 2);
    cross(d, "d6");
    toView(d, "fx.f4", 1);
    d.step("line 2: the heart key into classroom 1-2");
    hold(d, 8);
    tap(d, "mc.r.d25");
    cross(d, "d25");
    toView(d, "fx.f4", 2);
    d.step("line 2: character 4 picks door 28");
    askHelp(d, "d28", {1});
    cross(d, "d28");
    d.step("line 2: into the sports store");
    cross(d, "d29");
}

// After following character 8 from the store (event 12, "跟踪凌紫"), from the changing-room
// corridor (18:2) to the lift car of the second floor: the trap's scene there (event 13), the
// pool and the store opened on the way, the east corridor's corner, classroom 1-2, the first
// floor's corridor, the passage up, the west corridor and classroom 2-4 into the car, where
// character 8 finds the trapdoor in its floor (event 30).
inline void line2FollowedToTheTrapdoor(Driver& d) {
    using namespace line12;
    d.step("line 2 followed: the trap's scene");
    tap(d, "602 440");
    d.step("line 2 followed: through the pool to the store");
    cross(d, "d46");
    toView(d, "fx.f1", 1);
    toView(d, "fx.f1", 2);
    cross(d, "d31");
    d.step("line 2 followed: the corner, classroom 1-2 and the corridor");
    cross(d, "d30");
    cross(d, "d27");
    toView(d, "fx.f3", 1);
    cross(d, "d26");
    toView(d, "fx.f3", 2);
    d.step("line 2 followed: up to the second floor and into the car");
    upToTheSecondFloorsCar(d);
    d.step("line 2 followed: the trapdoor found");
    tap(d, "602 440");
}

// From the trapdoor's discovery in the car of the second floor down to the cellar: the ride to
// the lowest floor, the trapdoor opened there, the shaft into the cellar, and its first click,
// after which the trapdoor slams shut (event 30) and the game ends.
inline void line2TrapdoorToTheCellar(Driver& d) {
    using namespace line12;
    d.step("line 2 followed: the ride to the lowest floor");
    toView(d, "mc.r.h1", 2);
    cross(d, "d246");
    toView(d, "fx.f1", 1);
    d.step("line 2 followed: the trapdoor opened");
    tap(d, "mc.r.m45");
    cross(d, "d265");
    d.step("line 2 followed: the cellar");
    d.click("602 440");
    d.frames(2);
    d.playStory();
}

// After declining to follow character 8 (event 12, "毫无头绪"), from the pool back into the store
// for the block behind the paintings, then the pool's socket of door 45 (puzzle 62) and the door
// with its sign into the changing-room corridor, where the drop trap takes character 7 (event 13).
inline void line2DeclinedToTheTrap(Driver& d) {
    using namespace line12;
    d.step("line 2 declined: back into the store");
    toView(d, "fx.f1", 2);
    cross(d, "d31");
    toView(d, "fx.f4", 2);
    toView(d, "mc.r.h1", 3);
    orderPaintings(d);
    tap(d, "mc.r.m17.mc.mc1");
    d.step("line 2 declined: the block into door 45's socket");
    toView(d, "fx.f1", 2);
    toView(d, "fx.f3", 1);
    cross(d, "d32");
    toView(d, "fx.f1", 1);
    toView(d, "mc.r.h1", 3);
    tap(d, "mc.r.s_m62");
    hold(d, 51);
    tap(d, "mc.r.m62.mc");
    d.step("line 2 declined: door 45 and the trap");
    crossSigned(d, "d45");
    tap(d, "602 440");
}

}  // namespace veskora::testing
