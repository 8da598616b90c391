/*
 * Drives four puzzles from scripts and checks the snapshots, and in two tests the printed clip
 * lines, that come back. The callback given to runScenarioFrom places the player at the puzzle's
 * view; everything after that comes from the script. Screenshots are checked by file size alone,
 * so a change in how a picture looks does not fail here.
 */
#include <gtest/gtest.h>

#include "support/title_harness.h"

namespace veskora::testing {
namespace {

// Comparing the whole object makes a missing or extra key fail as well as a wrong number.
nlohmann::json selection(int selected, int memory, int open) {
    return {{"selected", selected}, {"memory", memory}, {"open", open}};
}

TEST(PuzzleScenario, ACloseUpOpensUnselectedAndIsSelectedByTheClicksWhileOpen) {
    TempDir dir;
    RunResult run = runScenarioFrom("puzzle_closeup.txt", dir, [] { moveTo(18, 1, 1); });
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 5u);
    EXPECT_EQ(run.states[0]["puzzle"], selection(-1, -1, -1));
    EXPECT_EQ(run.states[0]["puzzles"].size(), 63u);
    EXPECT_EQ(run.states[0]["puzzles"][34], (nlohmann::json{{"zt", 0}, {"re", nullptr}, {"re_arr", {0, 0}}}));

    EXPECT_EQ(run.states[1]["input"], 4);
    EXPECT_EQ(run.states[1]["puzzle"], selection(-1, -1, 34));
    EXPECT_EQ(run.states[2]["puzzle"], selection(34, -1, 34));
    // Puzzle 34 is the CloseUpTest case whose closing click leaves Input::FreeNextFrame, seen here
    // as 0.9. The selection survives the closing, but the memory stays at -1 until the input is
    // back at 1.
    EXPECT_EQ(run.states[3]["input"], 0.9);
    EXPECT_EQ(run.states[3]["puzzle"], selection(34, -1, -1));
    EXPECT_EQ(run.states[4]["input"], 1);
    EXPECT_EQ(run.states[4]["puzzle"], selection(34, 0, -1)) << "free play again: the memory starts afresh";
    EXPECT_GT(fs::file_size(dir.path / "puzzle_closeup_open.png"), 2000u);
    EXPECT_GT(fs::file_size(dir.path / "puzzle_closeup_closed.png"), 2000u);
}

TEST(PuzzleScenario, TheFourCornersOfTheNineKeyPadAreItsFirstPattern) {
    TempDir dir;
    RunResult run = runScenarioFrom("puzzle_nine_keys.txt", dir, [] { moveTo(54, 3, 2); });
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 2u);
    EXPECT_EQ(run.states[0]["puzzles"][3]["zt"], 0) << "marks alone settle nothing";
    EXPECT_EQ(run.states[1]["puzzles"][3]["zt"], 1);
    // The text is searched in the whole serialized snapshot, so it counts under whichever key it
    // appears; dump() leaves UTF-8 unescaped by default.
    EXPECT_NE(run.states[1].dump().find("已解开。"), std::string::npos);
}

TEST(PuzzleScenario, PaintingsOneAndThreeOpenCabinetFourAndNoOther) {
    TempDir dir;
    RunResult run = runScenarioFrom("puzzle_butterflies.txt", dir, [] { moveTo(20, 1, 2); });
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 2u);
    EXPECT_EQ(run.states[0]["puzzles"][11]["re"], 4);
    EXPECT_EQ(run.states[1]["place"]["room"], 19);
    EXPECT_EQ(run.states[1]["message"], "锁住了。");
    ASSERT_EQ(run.prints.size(), 1u);
    // The space after the number is part of the pattern, so a frame such as 20 cannot pass for
    // frame 2.
    EXPECT_NE(run.prints[0].find(".c4 frame=2 "), std::string::npos) << run.prints[0];
    EXPECT_GT(fs::file_size(dir.path / "puzzle_butterflies_cabinet.png"), 2000u);
}

TEST(PuzzleScenario, ASeatSeenCloseShowsItsDigit) {
    TempDir dir;
    RunResult run = runScenarioFrom("puzzle_seat.txt", dir, [] { moveTo(44, 3, 3); });
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 2u);
    EXPECT_EQ(run.states[0]["place"]["cam"], 6);
    const nlohmann::json& chair = run.states[0]["puzzles"][9];
    EXPECT_EQ(chair["re"], 7);
    // The digit is read from the run and not fixed in the test. Index 7 is the value just checked
    // in re, so the printed frame must agree with that one entry whatever digit it holds.
    const int digit = chair["re_arr"][0][7];
    ASSERT_EQ(run.prints.size(), 1u);
    EXPECT_NE(run.prints[0].find(".t_m9 frame=" + std::to_string(digit) + " "), std::string::npos) << run.prints[0];
    EXPECT_EQ(run.states[1]["place"]["cam"], 4) << "back to the rows";
}

}  // namespace
}  // namespace veskora::testing
