#include <gtest/gtest.h>

#include "game/juqing/events/story_steps.h"
#include "game/juqing/line.h"

namespace veskora::testing {
namespace {

using LineOpening = StorySteps;

TEST_F(LineOpening, ThePoolRescueByLineAndPartyAppendsTheSuccessorsAtItsStart) {
    const struct {
        std::vector<int> line;
        bool with7;
        int view, passage;
        std::vector<int> after;
    } rows[] = {
        {{1}, false, 1, 1, {1, 6, 7}}, {{2}, true, 2, 2, {2, 6, 7}}, {{3}, false, 3, 3, {3, 8}},
        {{5}, false, 1, 1, {5, 8}},    {{4}, false, 2, 1, {4, 8}},   {{4}, true, 3, 2, {4, 8}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.line[0]);
        mainGame();
        Line::arr = r.line;
        Plot::setParty(7, r.with7);
        standIn(17, r.view);
        clickAt(kSceneX, kSceneY);
        ASSERT_EQ(Plot::now_plot, 1);
        EXPECT_EQ(event(1).index, r.passage);
        EXPECT_EQ(Line::arr, r.after) << "appended as it starts";
        while (Plot::now_plot == 1 && !Plot::inParty(4)) next();
        EXPECT_TRUE(Plot::inParty(6)) << "4 and 6 join together, at the passage's end";
        toEnd();
        EXPECT_EQ(Plot::now_plot, -1);
        EXPECT_TRUE(Plot::knowsName(4));
        EXPECT_TRUE(Plot::knowsName(6));
        clickAt(kSceneX, kSceneY);
        EXPECT_NE(Plot::now_plot, 1) << "once a game";
    }
}

TEST_F(LineOpening, OnLine4Character6JoinsAloneInTheOuterWalkAndThePoolStaysQuiet) {
    mainGame();
    Line::arr = {4};
    standIn(83, 2);
    clickAt(kSceneX, kSceneY);
    EXPECT_EQ(Plot::now_plot, -1) << "view 3 only";
    standIn(83, 3);
    clickAt(kSceneX, kSceneY);
    ASSERT_EQ(Plot::now_plot, 1);
    EXPECT_EQ(event(1).index, 4);
    toEnd();
    EXPECT_TRUE(Plot::inParty(6));
    EXPECT_FALSE(Plot::inParty(4));
    EXPECT_EQ(Line::arr, (std::vector<int>{4, 8}));
    standIn(17, 1);
    clickAt(kSceneX, kSceneY);
    EXPECT_NE(Plot::now_plot, 1);
}

TEST_F(LineOpening, OnLine4ThePoolFirstPlaysTheRescueAndTheOuterWalkNeverPlays) {
    mainGame();
    Line::arr = {4};
    standIn(17, 1);
    clickAt(kSceneX, kSceneY);
    ASSERT_EQ(event(1).index, 1);
    EXPECT_EQ(Line::arr, (std::vector<int>{4, 8}));
    toEnd();
    standIn(83, 3);
    clickAt(kSceneX, kSceneY);
    EXPECT_EQ(Plot::now_plot, -1);
    // The count is checked as well as now_plot, so passage 4 cannot have started and ended unseen.
    EXPECT_EQ(event(1).doneCount(4), 0);
}

TEST_F(LineOpening, ThePoolOutsideItsFirstThreeViewsOrOffTheLinesFirstNodeNeverStartsIt) {
    mainGame();
    Line::arr = {1};
    for (int view : {4, 5, 6, 7}) {
        standIn(17, view);
        clickAt(kSceneX, kSceneY);
        EXPECT_EQ(Plot::now_plot, -1) << view;
    }
    // Views 1 to 3 are right again here, so only the nodes after 1 can keep the event from
    // starting.
    Line::arr = {1, 6, 7};
    standIn(17, 1);
    clickAt(kSceneX, kSceneY);
    EXPECT_NE(Plot::now_plot, 1);
}

}  // namespace
}  // namespace veskora::testing
