/*
 * Runs scripted play through the game and checks the JSON snapshots collected in run.states. The
 * first and last tests start through runScenarioFrom, whose callback can prepare the world before
 * the script's clicks, while the options test runs its script with no such callback. Exit status
 * and snapshot count are asserted first, because the lines after them index into the snapshots.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "game/item/item.h"
#include "support/title_harness.h"

namespace veskora::testing {
namespace {

TEST(LockScenario, TheTutorialsFirstPuzzleClickMovesTheWallSilently) {
    TempDir dir;
    RunResult run = runScenarioFrom("tutorial_wall.txt", dir, [] {});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 3u);
    EXPECT_EQ(run.states[0]["wall"], false);
    EXPECT_EQ(run.states[1]["wall"], true);
    EXPECT_EQ(run.states[1]["input"], 1) << "no cut-scene takes the input";
    EXPECT_EQ(run.states[2]["input"], 1);
    EXPECT_EQ(run.states[1]["puzzles"][30]["zt"], 2);
    // The order matters: entry k of re_arr is compared with the earlier state of sides[k], so
    // entry 0 belongs to side 3 and entry 8 to side 239. Those two sides then read 6 and 1, the
    // values at positions 0 and 8 of the moved states in the MoveWall tests.
    const int sides[] = {3, 4, 9, 10, 11, 12, 191, 192, 239, 240};
    for (size_t k = 0; k < std::size(sides); ++k)
        EXPECT_EQ(run.states[1]["puzzles"][30]["re_arr"][k], run.states[0]["doors"][std::to_string(sides[k])])
            << "side " << sides[k] << "'s state from before the move is kept";
    EXPECT_EQ(run.states[1]["doors"]["3"], 6);
    EXPECT_EQ(run.states[1]["doors"]["239"], 1);
}

TEST(LockScenario, ClosingTheOptionsOverTheTutorialsRoomLeavesTheWallAsItStands) {
    TempDir dir;
    RunResult run = runScript(scenario("tutorial_options.txt"), dir);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 2u);
    EXPECT_EQ(run.states[0]["puzzles"][30]["zt"], 0) << "the click that ended the wake-up fell beside the wall";
    EXPECT_EQ(run.states[1]["story"]["event"], -1);
    EXPECT_EQ(run.states[1]["input"], 1);
    EXPECT_EQ(run.states[1]["puzzles"][30]["zt"], 0);
    EXPECT_EQ(run.states[1]["doors"]["3"], 0);
}

TEST(LockScenario, Block45InItsSocketOpensDoors63And64) {
    TempDir dir;
    RunResult run = runScenarioFrom("block_socket.txt", dir, [] {
        moveTo(23, 2, 1);
        item(45)->gt();
    });
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 1u);
    const nlohmann::json& s = run.states[0];
    EXPECT_EQ(s["doors"]["63"], 1);
    EXPECT_EQ(s["doors"]["64"], 1);
    EXPECT_EQ(s["puzzles"][51]["zt"], 1);
    EXPECT_EQ(s["input"], 1);
    // With input at 1 and no puzzle open, the doors were released without a close-up being left on
    // the screen.
    EXPECT_EQ(s["puzzle"]["open"], -1);
    EXPECT_EQ(s["message"], "门锁解除。");
}

}  // namespace
}  // namespace veskora::testing
