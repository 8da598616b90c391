#pragma once
#include <map>
#include <string>

#include "support/chair_board_roads.h"
#include "support/line3_roads.h"

namespace veskora::testing {

namespace line3 {
inline void hold(Driver& d, int id) {
    d.click(barSlot(d, id));
    d.frames(5);
}
// A double click on the item's cell opens the inspect view on it.
inline void inspect(Driver& d, int id) {
    const std::string cell = barSlot(d, id);
    d.click(cell);
    d.click(cell);
    d.frames(15);
}

// The big map's walk to a visited room: the map opened by a double click on the small map, paged
// to the room's floor, the room chosen and the walk started; any story on arrival played.
inline void walkTo(Driver& d, int floor, int room) {
    d.click("s_map");
    d.click("s_map");
    for (int page = 0; page < 5 && d.look()["map"]["floor"] != floor; ++page)
        d.click(d.look()["map"]["floor"] > floor ? "map.btn2" : "map.btn1");
    d.click("map.mc.m" + std::to_string(room));
    d.click("map.go");
    d.until("place.room", std::to_string(room));
    d.until("input", "1");
    d.playStory();
    EXPECT_EQ(d.look()["message"], "已抵达目的地") << d.where();
}

// A block's picture in a groove or socket shows frame id - 43.
constexpr int kFirstBlock = 44;
inline int blockShown(Driver& d, const std::string& picture) { return d.frameOf(picture) + kFirstBlock - 1; }
}  // namespace line3

// From the chemistry lab (46:1) on line 3 into the lift car beside it: the first click in a lift
// hall plays the companion's remark on the lift, which turns to view 3 of the hall; back in view
// 1, the car's panel (view 2).
inline void line3LabToTheCar(Driver& d) {
    using namespace line3;
    d.step("line 3: the lab's door to the lift hall");
    act(d, "fx.f4", 30);
    through(d, "d106");
    d.step("line 3: the remark on the lift");
    act(d, "mc.r.h1", 30);
    EXPECT_EQ(d.look()["place"]["cam"], 3) << "the remark ends in view 3 of the hall" << d.where();
    act(d, "fx.f1", 30);
    d.step("line 3: into the car");
    act(d, "mc.r.h1", 30);
}

// From the car's panel down to the first floor and into classroom 1-4 beside the car, whose chair
// layout is read; back into the car.
inline void line3CarToClassroom7(Driver& d, ChairLayouts& layouts) {
    using namespace line3;
    d.step("line 3: the ride to the first floor");
    through(d, "d258");
    act(d, "fx.f1", 30);
    d.step("line 3: classroom 1-4 beside the car");
    through(d, "d19");
    readChairs(d, layouts);
    through(d, "d20");
    act(d, "mc.r.h1", 30);
}

// From the car's panel up to the second floor, where the spade key opens door 69 into classroom
// 2-4: the chair board stands in its view 2, the chairs and the statue that blocks the far door
// in view 1. Leaves the player at the board.
inline void line3CarToClassroom26(Driver& d, ChairLayouts& layouts) {
    using namespace line3;
    d.step("line 3: the ride to the second floor");
    through(d, "d255");
    act(d, "fx.f1", 30);
    d.step("line 3: door 69 with the spade key");
    hold(d, 42);
    act(d, "mc.r.d69");
    EXPECT_EQ(d.look()["message"], "门锁解除。") << d.where();
    through(d, "d69");
    d.step("line 3: classroom 2-4");
    act(d, "fx.f3", 30);
    readChairs(d, layouts);
    act(d, "mc.r.m59");
    EXPECT_EQ(d.look()["message"], "一尊雕像，把门抵住了。") << "the statue stays: no one here can move it" << d.where();
    act(d, "fx.f4", 30);
}

// From the chair board (26:2) back by the car to the third floor and on foot to the first floor's
// classroom 1-2: the lab, the west and central corridors, the art room, the passage down to the
// east corridors, the heart key on the infirmary's door (its sign's question answered "打开"), the
// infirmary to the central corridor and the heart key again on the classroom's door. The chairs
// stand in its view 2.
inline void line3Classroom26ToClassroom11(Driver& d, ChairLayouts& layouts) {
    using namespace line3;
    d.step("line 3: back by the car to the third floor");
    through(d, "d70");
    act(d, "mc.r.h1", 30);
    through(d, "d259");
    act(d, "fx.f1", 30);
    through(d, "d105");
    act(d, "fx.f3", 30);
    d.step("line 3: on foot to the art room");
    through(d, "d104");
    act(d, "fx.f1", 30);
    through(d, "d94");
    act(d, "fx.f1", 30);
    through(d, "d126");
    act(d, "fx.f3", 30);
    through(d, "d127");
    d.step("line 3: down to the first floor's east corridor");
    act(d, "fx.f1", 30);
    through(d, "d164");
    through(d, "d160");
    act(d, "fx.f4", 30);
    d.step("line 3: the infirmary's door with the heart key");
    hold(d, 8);
    d.click("mc.r.d50");
    d.frames(20);
    d.playStory({1});
    d.until("input", "1");
    d.step("line 3: through the infirmary to the central corridor");
    act(d, "fx.f4", 30);
    through(d, "d48");
    d.step("line 3: classroom 1-2 with the heart key");
    hold(d, 8);
    act(d, "mc.r.d25");
    EXPECT_EQ(d.look()["message"], "门锁解除。") << d.where();
    through(d, "d25");
    act(d, "fx.f4", 30);
    readChairs(d, layouts);
}

// From classroom 1-2 (11:2) on line 3 back by the infirmary and the east corridors up to the
// start classrooms 2-2 and 2-1, whose chairs are read, to the trap in the floor of 2-1 (view 4):
// sign 11 is unlit, so it drops the player into classroom 1-1 below (10:2), whose chairs stand in
// view 1. That room's own doors are locked and its way up (the opened passage) stands in a view
// no arrow reaches, so the player leaves it as a player would: by the big map's walk to 2-1,
// which takes the passage up (29:5).
inline void line3Classroom11ToTheTrap(Driver& d, ChairLayouts& layouts) {
    using namespace line3;
    d.step("line 3: from classroom 1-2 back to the east corridors");
    act(d, "fx.f3", 30);
    through(d, "d26");
    through(d, "d47");
    act(d, "fx.f3", 30);
    through(d, "d49");
    act(d, "fx.f1", 30);
    through(d, "d159");
    d.step("line 3: up to the start classrooms");
    act(d, "fx.f4", 30);
    through(d, "d161");
    act(d, "fx.f1", 30);
    through(d, "d77");
    act(d, "fx.f3", 30);
    readChairs(d, layouts);
    act(d, "mc.r.h1", 30);
    through(d, "d228");
    readChairs(d, layouts);
    d.step("line 3: the trap in the floor of classroom 2-1");
    act(d, "mc.r.h2", 30);
    d.click("mc.r.m15");
    d.frames(10);
    d.playStory();
    d.until("input", "1");
    EXPECT_EQ(d.look()["place"]["room"], 10) << "the trap drops the player into the classroom below" << d.where();
    act(d, "fx.f3", 30);
    readChairs(d, layouts);
    d.step("line 3: the big map's walk back up");
    walkTo(d, 2, 29);
}

// From anywhere on line 3 to classroom 2-3 (25) by the block lock of its door in the second
// floor's west corridor, which takes the yellow block of the left slot (45) alone: the colour
// puzzle of the art room (51:2) holds it in one of its grooves, in an assembly; taken out and
// split in the inspect view, it gives the single block. Then down by the map's walk to the first
// floor's central corridor, up its stairs to the second floor's, where the heart key opens the
// west corridor. The chairs stand in view 2 of the classroom.
inline void line3ToClassroom25(Driver& d, ChairLayouts& layouts) {
    using namespace line3;
    constexpr int kYellowLeft = 45;
    d.step("line 3: the assembly with the yellow block in the art room's grooves");
    walkTo(d, 3, 51);
    act(d, "fx.f4", 30);
    act(d, "mc.r.s_m25");
    std::string groove;
    for (int k = 0; k < 4 && groove.empty(); ++k)
        if (blockShown(d, "m25.ge" + std::to_string(k) + ".mc0") == kYellowLeft) groove = "m25.ge" + std::to_string(k);
    ASSERT_FALSE(groove.empty()) << "no groove shows the yellow block" << d.where();
    act(d, groove);
    act(d, "10 300");
    d.step("line 3: the assembly split");
    splitAssembly(d, kYellowLeft);
    d.step("line 3: to the second floor's west corridor");
    walkTo(d, 1, 1);
    act(d, "fx.f3", 30);
    through(d, "d5");
    act(d, "fx.f3", 30);
    hold(d, 8);
    act(d, "mc.r.d55");
    EXPECT_EQ(d.look()["message"], "门锁解除。") << d.where();
    through(d, "d55");
    d.step("line 3: the block lock of classroom 2-3");
    act(d, "mc.r.s_m51");
    hold(d, kYellowLeft);
    act(d, "m51.mc");
    act(d, "10 300");
    through(d, "d63");
    act(d, "fx.f4", 30);
    readChairs(d, layouts);
}

}  // namespace veskora::testing
