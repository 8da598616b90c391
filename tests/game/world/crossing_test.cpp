#include "world_fixture.h"

#include "game/world/world_snapshot.h"

#include <nlohmann/json.hpp>

namespace veskora::testing {
namespace {

class CrossingTest : public WorldTest {
protected:
    // Runs a crossing already started to its end.
    void finish() { runtime.advanceMs(1000); }
    rt::DisplayObject& arrows() { return *screen->child("fx"); }
};

TEST_F(CrossingTest, ZoomsInSwitchesThePlaceAndZoomsOutToRest) {
    doors().setState(81, kOpen);
    clearSounds();
    clickDoor(81);
    EXPECT_EQ(Gd::zt, 1);
    EXPECT_EQ(Main::zt, 0);
    EXPECT_EQ(arrows().alpha, 0);
    runtime.advanceMs(470);  // eleven ticks of 40 ms
    EXPECT_EQ(Room::room, 32);
    EXPECT_GE(scene()->alpha, 0);
    EXPECT_LT(scene()->scaleX, 3);
    runtime.advanceMs(20);  // the twelfth passes a scale of 3
    EXPECT_EQ(Gd::zt, 2);
    EXPECT_EQ(Room::room, 56);
    EXPECT_EQ(Room::floor, 2);
    EXPECT_EQ(Room::cam, 2);
    EXPECT_EQ(Room::s_cam, 1);
    EXPECT_EQ(scene()->currentFrame(), 56);
    EXPECT_NEAR(scene()->scaleX, 2.1436, 1e-3);
    EXPECT_EQ(scene()->alpha, 1);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"S_door1"}));
    runtime.advanceMs(8 * 1000.0 / 60);
    EXPECT_EQ(Gd::zt, 0);
    EXPECT_EQ(Main::zt, 1);
    EXPECT_EQ(scene()->scaleX, 1);
    EXPECT_EQ(scene()->scaleY, 1);
    EXPECT_EQ(scene()->x, 0);
    EXPECT_EQ(scene()->y, 50);
    EXPECT_EQ(scene()->alpha, 1);
    EXPECT_EQ(arrows().alpha, 1);
    EXPECT_EQ(doors().zt[81], 1);
    EXPECT_EQ(doors().zt[82], 1);
    EXPECT_EQ(Main::_map->room[56], 1);
}

TEST_F(CrossingTest, OpensTheDoorButLeavesABrokenHandleOrADeadDoorBehind) {
    struct Case {
        int room, floor, view, side, partner, partnerState;
    } cases[] = {{6, 1, 1, 14, 13, kBrokenHandle}, {73, -1, 1, 202, 201, kCannotOpen}, {1, 1, 1, 1, 2, kOpen}};
    for (const Case& c : cases) {
        place(c.room, c.floor, c.view);
        doors().setState(c.side, kLocked);
        room().crossTheDoor(c.side);
        EXPECT_EQ(doors().state(c.side), kOpen) << c.side;
        finish();
        EXPECT_EQ(doors().state(c.partner), c.partnerState) << c.side;
        EXPECT_EQ(Room::room, doors().side(c.side).room) << c.side;
    }
}

TEST_F(CrossingTest, LiftDoorsSoundAndMoveTheLift) {
    ASSERT_EQ(doors().state(20), kLiftAway);
    ASSERT_EQ(doors().state(70), kLiftAway);
    ASSERT_EQ(doors().state(106), kOpen);
    place(47, 3, 2);
    clearSounds();
    room().crossTheDoor(258);  // the ride from car 47 to car 9
    EXPECT_TRUE(sounds().empty());
    finish();
    EXPECT_EQ(Room::room, 9);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"S_lift_bell"}));
    EXPECT_EQ(doors().state(20), kOpen);
    EXPECT_EQ(doors().state(106), kLiftAway);
    EXPECT_EQ(doors().state(70), kLiftAway);
    nlohmann::json state;
    addWorldSnapshot(state);
    EXPECT_EQ(state["lift"], 1);

    doors().setState(179, kOpen);  // the corridor door of car 75, powered
    place(85, -1, 1);
    clearSounds();
    room().crossTheDoor(179);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"S_lift"}));
    finish();
    EXPECT_EQ(sounds(), (std::vector<std::string>{"S_lift"}));
    EXPECT_EQ(Room::room, 75);
    for (int side : {20, 70, 106}) EXPECT_EQ(doors().state(side), kLiftAway) << side;
    EXPECT_EQ(doors().state(274), kLocked);  // a locked car door is left alone
}

TEST_F(CrossingTest, SilentPassagesPlayNothing) {
    place(1, 1, 2);
    clearSounds();
    room().crossTheDoor(5);
    finish();
    EXPECT_EQ(Room::room, 21);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(CrossingTest, GivesTheInputBackToWhoeverAskedForTheCrossing) {
    place(1, 1, 1);
    Plot::now_plot = 5;
    Plot::zt = 3;
    room().crossTheDoor(47);
    finish();
    EXPECT_EQ(Plot::zt, 1);
    EXPECT_EQ(Main::zt, 0);
    EXPECT_EQ(arrows().alpha, 0);

    Plot::now_plot = -1;
    Plot::zt = 0;
    Move_Ai::zt = 1;
    room().crossTheDoor(48);
    finish();
    EXPECT_EQ(Main::zt, 3);
    EXPECT_EQ(Room::room, 1);
}

TEST_F(CrossingTest, ACrossingWithoutADoorInTheViewDoesNothing) {
    doors().door = -1;
    room().crossTheDoor();
    place(32, 2, 2);
    room().crossTheDoor(81);  // its clip stands in view 1
    EXPECT_EQ(Gd::zt, 0);
    EXPECT_EQ(Main::zt, 1);
    EXPECT_EQ(doors().state(81), kLocked);
    EXPECT_EQ(doors().zt[81], 0);
}

TEST_F(CrossingTest, ASecondCrossingWhileOneRunsIsDropped) {
    place(1, 1, 1);
    room().crossTheDoor(47);
    room().crossTheDoor(1);
    EXPECT_EQ(doors().state(1), kLocked);
    EXPECT_EQ(doors().zt[1], 0);
    finish();
    EXPECT_EQ(Room::room, 13);
    EXPECT_EQ(Main::zt, 1);
}

TEST_F(CrossingTest, AnOpenDoorOfAnInactiveSignIsNotCrossedByAPlainClick) {
    place(1, 1, 3);
    doors().setState(3, kOpen);
    clickDoor(3);
    EXPECT_EQ(Gd::zt, 0);
    EXPECT_EQ(doors().nowLetter, 7);
    doors().letter[7].active = 1;
    Main::zt = 1;
    clickDoor(3);
    EXPECT_EQ(Gd::zt, 1);
}

TEST_F(CrossingTest, SnapshotShowsDoorsCrossedFlagsSignsAndPlace) {
    place(1, 1, 1);
    room().crossTheDoor(47);
    finish();
    nlohmann::json state;
    addWorldSnapshot(state);
    EXPECT_EQ(state["place"], (nlohmann::json{{"floor", 1}, {"room", 13}, {"cam", 1}, {"s_cam", 1}}));
    EXPECT_EQ(state["doors"].size(), 268u);
    EXPECT_EQ(state["doors"]["2"], kBolted);
    EXPECT_EQ(state["crossed"], (nlohmann::json{47, 48}));
    EXPECT_EQ(state["signs"]["7"], 0);
    EXPECT_EQ(state["lift"], 3);
}

}  // namespace
}  // namespace veskora::testing
