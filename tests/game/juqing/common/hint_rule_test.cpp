#include <gtest/gtest.h>

#include "game/juqing/common/hint_rule.h"

namespace veskora {
namespace {

// Free play in room 44 view 1 with a few recorded hints.
struct HintRule : ::testing::Test {
    std::vector<HintRecord> records = {
        {44, 1, 9, 1, 16},   // puzzle 9 in state 1, in room 44 view 1: passage 16
        {30, 2, 11, 0, 20},  // puzzle 11 holds anywhere
        {24, 1, 3},          // item 24 in state 1
    };
    HintSees sees() {
        HintSees s;
        s.records = &records;
        s.room = 44;
        s.cam = 1;
        return s;
    }
};

TEST_F(HintRule, APuzzle9HintInState1HoldsOnlyWhileThePlateShows40) {
    HintSees s = sees();
    s.puzzle = 9;
    s.puzzleState = 1;
    s.puzzle9Re = 40;
    EXPECT_EQ(hintOffer(s), (HintOffer{true, 16, false}));
    s.puzzle9Re = 39;
    EXPECT_EQ(hintOffer(s), HintOffer{});
    s.puzzle9Re = 40;
    s.cam = 2;  // elsewhere the record is not about this puzzle
    EXPECT_EQ(hintOffer(s), HintOffer{});
}

TEST_F(HintRule, Puzzle11AnywhereOtherPuzzlesInTheirPlaceAndState) {
    HintSees s = sees();
    s.puzzle = 11;
    EXPECT_EQ(hintOffer(s).index, 20);
    s.puzzleState = 1;
    EXPECT_EQ(hintOffer(s), HintOffer{});
    s.puzzle = 9;
    s.puzzleState = 0;
    s.puzzle9Re = 40;
    EXPECT_EQ(hintOffer(s), HintOffer{});
}

TEST_F(HintRule, AnItemHintOnTheClickThatClosedItsInspectView) {
    HintSees s = sees();
    s.closedItem = 24;
    s.closedItemState = 1;
    EXPECT_EQ(hintOffer(s), (HintOffer{true, 3, false}));
    s.input = 0.9;  // closing the inspect view frees the input on the next frame
    EXPECT_EQ(hintOffer(s), (HintOffer{true, 3, false}));
    s.closedItemState = 2;
    EXPECT_EQ(hintOffer(s), HintOffer{});
    s.closedItem = -1;
    EXPECT_EQ(hintOffer(s), HintOffer{});
    // A puzzle record's room and view never pass for an item and its state.
    s.closedItem = 44;
    s.closedItemState = 1;
    EXPECT_EQ(hintOffer(s), HintOffer{});
    s.records = nullptr;  // no hint was ever played
    s.closedItem = 24;
    EXPECT_EQ(hintOffer(s), HintOffer{});
}

TEST_F(HintRule, DoorHelpAtALockedDoorWithCharacter1) {
    HintSees s = sees();
    s.door = 33;
    s.doorState = 0;
    s.closedItem = 24;
    s.closedItemState = 1;
    EXPECT_EQ(hintOffer(s), (HintOffer{true, 3, false}));  // no companion: the item hint holds
    s.companion1 = true;
    EXPECT_EQ(hintOffer(s), (HintOffer{true, -1, false}));
    s.doorState = 1;
    EXPECT_EQ(hintOffer(s).index, 3);
    s.input = 0;
    EXPECT_EQ(hintOffer(s), HintOffer{});
}

TEST_F(HintRule, TheStoryButtonOnlyInFreePlay) {
    HintSees s = sees();
    s.door = 69;
    s.doorState = 0;
    s.event9Started = true;
    EXPECT_TRUE(hintOffer(s).plot);
    s.input = 0.9;
    EXPECT_FALSE(hintOffer(s).plot);
    s.input = 1;
    s.doorState = 1;
    EXPECT_FALSE(hintOffer(s).plot);

    HintSees t = sees();
    t.room = 24;
    t.cam = 5;
    t.event36Passage7 = t.clickOnM39 = t.tutorialLine = true;
    t.puzzle39State = 1;
    EXPECT_TRUE(hintOffer(t).plot);
    t.puzzle39State = 2;
    EXPECT_FALSE(hintOffer(t).plot);
    t.puzzle39State = 1;
    t.tutorialLine = false;
    EXPECT_FALSE(hintOffer(t).plot);
}

}  // namespace
}  // namespace veskora
