// The three main-line endings: character 3's confession, the true ending, the vortex.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/catalogue.h"
#include "game/common/screen.h"
#include "game/item/item.h"
#include "game/juqing/events/story_road.h"
#include "game/juqing/line.h"
#include "game/miti/miti.h"
#include "game/sl/sl.h"
#include "game/world/aim.h"
#include "game/world/door.h"
#include "game/world/map.h"
#include "game/world/room.h"

namespace veskora::testing {
namespace {

// The tests put this path in Line::arr. Its last node, 52, is the one event 22 needs, since the
// same room on a path without it stays an ordinary room.
const std::vector<int> kTrueRoad = {5, 8, 9, 50, 52};
// The copper, silver and gold coins, in that order.
constexpr int kCoins[] = {71, 72, 73};

// Each test puts the game at a place on a given road with at(), starts the event with a click, and
// then compares Plot, doors, bar and profile with what they held before.
class MainEndings : public StoryRoad {
protected:
    // The count is kept in the profile and not in the running game, so tests compare it with an
    // earlier reading and never with a fixed number.
    static int endingCount(size_t row) { return SL::profile()["endingGot"][row].asInt(); }
    // The game closed with ending `row` of the table, counted once more than `before`.
    static void expectEnding(size_t row, int before) {
        EXPECT_FALSE(Main::begin) << "the game ends";
        EXPECT_EQ(Line::endingIndex(), int(row));
        EXPECT_EQ(endingCount(row), before + 1);
    }
    // Adds one for each coin id found in the bar, so a full set gives 3.
    int coinsInBar() {
        int n = 0;
        for (int coin : kCoins) n += inBar(coin);
        return n;
    }
    // Line 5 after following character 8, in the corridor of the last door, modules 1 and 2 over.
    void heldDownAndCoinsGiven() {
        at(kTrueRoad, {1, 8}, 79, -2, 1);
        click();
        ASSERT_EQ(Plot::now_plot, 22);
        finish();
    }
};

TEST_F(MainEndings, Node21EndsCharacter4sLineAtTheFirstFreeClickAnywhere) {
    const std::vector<int> road = {1, 6, 7, 9, 12, 13, 14, 17, 18, 20, 21};
    at(road, {1, 4}, 79, -2, 1);
    // Read before the event plays, because the ending itself raises the count.
    const int before = endingCount(0);
    click();
    ASSERT_EQ(Plot::now_plot, 21);
    EXPECT_EQ(Line::arr, road) << "nothing appended";
    // Passage 2 must end up marked done while its seen count stays the same. The vortex ending,
    // event 23, does count its passage 2.
    const int seen = Plot::seenCount(21, 2);
    playThrough(21);
    EXPECT_EQ(event(21).done[2], 1);
    expectEnding(0, before);
    EXPECT_EQ(Plot::seenCount(21, 2), seen) << "the cut-scene's passage is not counted";
}

TEST_F(MainEndings, TheSecurityRoomOpensOnlyOnNode52AndBreaksTheTwoCoinSlots) {
    at({3, 8, 23, 16, 19, 20}, {1, 4}, 79, -2, 1);
    // The door's state is remembered here so that the click on the other line can be shown to
    // leave it alone, before event 22 blocks the same door.
    const DoorState before = gameDoors()->state(153);
    click();
    EXPECT_EQ(Plot::now_plot, -1) << "an ordinary room on another line";
    EXPECT_EQ(gameDoors()->state(153), before);
    EXPECT_EQ(miti(56)->zt, 0);

    heldDownAndCoinsGiven();
    for (int side : {219, 220}) EXPECT_EQ(gameDoors()->state(side), kOpen) << side;
    EXPECT_EQ(gameDoors()->state(153), kBlocked);
    EXPECT_EQ(miti(56)->zt, 1);
    EXPECT_EQ(Room::room, 79);
    EXPECT_EQ(Room::cam, 1);
    // The road began with characters 1 and 8 only; 3, 4 and 7 come in with the event.
    EXPECT_EQ(party(), (std::vector<int>{1, 3, 4, 7, 8}));
    EXPECT_TRUE(inBar(72));
    EXPECT_TRUE(inBar(73));
    EXPECT_STREQ(gameMap()->aim->row().title, "最后一道门");
    EXPECT_EQ(event(22).done[1], 1) << "the map refuses automatic moves from now on";
}

// The coins the player set in the two-coin slots are not lost with them, and a silver coin
// picked up from the control room's floor is not given twice: three coins in every case.
TEST_F(MainEndings, TheLastDoorsThreeCoinsAreAtHandWhateverStoodInTheBrokenSlots) {
    const struct {
        const char* why;
        std::vector<int> held, slotted;
    } rows[] = {
        {"the copper coin held", {71}, {}},
        {"the silver coin picked up before", {71, 72}, {}},
        {"both in the two-coin slots", {}, {71, 72}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        at(kTrueRoad, {1, 8}, 79, -2, 1);
        for (int coin : r.held) item(coin)->gt();
        for (size_t k = 0; k < r.slotted.size(); ++k) {
            // A slotted coin is marked as obtained without gt(), so it stands in the slot and not
            // in the bar. In the last row re_arr becomes 71, 72; the click brings both back to the
            // bar and the rest of the event adds the third, which makes 3.
            item(r.slotted[k])->get = 1;
            miti(56)->re_arr[k] = r.slotted[k];
        }
        click();
        ASSERT_EQ(Plot::now_plot, 22);
        // Checked before finish(), so the coins have to return as the event starts and not at its
        // end.
        for (int coin : r.slotted) EXPECT_TRUE(inBar(coin)) << coin << " given back at once";
        EXPECT_EQ(miti(56)->re_arr[0].asInt(), 0);
        finish();
        EXPECT_EQ(coinsInBar(), 3);
    }
}

TEST_F(MainEndings, TheArrowsAndTheDoorBackOnlyRemindOnceTheCoinsAreGiven) {
    heldDownAndCoinsGiven();
    for (const char* part : {"fx.f3", "mc.r.d150"}) {
        SCOPED_TRACE(part);
        // The second round shows that the reminder, passage 6, can be repeated.
        for (int replay = 0; replay < 2; ++replay) {
            clickOn(part);
            settle();
            ASSERT_EQ(Plot::now_plot, 22);
            EXPECT_EQ(event(22).index, 6);
            finish();
            EXPECT_EQ(Room::cam, 1) << "the view does not turn";
            EXPECT_EQ(Room::room, 79);
        }
    }
    // Taken after the four reminders, so the two clicks below must leave it unchanged.
    const int reminders = event(22).done[6];
    clickAt(kSceneX, kSceneY);
    settle();
    EXPECT_EQ(Plot::now_plot, -1) << "a click elsewhere in the view acts as usual";
    click();
    EXPECT_EQ(Plot::now_plot, -1);
    EXPECT_EQ(event(22).done[6], reminders);
}

TEST_F(MainEndings, TheOpenLastDoorLeadsToDawnAndTheTrueEndingOnlyOnItsRoad) {
    at({1, 6, 7, 9, 12, 13, 14, 17, 18, 20, 21}, {1, 4}, 79, -2, 1);
    // The path is replaced after at() because on a road ending in node 21 the click would start
    // event 21, as the first test shows, and hide what the open door does.
    Line::arr = {1, 6, 7, 9, 30};  // the coin scene's road, with three coins about
    gameDoors()->setState(151, kOpen);
    click();
    EXPECT_EQ(Plot::now_plot, -1) << "another line's open door plays nothing";

    heldDownAndCoinsGiven();
    gameDoors()->setState(151, kOpen);
    const int before = endingCount(1);
    click();
    ASSERT_EQ(Plot::now_plot, 22);
    EXPECT_EQ(event(22).index, 3);
    // Steps only until the story reaches room 101, four at most, so that floor and hidden panels
    // are checked on arrival, before playThrough() runs on to the ending. The scene began on floor
    // -2.
    for (int k = 0; k < 4 && Room::room != 101; ++k) step();
    EXPECT_EQ(Room::floor, 0) << "floor 0, not the current floor";
    for (const char* part : {ui::kBar, ui::kSmallMap, ui::kRanks}) EXPECT_EQ(Screen::child(part)->alpha, 0) << part;
    playThrough(22);
    EXPECT_EQ(event(22).done[5], 1);
    expectEnding(1, before);
}

TEST_F(MainEndings, TheVortexEndsCharacter6sLineUnlessTheZodiacPanelHasBlownUp) {
    at({4, 8, 10, 80}, {1, 6}, 61, 4, 1);
    for (int sign : {13, 4}) gameDoors()->letter[size_t(sign)].active = 1;  // sign 13 without 7: it blows up
    // Makes sure the two signs really count as blown up; otherwise the missing event 23 below
    // would prove nothing about the panel.
    ASSERT_TRUE(miti(52)->f_boom());
    click();
    EXPECT_NE(Plot::now_plot, 23);

    // Same road, party and room, now in view 2 and with no signs lit by hand, and here the click
    // must start event 23.
    at({4, 8, 10, 80}, {1, 6}, 61, 4, 2);
    const int before = endingCount(2);
    click();
    ASSERT_EQ(Plot::now_plot, 23);
    playThrough(23);
    EXPECT_EQ(event(23).done[2], 1);
    expectEnding(2, before);
    EXPECT_GE(Plot::seenCount(23, 2), 1) << "its cut-scene's passage counts as seen at the ending";
}

}  // namespace
}  // namespace veskora::testing
