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

// The poker lock of doors 39/40 (3:2): nine cards, of which the preset one tells the pattern:
// the first card preset means the pattern 101110010, the last one its complement. The cards are
// read from the frames they show (1 face one, 2 face two) and each wrong one is turned.
inline void openPokerLock(Driver& d) {
    d.step("the poker lock at 3:2");
    tap(d, "mc.r.s_m19");
    const std::string pattern0 = "101110010";
    const bool firstPreset = d.frameOf("mc.r.m19.b0") == 2 && d.frameOf("mc.r.m19.b8") == 1;
    for (int k = 0; k < 9; ++k) {
        const bool want = (pattern0[size_t(k)] == '1') == firstPreset;
        if ((d.frameOf("mc.r.m19.b" + std::to_string(k)) == 2) != want) d.click("mc.r.m19.b" + std::to_string(k));
    }
    d.click("mc.r.m19.ok");
    d.frames(2);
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
    d.click("mc.r.d68");
    d.frames(2);
    d.playStory({1});
    d.until("input", "1");
    d.step("line 2: the bolted door into the corridor");
    tap(d, "fx.f1");
    cross(d, "d56");
    d.step("line 2: the earthquake");
    tap(d, "602 440");
}

}  // namespace veskora::testing
