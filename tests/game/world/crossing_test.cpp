/*
 * Drives the passage through a door from the click to the arrival in the next room. A crossing
 * starts from clickDoor or crossTheDoor and then runs on the runtime's clock, so the tests check
 * some things at once and the rest after finish(). Along the way they watch Gd::zt, which goes 1,
 * 2 and back to 0, and Main::zt, which is 0 until the input is handed back. Door states, signs,
 * the lift and the sounds are checked against the same run.
 */
#include "world_fixture.h"

#include "game/common/game_state.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace veskora::testing {
namespace {

// Each test starts a crossing itself; finish() only moves the clock on, far enough for the zoom in
// and the zoom out together.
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
    // 490 ms in all, just past the twelfth tick at 480.
    runtime.advanceMs(20);  // the twelfth passes a scale of 3
    EXPECT_EQ(Gd::zt, 2);
    EXPECT_EQ(Room::room, 56);
    EXPECT_EQ(Room::floor, 2);
    EXPECT_EQ(Room::cam, 2);
    EXPECT_EQ(Room::s_cam, 1);
    EXPECT_EQ(scene()->currentFrame(), 56);
    // The zoom out starts at 1.1 to the eighth power, so eight divisions by 1.1 end at a scale of
    // 1.
    EXPECT_NEAR(scene()->scaleX, 2.1436, 1e-3);
    {  // centred on the partner's clip, which stands in the new view: eight steps of 0.1
        const rt::DisplayObject& d82 = *inView("d82");
        double fx = d82.x + d82.width() / 2, fy = d82.y + d82.height() / 2, x = 0, y = 50;
        // Each step moves the scene by a tenth of the grown centre, cut to a whole number, so the
        // sum has to be built step by step. A centre of 200 takes off 20, then 22, then 24 (from
        // 24.2).
        for (int k = 0; k < 8; ++k, fx *= 1.1, fy *= 1.1) x -= std::trunc(0.1 * fx), y -= std::trunc(0.1 * fy);
        EXPECT_EQ(scene()->x, x);
        EXPECT_EQ(scene()->y, y);
    }
    EXPECT_EQ(scene()->alpha, 1);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"S_door1"}));
    // One frame for each of the eight steps, at 60 frames a second.
    runtime.advanceMs(8 * 1000.0 / 60);
    EXPECT_EQ(Gd::zt, 0);
    EXPECT_EQ(Main::zt, 1);
    EXPECT_EQ(scene()->scaleX, 1);
    EXPECT_EQ(scene()->scaleY, 1);
    EXPECT_EQ(scene()->x, 0);
    EXPECT_EQ(scene()->y, 50);
    EXPECT_EQ(scene()->alpha, 1);
    EXPECT_EQ(arrows().alpha, 1);
    // Both sides are marked although only 81 was clicked, and the room entered counts as visited
    // on the map.
    EXPECT_EQ(doors().zt[81], 1);
    EXPECT_EQ(doors().zt[82], 1);
    EXPECT_EQ(GameObjects::_map->room[56], 1);
}

TEST_F(CrossingTest, OpensTheDoorButLeavesABrokenHandleOrADeadDoorBehind) {
    struct Case {
        int room, floor, view, side, partner, partnerState;
    } cases[] = {{6, 1, 1, 14, 13, kBrokenHandle}, {73, -1, 1, 202, 201, kCannotOpen}, {1, 1, 1, 1, 2, kOpen}};
    for (const Case& c : cases) {
        place(c.room, c.floor, c.view);
        // Locked on purpose: crossTheDoor does not ask for a key, it opens the side it is given.
        doors().setState(c.side, kLocked);
        room().crossTheDoor(c.side);
        // The near side is open as soon as the crossing starts; the partner is looked at after the
        // arrival. Partner 2 opens, while 13 and 201 keep the state that makes them unusable from
        // their own side.
        EXPECT_EQ(doors().state(c.side), kOpen) << c.side;
        finish();
        EXPECT_EQ(doors().state(c.partner), c.partnerState) << c.side;
        EXPECT_EQ(Room::room, doors().side(c.side).room) << c.side;
    }
}

