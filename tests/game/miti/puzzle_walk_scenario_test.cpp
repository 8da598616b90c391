/*
 * Walks through whole puzzles from a prepared start to their solved state, using scripts and
 * snapshots. Each callback goes to the puzzle's view, hands over what is needed, and in several
 * tests fixes values that would otherwise vary, so that the script's clicks stay valid. Most tests
 * also check a snapshot just before the solution, to show that the puzzle does not settle too
 * early.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/item/item.h"
#include "game/miti/miti.h"
#include "game/world/door.h"
#include "game/world/room_table.h"
#include "support/title_harness.h"

namespace veskora::testing {
namespace {

// Takes the floor from the room table, so a test cannot pair a room with the wrong floor. The room
// must exist there, as the result is dereferenced without a check.
void goTo(int room, int view) { moveTo(room, roomInfo(room)->floor, view); }

TEST(PuzzleWalk, TheKeyRackIsMatchedByItsLamps) {
    TempDir dir;
    RunResult run = runScenarioFrom("puzzle_key_rack.txt", dir, [] {
        // The rack as a first sight may deal it (so the script below stays the same whatever the
        // other puzzles draw before it): slot 0 right, three keys wrong, two slots empty.
        miti(21)->re_arr = rt::Value::Array{rt::Value::Array{33, 0, 36, 35, 34, 0}, rt::Value::Array{33, 34, 35, 38, 37, 36}};
        goTo(35, 5);
        // The rack wants 33 to 38 and was dealt only 33 to 36, so these two keys have to come from
        // the player. The first snapshot keeps just 33, the one key already in its slot.
        item(37)->gt();
        item(38)->gt();
    });
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 3u);
    EXPECT_EQ(run.states[0]["puzzles"][21]["re_arr"][0], (nlohmann::json{33, 0, 0, 0, 0, 0})) << "the unlit keys came out";
    EXPECT_EQ(run.states[1]["movie"]["name"], "Change");
    const nlohmann::json& done = run.states[2];
    EXPECT_EQ(done["puzzles"][21]["zt"], 1);
    // Compares the rack with its own target row, so the solution is not written out a second time.
    EXPECT_EQ(done["puzzles"][21]["re_arr"][0], done["puzzles"][21]["re_arr"][1]);
    EXPECT_EQ(done["place"]["room"], 35);
    EXPECT_EQ(done["input"], 1);
}

TEST(PuzzleWalk, ThePoolIsDrainedAndFilledAgainWithTheGreenWheel) {
    TempDir dir;
    RunResult run = runScenarioFrom("puzzle_pool_wheels.txt", dir, [] {
        goTo(17, 7);
        miti(58)->re = 0;
        item(75)->gt();
    });
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 3u);
    EXPECT_EQ(run.states[0]["message"], "无法转动，型号不匹配。");
    EXPECT_EQ(run.states[0]["puzzles"][28]["zt"], 0);
    EXPECT_EQ(run.states[1]["puzzles"][28]["zt"], 1);
    // The wheel that turned is recorded as 75, the item handed over above. The first snapshot
    // shows the refusal for a wrong type, with the pool unchanged.
    EXPECT_EQ(run.states[1]["puzzles"][28]["re"], 75);
    EXPECT_EQ(run.states[1]["doors"]["201"], 20) << "the hand-wheel door's side is no water door";
    EXPECT_EQ(run.states[2]["puzzles"][28]["zt"], 0);
    EXPECT_EQ(run.states[2]["input"], 1);
}

TEST(PuzzleWalk, TheBlackboardTakesTheFigureOfTheEraserRoom) {
    TempDir dir;
    RunResult run = runScenarioFrom("puzzle_blackboard.txt", dir, [] {
        goTo(30, 4);
        // Sets the item's flag directly instead of calling gt() as the other tests do.
        item(30)->get = 1;
    });
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 2u);
    EXPECT_EQ(run.states[0]["puzzles"][16]["zt"], 0) << "one cell still drawn";
    EXPECT_EQ(run.states[1]["puzzles"][16]["zt"], 1);
    EXPECT_EQ(run.states[1]["message"], "答案正确。");
    EXPECT_EQ(run.states[1]["doors"]["237"], 1);
}

TEST(PuzzleWalk, TheReagentsArePouredInTheOrderTheContainerShows) {
    TempDir dir;
    RunResult run = runScenarioFrom("puzzle_reagents.txt", dir, [] {
        goTo(46, 4);
        // The two targets are read from the puzzle after arriving and not assumed, so the test
        // holds for whatever was drawn.
        const rt::Value& targets = miti(10)->re_arr[0];
        const int first = targets[size_t(0)].asInt(), second = targets[size_t(1)].asInt();
        // Items 17 and 21 both get the second target and 18 the first. That leaves one to spare
        // for a pour out of turn, which has no effect, before the right order is followed. All
        // three end at 0, the wasted one included.
        for (auto [id, state] : {std::pair{17, second}, {18, first}, {21, second}}) {
            item(id)->gt();
            item(id)->zt = state;
        }
    });
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 2u);
    EXPECT_EQ(run.states[0]["message"], "将试剂倒入容器，但没有效果。");
    EXPECT_EQ(run.states[0]["puzzles"][10]["zt"], 0);
    EXPECT_EQ(run.states[1]["puzzles"][10]["zt"], 2);
    EXPECT_EQ(run.states[1]["input"], 1);
    for (int id : {17, 18, 21}) EXPECT_EQ(run.states[1]["items"][id]["zt"], 0) << id;
}

TEST(PuzzleWalk, TheTilePathIsCrossedOutAndBackOnTheCluesTiles) {
    TempDir dir;
    RunResult run = runScenarioFrom("puzzle_tile_path.txt", dir, [] {
        miti(43)->re_arr = rt::Value::Array{1, 5, 6, 10, 12, 15};  // one safe tile a row, as drawn at the start
        goTo(8, 3);
    });
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 2u);
    // Crossing once sets re but leaves zt at 0; only the way back brings it to 1.
    EXPECT_EQ(run.states[0]["puzzles"][43]["re"], true) << "the far side reached";
    EXPECT_EQ(run.states[0]["puzzles"][43]["zt"], 0);
    EXPECT_EQ(run.states[1]["puzzles"][43]["zt"], 1);
}

TEST(PuzzleWalk, TheHexagramTakesTheWhiteBlockAndTheKeysAndLowersTheLadder) {
    TempDir dir;
    RunResult run = runScenarioFrom("puzzle_hexagram.txt", dir, [] {
        goTo(7, 3);
        // Items 33 to 38 are the six keys, which fill re_arr as 1 to 6, and 51 is the remaining
        // piece. Everything is placed by the first snapshot, yet the puzzle settles only in the
        // second, with the player in room 90.
        for (int id : {33, 34, 35, 36, 37, 38, 51}) item(id)->gt();
        gameDoors()->letter[7].active = 1;
    });
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 2u);
    EXPECT_EQ(run.states[0]["puzzles"][49]["re"], 2) << "the base woke";
    EXPECT_EQ(run.states[0]["puzzles"][49]["re_arr"], (nlohmann::json{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(run.states[0]["puzzles"][49]["zt"], 0) << "not on the placing click";
    EXPECT_EQ(run.states[1]["puzzles"][49]["zt"], 1);
    EXPECT_EQ(run.states[1]["place"]["room"], 90);
}

TEST(PuzzleWalk, TheGlowingPiecesAreDraggedOntoTheirMarksInTheDark) {
    TempDir dir;
    RunResult run = runScenarioFrom("puzzle_dark_dorm.txt", dir, [] {
        // Set before entering the room, so that the view is already built with this value.
        miti(32)->re = 0;
        goTo(68, 3);
    });
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 1u);
    EXPECT_EQ(run.states[0]["puzzles"][32]["zt"], 1) << "every piece on a mark";
    EXPECT_EQ(run.states[0]["input"], 1);
}

}  // namespace
}  // namespace veskora::testing
