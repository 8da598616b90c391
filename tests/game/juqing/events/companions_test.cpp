/*
 * Plays the story events that rooms, story line and party set off together. A test sets Line::arr
 * and the party, clicks in a room and view with clickIn, which gives the number of the event
 * started or -1, and then checks the passage, the party, the line or the view left behind. A
 * started event is played out before the next click that should start another, and the tables
 * begin a new game for each row.
 */
#include <gtest/gtest.h>

#include "game/juqing/common/get_tips.h"
#include "game/juqing/events/story_steps.h"
#include "game/juqing/line.h"
#include "runtime/clip.h"

namespace veskora::testing {
namespace {

class Companions : public StorySteps {
protected:
    // Also called by hand between table rows, so that passages done and companions gained in one
    // row do not decide the next.
    void SetUp() override { mainGame(); }
    // The passages the running event plays, in order, to its end.
    std::vector<int> passagesPlayed() {
        // An event must be running, since its number is used to look up the plot; callers assert
        // that first. A passage takes several steps, so its index is noted only when it changes.
        std::vector<int> played;
        const int id = Plot::now_plot;
        while (Plot::now_plot == id) {
            const int p = plot(id)->index;
            if (played.empty() || played.back() != p) played.push_back(p);
            next();
        }
        rt().runFrames(1);
        return played;
    }
};

// Both events are due in room 47, and the lift remark wins the first click. It is then spent for
// the other lift halls too, as room 9 shows.
TEST_F(Companions, InTheThirdFloorsLiftHallTheLiftRemarkComesFirstThenTheScream) {
    Line::arr = {1, 6, 7};
    EXPECT_EQ(clickIn(47, 1), 6);
    toEnd();
    EXPECT_EQ(clickIn(47, 1), 42);
    toEnd();
    EXPECT_EQ(clickIn(47, 1), -1);
    EXPECT_EQ(clickIn(9, 1), -1) << "the lift remark once a game";
}

TEST_F(Companions, TheScreamOnlyOnLines1And2) {
    // With the lift remark already done, -1 can only mean that the scream did not play; otherwise
    // event 6 would answer the click.
    plot(6)->done[1] = 1;
    Line::arr = {3, 8};
    EXPECT_EQ(clickIn(47, 1), -1);
}

TEST_F(Companions, TheLiftRemarksFollowThePartyAndEndInView3) {
    // Passage 1 comes in every row; character 4 adds passage 2 and character 7 adds passage 3.
    // With neither in the party the view stays at 1.
    const struct {
        std::vector<int> party;
        std::vector<int> passages;
        int view;
    } rows[] = {{{}, {1}, 1}, {{4}, {1, 2}, 3}, {{7}, {1, 3}, 3}, {{4, 7}, {1, 2, 3}, 3}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.passages.size());
        SetUp();
        for (int c : r.party) Plot::setParty(c, true);
        ASSERT_EQ(clickIn(28, 1), 6);
        EXPECT_EQ(passagesPlayed(), r.passages);
        EXPECT_EQ(Room::cam, r.view);
    }
}

TEST_F(Companions, BelowGroundTheLiftRemarksStayInTheViewShown) {
    party({4, 7});
    ASSERT_EQ(clickIn(75, 2), 6);
    EXPECT_EQ(passagesPlayed(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Room::cam, 2) << "the lift halls below ground have no view 3";
}

TEST_F(Companions, TheFirstMensToiletOnceOnAnyLine) {
    Line::arr = {4, 8};
    EXPECT_EQ(clickIn(33, 1), 8);
    toEnd();
    EXPECT_EQ(clickIn(52, 1), -1);
}

TEST_F(Companions, Character7JoinsInClassroom24ByTheParty) {
    const struct {
        // Passage 2 needs both 4 and 6 in the party: with 4 alone it is passage 1 again.
        std::vector<int> line, party;
        int passage;
    } rows[] = {{{1}, {}, 1}, {{2, 6, 7}, {4, 6}, 2}, {{1, 6, 7}, {4}, 1}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.passage);
        SetUp();
        Line::arr = r.line;
        for (int c : r.party) Plot::setParty(c, true);
        ASSERT_EQ(clickIn(26, 1), 2);
        EXPECT_EQ(event(2).index, r.passage);
        toEnd();
        EXPECT_TRUE(Plot::inParty(7));
        EXPECT_TRUE(Plot::knowsName(7));
        // Joining here adds no node to the line, unlike the meeting in the back corridor.
        EXPECT_EQ(Line::arr, r.line);
        EXPECT_EQ(clickIn(26, 1), -1);
    }
    SetUp();
    Line::arr = {3, 8};
    EXPECT_EQ(clickIn(26, 1), -1) << "never on lines 3 to 5";
}

TEST_F(Companions, TheKeypadDigitsOnlyAfterTheEarthquakeOfLines3To5) {
    const struct {
        std::vector<int> line;
        bool plays;
    } rows[] = {{{5, 8, 9}, true}, {{4, 8, 10}, true}, {{3, 8, 23}, true},
                {{4, 8}, false},   {{3, 8}, false},    {{1, 6, 7, 9}, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.line.size());
        SetUp();
        Line::arr = r.line;
        EXPECT_EQ(clickIn(55, 1), -1) << "view 2 only";
        EXPECT_EQ(clickIn(55, 2), r.plays ? 4 : -1);
        // Read right after the click, before the event is played out: the passage counts as done
        // from its start.
        EXPECT_EQ(event(4).doneCount(1), r.plays ? 1 : 0) << "puzzle 60 takes its code from the start";
    }
}

// Room 28 is the second floor's lift hall; its window looks into classroom 2-4.
TEST_F(Companions, TheWindowSceneReturnsToView1AndReplaysOnlyFromTheStoryHintButton) {
    Line::arr = {1, 6, 7};
    plot(6)->done[1] = 1;
    EXPECT_EQ(clickIn(28, 2), -1);
    ASSERT_EQ(clickIn(28, 1), 9);
    EXPECT_EQ(event(9).index, 1);
    EXPECT_EQ(event(9).info, "第一次遇见雪儿");
    toEnd();
    EXPECT_EQ(Room::cam, 1);
    EXPECT_EQ(clickIn(28, 1), -1);
    // The scene no longer starts from the room, but the locked door still offers it. The click
    // lands just inside the corner of that offer.
    clickOnView("d69");
    ASSERT_TRUE(GetTips::plotTips) << "offered at the locked door 69";
    clickAt(GetTips::kPlotX + 5, GetTips::kPlotY + 5);
    ASSERT_EQ(Plot::now_plot, 9);
    EXPECT_EQ(event(9).index, 1);
    EXPECT_EQ(dialogue(), "情节回放");
    toEnd();

    party({4, 6});
    EXPECT_EQ(clickIn(28, 1), 9);
    EXPECT_EQ(event(9).index, 2) << "with 4 and 6 the first time by itself";
    toEnd();
    EXPECT_EQ(clickIn(28, 1), -1);
    // Without 4 the party would suit passage 1 again, so the missing offer comes from passage 2
    // having played.
    Plot::setParty(4, false);
    clickOnView("d69");
    clickAt(GetTips::kPlotX + 5, GetTips::kPlotY + 5);
    EXPECT_EQ(Plot::now_plot, -1) << "module 1 is no longer offered once module 2 has played";
}

TEST_F(Companions, WithCharacter7InThePartyTheWindowSceneIsNeverTheSecond) {
    Line::arr = {1, 6, 7};
    plot(6)->done[1] = 1;
    // Characters 4 and 6 alone would bring passage 2; 7 beside them keeps it at passage 1, also in
    // the replay.
    party({4, 6, 7});
    ASSERT_EQ(clickIn(28, 1), 9);
    EXPECT_EQ(event(9).index, 1);
    toEnd();
    clickOnView("d69");
    clickAt(GetTips::kPlotX + 5, GetTips::kPlotY + 5);
    ASSERT_EQ(Plot::now_plot, 9);
    EXPECT_EQ(event(9).index, 1);
}

TEST_F(Companions, TheWindowSceneEndsWithNode9) {
    // The same set-up as the window scene above plus node 9, so that node alone accounts for the
    // silence.
    Line::arr = {1, 6, 7, 9};
    plot(6)->done[1] = 1;
    EXPECT_EQ(clickIn(28, 1), -1);
}

TEST_F(Companions, Character7FoundAgainInTheBackCorridorAppendsNode18AndJoins) {
    Line::arr = {1, 6, 7, 9, 12, 13, 14, 17};
    party({4, 6});
    ASSERT_EQ(clickIn(71, 1), 17);
    // The node is already there while the event still runs; the party and the view are checked
    // after its end.
    EXPECT_EQ(Line::last(), 18);
    toEnd();
    EXPECT_TRUE(Plot::inParty(7));
    EXPECT_EQ(Room::cam, 2);
    EXPECT_EQ(clickIn(71, 1), -1);
}

}  // namespace
}  // namespace veskora::testing