TEST_F(CrossingTest, LiftDoorsSoundAndMoveTheLift) {
    // The lift starts on floor 3, where side 106 is the open one; the ride below has to shut it
    // and open side 20.
    ASSERT_EQ(doors().state(20), kLiftAway);
    ASSERT_EQ(doors().state(70), kLiftAway);
    ASSERT_EQ(doors().state(106), kOpen);
    place(47, 3, 2);
    clearSounds();
    room().crossTheDoor(258);  // the ride from car 47 to car 9
    // The ride is silent at its start; the bell comes on the way, before finish() returns.
    EXPECT_TRUE(sounds().empty());
    finish();
    EXPECT_EQ(Room::room, 9);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"S_lift_bell"}));
    EXPECT_EQ(doors().state(20), kOpen);
    EXPECT_EQ(doors().state(106), kLiftAway);
    EXPECT_EQ(doors().state(70), kLiftAway);
    nlohmann::json state = GameState::snapshot();
    EXPECT_EQ(state["lift"], 1);

    doors().setState(179, kOpen);  // the corridor door of car 75, powered
    place(85, -1, 1);
    clearSounds();
    room().crossTheDoor(179);
    // The corridor door sounds at once, and the same list after finish() shows that the arrival
    // adds nothing.
    EXPECT_EQ(sounds(), (std::vector<std::string>{"S_lift"}));
    finish();
    EXPECT_EQ(sounds(), (std::vector<std::string>{"S_lift"}));
    EXPECT_EQ(Room::room, 75);
    for (int side : {20, 70, 106}) EXPECT_EQ(doors().state(side), kLiftAway) << side;
    EXPECT_EQ(doors().state(274), kLocked);  // a locked car door is left alone
}

TEST_F(CrossingTest, TheCarDoorsFollowTheLiftOnceOpen) {
    doors().setState(274, kOpen);  // opened by its puzzle
    // The order of the rows matters: floor 4 has no row of its own, so it must keep what floor 3
    // has just set. Side 274 is shut and opened along with the others here because it is no longer
    // locked.
    struct Case {
        int floor, s20, s70, s106, s274;
    } cases[] = {
        {1, kOpen, kLiftAway, kLiftAway, kLiftAway},      {-2, kLiftAway, kLiftAway, kLiftAway, kOpen},
        {2, kLiftAway, kOpen, kLiftAway, kLiftAway},      {-1, kLiftAway, kLiftAway, kLiftAway, kLiftAway},
        {3, kLiftAway, kLiftAway, kOpen, kLiftAway},      {4, kLiftAway, kLiftAway, kOpen, kLiftAway},  // no row
    };
    for (const Case& c : cases) {
        room().f_lift(c.floor);
        EXPECT_EQ(doors().state(20), c.s20) << c.floor;
        EXPECT_EQ(doors().state(70), c.s70) << c.floor;
        EXPECT_EQ(doors().state(106), c.s106) << c.floor;
        EXPECT_EQ(doors().state(274), c.s274) << c.floor;
    }
}

TEST_F(CrossingTest, TheDoorSoundFollowsThePartnersKind) {
    struct Case {
        int room, floor, view, side;
        std::vector<std::string> sounds;
    } cases[] = {
        {1, 1, 1, 47, {"S_door1"}},
        {1, 1, 3, 3, {"S_door2"}},
        {1, 1, 2, 5, {}},  // the stairs
    };
    for (const Case& c : cases) {
        // None of the cases uses view 4, so the value passed here cannot satisfy the s_cam check
        // below by accident.
        place(c.room, c.floor, c.view, 4);
        clearSounds();
        room().crossTheDoor(c.side);
        finish();
        EXPECT_EQ(Room::room, doors().side(c.side).room) << c.side;
        EXPECT_EQ(Room::s_cam, c.view) << c.side;  // the view left
        EXPECT_EQ(sounds(), c.sounds) << c.side;
    }
}

TEST_F(CrossingTest, AClickThatUnlocksADoorLeavesItOpenAndTheNextCrossesIt) {
    struct Case {
        int room, floor, view, side, held;
        const char* message;
    } cases[] = {
        {2, 1, 1, 2, -1, "解开了反锁的门。"},  // bolted on this side
        {1, 1, 1, 1, 60, "门锁解除。"},        // the held key
    };
    for (const Case& c : cases) {
        // Both sides are shut again for each case, since the case before left them open.
        doors().setState(1, kLocked);
        doors().setState(2, kBolted);
        place(c.room, c.floor, c.view);
        // -1 stands for an empty hand, so there is nothing to put in the bar.
        if (c.held != -1) carry(c.held);
        Wpl::now_item = c.held;
        clickDoor(c.side);
        EXPECT_EQ(message(), c.message) << c.side;
        // The unlocking click ends there: no crossing starts and the input stays with the player
        // until the second click.
        EXPECT_EQ(Gd::zt, 0) << c.side;
        EXPECT_EQ(Main::zt, 1);
        clickDoor(c.side);
        EXPECT_EQ(Gd::zt, 1) << c.side;
        finish();
        EXPECT_EQ(Room::room, doors().side(c.side).room) << c.side;
        EXPECT_EQ(doors().state(1), kOpen);
        EXPECT_EQ(doors().state(2), kOpen);
        EXPECT_EQ(Main::zt, 1);
    }
}

