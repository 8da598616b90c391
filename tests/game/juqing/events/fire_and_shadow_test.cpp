// The fire in the control room of floor -1 and the shadow at the window of floor 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/common/catalogue.h"
#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/juqing/events/story_road.h"
#include "game/juqing/line.h"
#include "game/juqing/story_tables.h"
#include "game/sl/sl.h"
#include "game/world/door.h"
#include "game/world/room.h"

namespace veskora::testing {
namespace {

// Door sides that the fire scenes are expected to leave in state kHotHandle. Side 154 is kept
// apart, because the scenes differ in whether they block it.
constexpr int kHotSides[] = {145, 146, 147, 148};

class FireAndShadow : public StoryRoad {
protected:
    static bool allHot() {
        for (int side : kHotSides)
            if (gameDoors()->state(side) != kHotHandle) return false;
        return true;
    }
    // The ending the game closed with, counted once more in the profile than `before`.
    static void expectEnding(const char* name, int before) {
        EXPECT_FALSE(Main::begin) << "the game ends";
        // Fatal, because a negative index cast to size_t below would read far past the end of
        // Line::ending. The assert leaves this helper only; the calling test carries on.
        ASSERT_GE(Line::endingIndex(), 0);
        EXPECT_EQ(Line::ending[size_t(Line::endingIndex())].name, name);
        EXPECT_EQ(SL::profile()["endingGot"][Line::endingIndex()].asInt(), before + 1);
    }
    // Finds the first ending row with this node and reads its tally. With no such row the result
    // is -1, so expectEnding would then ask for a tally of 0 and fail for an ending that was
    // counted.
    static int endingCount(int node) {
        for (size_t row = 0; row < Line::ending.size(); ++row)
            if (Line::ending[row].node == node) return SL::profile()["endingGot"][row].asInt();
        return -1;
    }
};

TEST_F(FireAndShadow, TheControlRoomPlaysTheSceneOfTheLineAndAppendsAtOnce) {
    const struct {
        std::vector<int> path, party;
        int passage, appended;
    } rows[] = {
        {{1, 6, 7, 9, 12, 13, 14, 17, 18}, {1, 4, 6, 7}, 1, 20},
        {{2, 6, 7, 9, 12, 13, 14, 17, 18}, {1, 4, 6, 7}, 1, 20},
        {{3, 8, 23, 16, 19}, {1, 4, 6}, 2, 20},
        {{4, 8, 10, 11, 16, 19}, {1, 6}, 4, 27},
        {{5, 8, 9, 15, 16, 19}, {1, 4, 6}, 6, 20},
        {{5, 8, 9, 25, 19}, {1, 4, 6}, 6, 20},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.path.front() * 10 + r.passage);
        at(r.path, r.party, 72, -1, 2);
        click();
        ASSERT_EQ(Plot::now_plot, 18);
        EXPECT_EQ(event(18).index, r.passage);
        // Checked without finish(): the single new node must be there from the click on, not from
        // the end of the scene.
        EXPECT_EQ(Line::arr.size(), r.path.size() + 1);
        EXPECT_EQ(Line::arr.back(), r.appended);
    }
}

TEST_F(FireAndShadow, TheControlRoomIsQuietOffTheLineAndTheCorridorSpeaksOnceWithCharacter8) {
    at({5, 8, 9, 50, 52}, {1, 8}, 72, -1, 1);
    click();
    EXPECT_EQ(Plot::now_plot, -1) << "character 8's route calls for no fire";
    moveTo(73, -1, 1);
    click();
    ASSERT_EQ(Plot::now_plot, 18);
    EXPECT_EQ(event(18).index, 5);
    finish();
    EXPECT_EQ(Line::arr, (std::vector<int>{5, 8, 9, 50, 52}));
    EXPECT_EQ(Room::cam, 2);
    EXPECT_TRUE(allHot());
    EXPECT_EQ(gameDoors()->state(154), kBlocked);
    click();
    EXPECT_EQ(Plot::now_plot, -1) << "once";

    at({5, 8, 9, 50, 52}, {1, 4}, 73, -1, 1);
    click();
    EXPECT_EQ(Plot::now_plot, -1) << "not without character 8";
}

TEST_F(FireAndShadow, OnLines1And2Characters6And7StayInTheFireAndTheHandlesStayHot) {
    at({1, 6, 7, 9, 12, 13, 14, 17, 18}, {1, 4, 6, 7}, 72, -1, 2);
    click();
    ASSERT_EQ(Plot::now_plot, 18);
    finish();
    EXPECT_EQ(party(), (std::vector<int>{1, 4}));
    EXPECT_TRUE(inBar(72)) << "the silver coin";
    EXPECT_EQ(Room::room, 71);
    EXPECT_EQ(Room::cam, 2);
    EXPECT_TRUE(allHot());
    EXPECT_NE(gameDoors()->state(154), kBlocked);
    clickOnView("d147");
    EXPECT_EQ(message(), "滚烫的门把手……");
    EXPECT_EQ(Room::room, 71) << "the hot door does not open";
    EXPECT_EQ(gameDoors()->state(147), kHotHandle);
}

TEST_F(FireAndShadow, TheSilverCoinPickedUpFromTheControlRoomsFloorIsNotGivenAgain) {
    at({2, 6, 7, 9, 12, 13, 14, 17, 18}, {1, 4, 6, 7}, 72, -1, 2);
    item(72)->gt();
    click();
    ASSERT_EQ(Plot::now_plot, 18);
    finish();
    // Counts copies, since inBar would hold for two coins as well as for one.
    EXPECT_EQ(std::count(Wpl::get.begin(), Wpl::get.end(), 72), 1);
}

TEST_F(FireAndShadow, Line3sChoiceEscapesOrRushesInReplacingNode20By22) {
    at({3, 8, 23, 16, 19}, {1, 4, 6}, 72, -1, 2);
    click();
    ASSERT_TRUE(toChoice());
    EXPECT_EQ(Line::arr, (std::vector<int>{3, 8, 23, 16, 19, 20}));
    choose(2);  // "孤注一掷"
    EXPECT_EQ(event(18).index, 3);
    // The line stays at six nodes: 20, appended by the click, gives way to 22, the node the
    // shadow's event looks for.
    EXPECT_EQ(Line::arr, (std::vector<int>{3, 8, 23, 16, 19, 22})) << "replaced, not appended";
    finish();
    EXPECT_EQ(party(), (std::vector<int>{1}));
    EXPECT_EQ(Room::room, 71) << "out by the door to room 71";
    EXPECT_EQ(Room::cam, 2);
    EXPECT_FALSE(inBar(72));
    EXPECT_TRUE(allHot());
    EXPECT_EQ(event(18).done[3], 1) << "the map refuses automatic movement from now on";

    // Staging the road again must also clear event 18's marks: done[3] was 1 a moment ago and has
    // to read 0 after the other choice.
    at({3, 8, 23, 16, 19}, {1, 4, 6}, 72, -1, 2);
    click();
    ASSERT_TRUE(toChoice());
    choose(1);  // "难以抉择"
    EXPECT_EQ(event(18).index, 8);
    finish();
    EXPECT_EQ(Line::arr, (std::vector<int>{3, 8, 23, 16, 19, 20}));
    EXPECT_EQ(party(), (std::vector<int>{1, 4}));
    EXPECT_TRUE(inBar(72));
    EXPECT_EQ(event(18).done[3], 0);
}

// The ending's entry names the fire ending too, but only the last node tells which one it is.
TEST_F(FireAndShadow, OnLine4Character6DiesAndTheFireEndingComesFromNode27) {
    at({4, 8, 10, 11, 16, 19}, {1, 6}, 72, -1, 2);
    const int before = endingCount(27);
    click();
    ASSERT_EQ(Plot::now_plot, 18);
    playThrough(18);
    // The scene opens at passage 4, as the table of roads above shows, so this mark proves that it
    // ran on into passage 7.
    EXPECT_EQ(event(18).done[7], 1);
    expectEnding("火焰结局", before);
}

TEST_F(FireAndShadow, TheShadowWaitsForNode22LastInAnyViewOfTheCorner) {
    at({3, 8, 23, 16, 19, 20}, {1, 4}, 22, 2, 1);
    click();
    EXPECT_EQ(Plot::now_plot, -1);
    for (int cam : {1, 2}) {
        SCOPED_TRACE(cam);
        at({3, 8, 23, 16, 19, 22}, {1}, 22, 2, cam);
        // Read anew for each camera, so an ending counted in the first round is part of the second
        // round's starting tally.
        const int before = endingCount(22);
        click();
        ASSERT_EQ(Plot::now_plot, 24);
        EXPECT_EQ(Line::arr.back(), 22) << "nothing appended";
        playThrough(24);
        EXPECT_EQ(event(24).done[2], 1);
        expectEnding("黑影结局", before);
    }
}

}  // namespace
}  // namespace veskora::testing
