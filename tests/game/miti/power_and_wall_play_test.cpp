/*
 * Plays the battery, sliding wall, secret door and glass puzzles through LockGame's helpers for
 * going to a view, holding an item and clicking a clip. There is one battery, item 9, so powering
 * the lift leaves the wall without power and the reverse. Wall tests run in a fixed order: power
 * first, then the button, then door 189 to see where it leads.
 */
#include <algorithm>
#include <string>

#include "game/juqing/movie/movie.h"
#include "lock_fixture.h"

namespace veskora::testing {
namespace {

class PowerAndWall : public LockGame {
protected:
    void powerLift() {
        go(9, 2);
        hold(9);
        click("m2.mc");
    }
    void powerWall() {
        go(84, 4);
        hold(9);
        click("m30.ao");
    }
    // Presses the button; the cut-scene of the sliding wall plays to its end.
    void pressWall(const std::string& movie) {
        // Clearing first means that an S_wall found afterwards was played by this press and not by
        // an earlier one.
        clearSounds();
        click("m30.btn");
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_TRUE(Movie::playing());
        EXPECT_EQ(std::string(Movie::playing()->scene.name), movie);
        EXPECT_EQ(inputState(), Input::Blocked);
        // Long enough for the scene to finish, which the two checks below confirm: no movie left
        // and the input free again.
        rt().advanceMs(12000);
        EXPECT_FALSE(Movie::playing());
        EXPECT_EQ(inputState(), Input::Free);
        const auto played = sounds();
        EXPECT_NE(std::find(played.begin(), played.end(), "S_wall"), played.end());
    }
    // Crosses door 189 from room 84, whose key and sign are taken care of.
    void cross189() {
        // The lock and the sign are set directly because these tests are about where the door
        // leads. The time allowed at the end lets the crossing finish before the room is read.
        gameDoors()->setState(189, kOpen);
        gameDoors()->letter[5].active = 1;
        go(84, 1);
        click("d189");
        rt().advanceMs(3000);
    }
};

TEST_F(PowerAndWall, TheBatteryInTheLiftLeavesTheWallWithoutPower) {
    powerLift();
    EXPECT_EQ(puzzle(2).zt, 1);
    EXPECT_EQ(message(), "装上蓄电池，电梯门电力恢复。");
    // One battery frees all ten sides from 173 to 182, not just the door in front of the player.
    for (int side = 173; side <= 182; ++side) EXPECT_EQ(door(side), kOpen) << side;
    EXPECT_EQ(view("m2.mc").currentFrame(), 2);
    go(84, 4);
    click("m30.ao");
    EXPECT_EQ(message(), "一个凹槽。");
    EXPECT_EQ(puzzle(30).zt, 0);
    EXPECT_FALSE(inBar(9));
    click("m30.btn");
    EXPECT_EQ(message(), "电力不足。");
}

TEST_F(PowerAndWall, TheBatteryInTheWallLeavesTheLiftWithoutPower) {
    powerWall();
    EXPECT_EQ(puzzle(30).zt, 1);
    // The room of the powered panel is kept, here 84. A later test changes it to 83 to make this
    // same panel appear dead.
    EXPECT_EQ(puzzle(30).re.asInt(), 84);
    EXPECT_EQ(message(), "装入蓄电池，电力恢复。");
    EXPECT_EQ(view("m30.btn").currentFrame(), 2);
    go(47, 2);
    click("m2.mc");
    EXPECT_EQ(message(), "一个凹槽。");
    EXPECT_EQ(puzzle(2).zt, 0);
    EXPECT_EQ(door(177), kNoPower);
}

TEST_F(PowerAndWall, TheLiftPanelLightsTheFloorThePlayerStandsOn) {
    go(28, 2);
    // In room 28 only b4 is on its second frame, so the panel marks one floor and leaves the other
    // four listed buttons dark.
    for (int b : {0, 1, 3, 5}) EXPECT_EQ(view("m2.b" + std::to_string(b)).currentFrame(), 1) << b;
    EXPECT_EQ(view("m2.b4").currentFrame(), 2);
    click("m2.mc");
    EXPECT_EQ(message(), "一个凹槽。");
}

// Puzzle 30 goes 1, 2, 1. Door 189 leads to room 89 while the wall is aside and to room 4 once it
// is back, and the hotspot of room 1's third view is removed and restored with it.
TEST_F(PowerAndWall, TheWallMovesAsideAndBackAndDoor189FollowsIt) {
    powerWall();
    pressWall("WallGo");
    EXPECT_EQ(puzzle(30).zt, 2);
    EXPECT_TRUE(gameRoom()->h[1][2].empty()) << "room 1's third view loses its hotspot";
    cross189();
    EXPECT_EQ(Room::room, 89);
    EXPECT_EQ(Room::cam, 1);

    go(84, 4);
    pressWall("WallBack");
    EXPECT_EQ(puzzle(30).zt, 1);
    EXPECT_EQ(gameRoom()->h[1][2], (std::vector<NavPair>{{2, 4}}));
    cross189();
    EXPECT_EQ(Room::room, 4);
    EXPECT_EQ(Room::cam, 1);
}

TEST_F(PowerAndWall, APanelInAnotherRoomThanThePoweredOneShowsNoPower) {
    powerWall();
    puzzle(30).re = 83;  // as if the battery had gone into a panel elsewhere
    go(84, 4);
    EXPECT_EQ(view("m30").currentFrame(), 1);
    click("m30.btn");
    // Still 1 and no movie: being powered is not enough, the stored room must also match the one
    // the player is in.
    EXPECT_EQ(puzzle(30).zt, 1);
    EXPECT_FALSE(Movie::playing());
}

TEST_F(PowerAndWall, TheHandleOpensTheSecretDoorOnTheClickAfterItIsFitted) {
    go(20, 3);
    hold(22);
    click("m12");
    EXPECT_EQ(message(), "没有效果。") << "half a handle is let go";
    // Clicked with an empty hand after the refusal, hence the other message.
    click("m12");
    EXPECT_EQ(message(), "打不开，似乎少了点东西。");
    // With 2 the handle is accepted. Fitting it and opening the door take separate clicks, so
    // puzzle 12 goes 0, 1, 2, and door 211 must not be open after the first.
    item(22)->zt = 2;
    hold(22);
    click("m12");
    EXPECT_EQ(message(), "手柄安装完毕。");
    EXPECT_EQ(puzzle(12).zt, 1);
    EXPECT_NE(door(211), kOpen);
    click("m12");
    EXPECT_EQ(puzzle(12).zt, 2);
    EXPECT_EQ(door(211), kOpen);
    EXPECT_EQ(door(212), kOpen);
    EXPECT_EQ(view("m12").currentFrame(), 3);
}

TEST_F(PowerAndWall, TheHammerBreaksTheGlassAndStaysInTheBar) {
    go(34, 3);
    hold(32);
    click("m20");
    EXPECT_EQ(puzzle(20).zt, 1);
    EXPECT_EQ(message(), "敲碎了玻璃。");
    EXPECT_EQ(door(231), kOpen);
    EXPECT_EQ(door(232), kOpen);
    // The hammer leaves the hand but not the bar, unlike the battery, which is gone from the bar
    // once fitted.
    EXPECT_TRUE(inBar(32));
    EXPECT_EQ(Wpl::now_item, -1);
    EXPECT_EQ(view("m20").currentFrame(), 2);
}

}  // namespace
}  // namespace veskora::testing