TEST_F(CrossingTest, ADoorOfAnUnlitSignOpenedByAClickWaitsForTheNextClick) {
    place(5, 1, 1);
    clickDoor(9);  // bolted, sign 1
    EXPECT_EQ(message(), "解开了反锁的门。");
    EXPECT_EQ(doors().state(9), kOpen);
    EXPECT_EQ(Gd::zt, 0);
    EXPECT_EQ(Main::zt, 1);
    // The door is open by now, so this click gets as far as the unlit sign, which holds the
    // crossing back.
    clickDoor(9);
    EXPECT_EQ(doors().nowLetter, 1);
    EXPECT_EQ(Main::zt, 0);  // the sign's question takes it from here
    EXPECT_EQ(Gd::zt, 0);
}

TEST_F(CrossingTest, UnlockingAgainstABlockedPartnerDoesNotCross) {
    place(21, 2, 4);
    doors().setState(61, kPicked);
    clickDoor(61);
    // Side 62, the partner, is blocked, and the picked side takes over that state instead of
    // opening.
    EXPECT_EQ(doors().state(61), kBlocked);
    EXPECT_EQ(Gd::zt, 0);
    EXPECT_EQ(Main::zt, 1);
}

TEST_F(CrossingTest, GivesTheInputBackToWhoeverAskedForTheCrossing) {
    place(1, 1, 1);
    Plot::now_plot = 5;
    Plot::zt = 3;
    room().crossTheDoor(47);  // not the story's own crossing: the story and its input stay
    finish();
    EXPECT_EQ(Plot::zt, 3);
    EXPECT_EQ(Main::zt, 0);
    EXPECT_EQ(arrows().alpha, 0);

    // The story is cleared first, or it would keep the input as it did above.
    Plot::now_plot = -1;
    Plot::zt = 0;
    Move_Ai::zt = 1;
    // Side 48 is the way back through the door just crossed, from room 13 to room 1.
    room().crossTheDoor(48);
    finish();
    // With Move_Ai::zt at 1 the input comes back as 3 rather than as the player's 1.
    EXPECT_EQ(Main::zt, 3);
    EXPECT_EQ(Room::room, 1);
}

TEST_F(CrossingTest, ACrossingWithoutADoorInTheViewDoesNothing) {
    // With no argument the crossing goes by the side last chosen, and -1 names none.
    doors().door = -1;
    room().crossTheDoor();
    place(32, 2, 2);
    room().crossTheDoor(81);  // its clip stands in view 1
    EXPECT_EQ(Gd::zt, 0);
    EXPECT_EQ(Main::zt, 1);
    // Still locked, so the view is checked before the door is opened.
    EXPECT_EQ(doors().state(81), kLocked);
    EXPECT_EQ(doors().zt[81], 0);
}

TEST_F(CrossingTest, ASecondCrossingWhileOneRunsIsDropped) {
    place(1, 1, 1);
    room().crossTheDoor(47);
    room().crossTheDoor(1);
    EXPECT_EQ(doors().door, 47);
    // The dropped call must leave no trace: its door stays locked and uncrossed, and the chosen
    // side is still that of the running crossing.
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
    // The sign's question took the input, so it is given back by hand before the second click.
    Main::zt = 1;
    clickDoor(3);
    EXPECT_EQ(Gd::zt, 1);
}

TEST_F(CrossingTest, SnapshotShowsDoorsCrossedFlagsSignsAndPlace) {
    place(1, 1, 1);
    room().crossTheDoor(47);
    finish();
    nlohmann::json state = GameState::snapshot();
    EXPECT_EQ(state["place"], (nlohmann::json{{"floor", 1}, {"room", 13}, {"cam", 1}, {"s_cam", 1}}));
    EXPECT_EQ(state["doors"].size(), 268u);
    // Only 47 and its partner 48 were crossed, so side 2 is still bolted as at the start.
    EXPECT_EQ(state["doors"]["2"], kBolted);
    EXPECT_EQ(state["crossed"], (nlohmann::json{47, 48}));
    EXPECT_EQ(state["signs"]["7"], 0);
    EXPECT_EQ(state["lift"], 3);
}

}  // namespace
}  // namespace veskora::testing
