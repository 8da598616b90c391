// The tutorial played through the headless runner from the menu to its score screen (support/tutorial_run.h).
#include <gtest/gtest.h>

#include "support/tutorial_run.h"

namespace veskora::testing {
namespace {

// The states are found by their distance from t.shelf, so steps added to the run before the shelf
// do not shift the checks. The books are read from the state before it to the one after it, and
// the bookcase from the next three.
TEST(TutorialScenario, TheBookInTheGapAndTheDifferingBooksPulledOpenDoors61AndMoveTheBookcase) {
    TempDir dir;
    const TutorialRun t = playTutorial(dir);
    ASSERT_EQ(t.run.status, 0) << t.run.err;
    const auto& s = t.run.states;
    // The highest state read below is t.shelf + 4, so there must be more than that many.
    ASSERT_GT(s.size(), t.shelf + 4);
    const nlohmann::json& cyan = s[t.shelf - 1];
    EXPECT_EQ(cyan["message"], "放上了书本。");
    EXPECT_EQ(cyan["puzzles"][39]["zt"], 1);
    const nlohmann::json& solved = s[t.shelf + 1];
    EXPECT_EQ(solved["message"], "答案正确。") << "right after the click that put the shelf right";
    EXPECT_EQ(solved["doors"]["61"], 1);
    EXPECT_EQ(solved["doors"]["62"], 1);
    EXPECT_EQ(solved["movie"]["name"], "Change");
    EXPECT_EQ(s[t.shelf + 2]["message"], "……");
    const nlohmann::json& moved = s[t.shelf + 3];
    EXPECT_EQ(moved["message"], "柜子移开了。");
    EXPECT_EQ(moved["place"]["cam"], 3);
    ASSERT_GE(t.run.prints.size(), 2u);
    // The printed text shows the bookcase at its moved frame, which the message alone does not
    // prove.
    EXPECT_NE(t.run.prints[0].find("m39_bookcase frame=2"), std::string::npos) << t.run.prints[0];
    // The view goes to 3 while the bookcase moves and has to come back to 5 afterwards.
    EXPECT_EQ(s[t.shelf + 4]["place"]["cam"], 5) << "back where the player stood";
    EXPECT_GT(fs::file_size(dir.path / "story_tutorial_bookcase.png"), 2000u);
}

// Plays the tutorial again in a directory of its own, so it does not depend on the test above, and
// follows the states from the shelf on to the score screen.
TEST(TutorialScenario, FromTheMenuByClicksOnlyToTheTutorialsEndingAndTheScoreScreen) {
    TempDir dir;
    const TutorialRun t = playTutorial(dir);
    ASSERT_EQ(t.run.status, 0) << t.run.err;
    const auto& s = t.run.states;
    // An exact count, because s.back() below is taken to be the score screen: it is state t.shelf
    // + 12, right after the ending's cut-scene at t.shelf + 11.
    ASSERT_EQ(s.size(), t.shelf + 13);
    const nlohmann::json& block = s[t.shelf + 5];
    EXPECT_EQ(block["message"], "得到“方块”。");
    const nlohmann::json& socket = s[t.shelf + 6];
    EXPECT_EQ(socket["puzzles"][51]["zt"], 1);
    EXPECT_EQ(socket["doors"]["63"], 1);
    EXPECT_EQ(s[t.shelf + 7]["message"], "得到“日之钥”。");
    EXPECT_EQ(s[t.shelf + 8]["story"]["event"], -1) << "module 3 told the exit is locked";
    const nlohmann::json& opened = s[t.shelf + 9];
    // The open door and the running event are read from one state, which shows that both come from
    // the same click.
    EXPECT_EQ(opened["doors"]["184"], 1);
    EXPECT_EQ(opened["story"]["event"], 37);
    EXPECT_EQ(opened["story"]["passage"], 4) << "started by the click that opened the door";
    EXPECT_EQ(s[t.shelf + 10]["picture"], "白屏");
    const nlohmann::json& ending = s[t.shelf + 11];
    EXPECT_EQ(ending["movie"]["name"], "XinShouXian");
    EXPECT_EQ(ending["movie"]["line"], "“新手线结局”达成！");
    const nlohmann::json& score = s.back();
    EXPECT_EQ(score["title"], 4);
    EXPECT_EQ(score["score"]["grade"], "S");
    // Row 8 is the tutorial's row in the endings table; the run starts with a new profile, so the
    // count is 1.
    EXPECT_EQ(score["profile"]["endingGot"][8], 1);
    EXPECT_GT(fs::file_size(dir.path / "story_tutorial_score.png"), 2000u);
}

}  // namespace
}  // namespace veskora::testing
