/*
 * Plays scripted scenarios through the game and compares the states they record with the expected
 * place, message, effect, doors and input. Each test hands runScenarioFrom a script name, a
 * temporary directory that later holds the pictures, and a callback that prepares the game before
 * the script runs. The exit status and the number of states are asserted first, because the checks
 * after them index into the states. A state builds on those before it in the same run, so one
 * changed step in a script can upset the later checks too.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/shell/main.h"
#include "game/world/door.h"
#include "game/world/map.h"
#include "game/world/room.h"
#include "support/title_harness.h"

namespace veskora::testing {
namespace {

// Builds the object that a state holds under "place", with the last argument stored as "s_cam".
// Comparing whole objects checks four values at once: place(2, 32, 1, 4) is floor 2, room 32, cam
// 1, s_cam 4.
nlohmann::json place(int floor, int room, int cam, int back) {
    return {{"floor", floor}, {"room", room}, {"cam", cam}, {"s_cam", back}};
}

// Checks that a picture was written and is more than a trivial file, without looking at its
// pixels. A missing file makes file_size throw, which fails the test too.
void expectShot(const TempDir& dir, const char* file) {
    EXPECT_GT(fs::file_size(dir.path / file), 2000u) << file;
}

TEST(WorldScenario, TheStartRoomByArrowsAndHotspotsUpToItsLockedDoors) {
    TempDir dir;
    RunResult run = runScenarioFrom("world_start_room.txt", dir, [] {});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 11u);
    // The cam of states 0 to 8 in order; states 9 and 10 are the two tries at locked doors.
    const int views[] = {1, 6, 2, 5, 3, 7, 8, 4, 1};
    for (size_t i = 0; i < std::size(views); ++i) EXPECT_EQ(run.states[i]["place"]["cam"], views[i]) << i;
    EXPECT_EQ(run.states[1]["place"]["s_cam"], 1);
    EXPECT_EQ(run.states[9]["place"], place(2, 32, 1, 4));
    // Finding the text at position 0 makes this a prefix check, so the rest of the message is left
    // open.
    EXPECT_EQ(run.states[9]["message"].get<std::string>().rfind("锁住了，需要", 0), 0u);
    EXPECT_EQ(run.states[10]["place"]["cam"], 2);
    EXPECT_EQ(run.states[10]["message"], "锁住了。");
    EXPECT_EQ(run.states[10]["effect"], "lock");
    EXPECT_EQ(run.states[10]["crossed"], nlohmann::json::array());
    expectShot(dir, "world_start_view1.png");
    expectShot(dir, "world_start_view2.png");
}

TEST(WorldScenario, CrossesDoorsAndTheStairsBetweenFloors) {
    TempDir dir;
    RunResult run = runScenarioFrom("world_crossing.txt", dir, [] { moveTo(1, 1, 1); });
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 4u);
    EXPECT_EQ(run.states[0]["input"], 0);  // under way
    EXPECT_EQ(run.states[1]["place"], place(1, 13, 1, 1));
    EXPECT_EQ(run.states[1]["input"], 1);
    EXPECT_EQ(run.states[1]["effect"], "door1");
    EXPECT_EQ(run.states[2]["place"], place(1, 1, 1, 1));
    EXPECT_EQ(run.states[3]["place"], place(2, 21, 2, 2));
    // The list covers the whole run in order, not just the last step.
    EXPECT_EQ(run.states[3]["crossed"], (nlohmann::json{5, 6, 47, 48}));
    expectShot(dir, "world_crossing_infirmary.png");
}

TEST(WorldScenario, RidesTheLiftDownAndWalksOut) {
    TempDir dir;
    RunResult run = runScenarioFrom("world_lift.txt", dir, [] {
        moveTo(47, 3, 2);
        plot(6)->done[1] = 1;  // the remark of the first lift hall heard
    });
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 3u);
    EXPECT_EQ(run.states[0]["lift"], 3);
    EXPECT_EQ(run.states[1]["place"], place(1, 9, 2, 2));
    EXPECT_EQ(run.states[1]["effect"], "lift_bell");
    EXPECT_EQ(run.states[1]["lift"], 1);
    // With the lift gone from 3 to 1, one door is open while two others are marked as away.
    EXPECT_EQ(run.states[1]["doors"]["20"], kOpen);
    EXPECT_EQ(run.states[1]["doors"]["106"], kLiftAway);
    EXPECT_EQ(run.states[1]["doors"]["70"], kLiftAway);
    EXPECT_EQ(run.states[2]["place"], place(1, 7, 2, 1));
    expectShot(dir, "world_lift_car47.png");
}

TEST(WorldScenario, AClickOpensADoorTheNextCrossesItAndAnUnlitSignAsksAtOnce) {
    TempDir dir;
    RunResult run = runScenarioFrom("world_unlock.txt", dir, [] { moveTo(2, 1, 1); });
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 5u);
    EXPECT_EQ(run.states[0]["message"], "解开了反锁的门。");
    // The first click opens the door but leaves the player in room 2; the crossing shows up in
    // state 1.
    EXPECT_EQ(run.states[0]["input"], 1);
    EXPECT_EQ(run.states[0]["place"], place(1, 2, 1, 1));
    EXPECT_EQ(run.states[1]["place"], place(1, 1, 1, 1));
    EXPECT_EQ(run.states[1]["crossed"], (nlohmann::json{1, 2}));
    EXPECT_EQ(run.states[2]["place"], place(1, 1, 4, 3));
    EXPECT_EQ(run.states[2]["doors"]["192"], kOpen);
    EXPECT_EQ(run.states[2]["story"]["event"], 5);  // the sign's question takes the input
    EXPECT_EQ(run.states[2]["input"], 0);
    EXPECT_EQ(run.states[3]["message"], "门上有个符号“双子座”，确定要打开这扇门吗？");
    EXPECT_EQ(run.states[4]["story"]["event"], -1);  // declined
    EXPECT_EQ(run.states[4]["input"], 1);
    EXPECT_EQ(run.states[4]["place"], place(1, 1, 4, 3));
    EXPECT_EQ(run.states[4]["crossed"], (nlohmann::json{1, 2}));
    expectShot(dir, "world_unlock_sign_door.png");
}

TEST(WorldScenario, TheBigMapWalksToAVisitedRoomOnAnotherFloor) {
    TempDir dir;
    RunResult run = runScenarioFrom("map_walk.txt", dir, [] {
        GameObjects::_door->setState(81, kOpen);  // the walker's side; the far one stays locked
        GameObjects::_map->visit(56);
        GameObjects::_map->visit(55);
    });
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 4u);
    EXPECT_EQ(run.states[0]["map"]["open"], "big");
    EXPECT_EQ(run.states[0]["map"]["floor"], 2);
    EXPECT_EQ(run.states[0]["aim"]["title"], "探索房间");
    EXPECT_EQ(run.states[0]["input"], 0);
    EXPECT_EQ(run.states[1]["map"]["open"], "small");
    EXPECT_EQ(run.states[1]["input"], 3);
    EXPECT_EQ(run.states[1]["walk"], (nlohmann::json{32, 56, 55}));
    EXPECT_EQ(run.states[1]["map"]["autoMove"], 1);
    // The route loses its front as rooms are left behind, so its first entry is the room the
    // walker is in.
    EXPECT_EQ(run.states[2]["walk"], (nlohmann::json{56, 55}));
    EXPECT_EQ(run.states[2]["place"]["room"], 56);
    EXPECT_EQ(run.states[3]["place"], place(1, 55, 1, 1));
    EXPECT_EQ(run.states[3]["walk"], nullptr);
    EXPECT_EQ(run.states[3]["input"], 1);
    EXPECT_EQ(run.states[3]["message"], "已抵达目的地");
    // Door 82 was left alone by the setup, so the walk itself must have opened it.
    EXPECT_EQ(run.states[3]["doors"]["82"], kOpen);
    expectShot(dir, "map_floor1.png");
}

}  // namespace
}  // namespace veskora::testing
