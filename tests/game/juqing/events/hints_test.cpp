/*
 * Checks how a click on a puzzle or in a scene leads to a hint, and what remains of it afterwards.
 * A click selects a puzzle in Miti::now_miti; with the right companion in the party, event 7 plays
 * the fitting passage or GetTips offers it behind a button, and a HintRecord is stored in
 * hintEvent()->arr. These are shared globals, so party and place have to be set before the clicks.
 * The tutorial tests drive event 36 in the same way, up to its replay from the story hint button.
 */
#include <gtest/gtest.h>

#include "game/common/game_state.h"
#include "game/item/item.h"
#include "game/juqing/common/get_tips.h"
#include "game/juqing/common/tips_box.h"
#include "game/juqing/events/_7_MitiPlot.h"
#include "game/juqing/events/story_fixture.h"
#include "game/miti/miti.h"
#include "game/world/door.h"

namespace veskora::testing {
namespace {

// Character 4 joins in the setup; tests of other companions' hints add theirs, and one takes 4 out
// again.
class PuzzleHints : public StoryGame {
protected:
    void SetUp() override {
        mainGame();
        Plot::setParty(4, true);
    }
    // A click on the puzzle hint button the click before left.
    void clickHintButton() {
        ASSERT_TRUE(GetTips::mitiTips);
        clickAt(GetTips::kMitiX + 5, GetTips::kMitiY + 5);
    }
};

TEST_F(PuzzleHints, AHintPlaysOnTheClickThatSelectsItsPuzzleThenOnlyFromTheButton) {
    moveTo(20, 2, 3);
    viewClip("m12");
    clickOnView("m12");
    EXPECT_EQ(Miti::now_miti, 12);
    EXPECT_EQ(Plot::now_plot, 7) << "in the second pass of the selecting click";
    EXPECT_EQ(event(7).index, 1);
    // A record holds room, view, puzzle, a 0 and the passage: here room 20, view 3, puzzle 12 and
    // passage 1. The floor is not part of it.
    EXPECT_EQ(hintEvent()->arr, (std::vector<HintRecord>{{20, 3, 12, 0, 1}}));
    finish();

    clickOnView("m12");
    EXPECT_EQ(Plot::now_plot, -1) << "played once";
    EXPECT_EQ(GetTips::index, 1) << "the hint button offers it";
    clickHintButton();
    EXPECT_EQ(Plot::now_plot, 7);
    EXPECT_EQ(event(7).index, 1);
    EXPECT_EQ(dialogue(), "情节回放");
    EXPECT_EQ(screen("jq.rec").alpha, 1);
    EXPECT_EQ(hintEvent()->arr.size(), 1u) << "a replay records nothing";
}

TEST_F(PuzzleHints, WithoutItsCompanionAHintIsNeitherGivenNorRecorded) {
    Plot::setParty(4, false);
    moveTo(20, 2, 3);
    viewClip("m12");
    clickOnView("m12");
    EXPECT_EQ(Plot::now_plot, -1);
    EXPECT_TRUE(hintEvent()->arr.empty());
}

TEST_F(PuzzleHints, TheGridHintHandsOverTheNoteWhileItWasNotFound) {
    moveTo(41, 3, 1);
    // Puzzle 24 is selected directly, so that the plain scene click below is enough to start its
    // hint.
    Miti::now_miti = 24;
    clickAt(kSceneX, kSceneY);
    ASSERT_EQ(event(7).index, 3);
    settle();
    // Passage 3 takes seven steps after settling: six for its lines and one more to pass into
    // passage 4.
    for (int line = 0; line < 6; ++line) step();
    step();
    EXPECT_EQ(event(7).index, 4);
    EXPECT_EQ(event(7).done[4], 1);
}

TEST_F(PuzzleHints, TheGridHintEndsWithoutTheNoteOnceTheNoteWasFound) {
    item(41)->get = 1;
    moveTo(41, 3, 1);
    Miti::now_miti = 24;
    clickAt(kSceneX, kSceneY);
    ASSERT_EQ(event(7).index, 3);
    finish();
    EXPECT_EQ(Plot::now_plot, -1);
    EXPECT_EQ(event(7).done[4], 0);
}

TEST_F(PuzzleHints, TheWallHintIsRecordedOnEveryClickUntilItPlaysAndPlaysOnlyFromTheButton) {
    Plot::setParty(1, true);
    gameDoors()->letter[1].active = 1;
    moveTo(29, 1, 1);
    viewClip("m7");
    size_t records = 0;
    for (int click = 0; click < 3; ++click) {
        clickOnView("m7");
        EXPECT_EQ(Plot::now_plot, -1);
        // Asks for growth, not for exactly one more, so a click that leaves several equal records
        // passes too.
        EXPECT_GT(hintEvent()->arr.size(), records) << click;
        records = hintEvent()->arr.size();
    }
    for (const HintRecord& r : hintEvent()->arr) EXPECT_EQ(r, (HintRecord{29, 1, 7, 0, 23}));
    EXPECT_EQ(GetTips::index, 23);
    clickHintButton();
    EXPECT_EQ(event(7).index, 23);
    EXPECT_EQ(dialogue(), "") << "its first play is no replay";
    finish();
    // Read again after the play, so that the next click is measured against the final count.
    records = hintEvent()->arr.size();
    clickOnView("m7");
    EXPECT_EQ(hintEvent()->arr.size(), records) << "played: no further record";
}

TEST_F(PuzzleHints, TheTrapRuleHintPlaysOnTheClickThatOpensItsClue) {
    Plot::setParty(6, true);
    moveTo(31, 2, 6);
    clickOnView("t_m52");  // beside its button: the clue is selected but stays closed
    EXPECT_EQ(Miti::now_miti, 52);
    EXPECT_EQ(Plot::now_plot, -1);
    clickOnView("b_t_m52");
    EXPECT_EQ(Plot::now_plot, 7);
    EXPECT_EQ(event(7).index, 7);
    EXPECT_EQ(hintEvent()->arr, (std::vector<HintRecord>{{31, 6, 52, 0, 7}}));
}

TEST_F(PuzzleHints, TheRecordsGoWithTheSlotRecordAtEntrySevenOfItsHintTable) {
    // The second record leaves out its last fields, so the round trip covers the short form too.
    hintEvent()->arr = {{20, 3, 12, 0, 1}, {68, 1, 6}};
    const rt::Value record = GameState::save();
    EXPECT_EQ(record["plot_arr"].size(), 8u);
    EXPECT_TRUE(record["plot_arr"][0].isAbsent());
    // Emptied first, so that the records compared below can come only from the loaded slot.
    hintEvent()->arr.clear();
    GameState::load(record);
    EXPECT_EQ(hintEvent()->arr, (std::vector<HintRecord>{{20, 3, 12, 0, 1}, {68, 1, 6}}));
}

using TutorialGuide = StoryGame;

TEST_F(TutorialGuide, TheFloorOfTheFirstClassroomOpensThePickUpTip) {
    tutorial();
    moveTo(32, 2, 2);
    clickAt(kBlankX, kBlankY);
    EXPECT_EQ(Plot::now_plot, 36);
    settle();
    step();
    step();
    ASSERT_EQ(TipsBox::mc_arr.size(), 1u);
    EXPECT_EQ(TipsBox::mc_arr[0]->state(), 9);
    EXPECT_EQ(message(), "拾取场景中的物品。");
}

TEST_F(TutorialGuide, TheGreenBooksFollowTheCyanOnesAndReplayFromTheStoryHintButton) {
    tutorial();
    moveTo(24, 2, 5);
    clickAt(kBlankX, kBlankY);
    EXPECT_EQ(Plot::now_plot, -1) << "the cyan books come first";
    moveTo(24, 2, 4);
    clickAt(kBlankX, kBlankY);
    EXPECT_EQ(event(36).index, 6);
    finish();
    moveTo(24, 2, 5);
    clickAt(kBlankX, kBlankY);
    EXPECT_EQ(event(36).index, 7);
    finish();
    viewClip("m39");
    clickOnView("m39");  // the books, while they are still unsolved
    ASSERT_TRUE(GetTips::plotTips);
    clickAt(GetTips::kPlotX + 5, GetTips::kPlotY + 5);
    EXPECT_EQ(event(36).index, 7);
    // done goes up with a replay as well: 1 from the play above, 2 as soon as the replay opens,
    // before it is finished.
    EXPECT_EQ(event(36).done[7], 2);
    EXPECT_EQ(dialogue(), "情节回放");
}

}  // namespace
}  // namespace veskora::testing
