/*
 * Clicks items and doors in a running game and checks the item's fields, the bar and the message
 * that follow. Most tests open a view with goTo and click there, using carry to put an item into
 * the bar without a click and hold to place it in the hand. The last two suites start the game
 * themselves, to compare modes and to try a locked door.
 */
#include <gtest/gtest.h>

#include "game/item/items.h"
#include "game/item/shan_guang.h"
#include "game/world/map.h"
#include "support/item_fixture.h"

namespace veskora::testing {
namespace {

using PickUp = ItemsInPlay;

TEST_F(PickUp, AClickTakesTheItemIntoTheBarWithTheGotMessage) {
    goTo(32, 2, 2);
    clickItem(69);
    EXPECT_EQ(it(69).get, 1);
    EXPECT_EQ(Wpl::get[0], 69);
    EXPECT_EQ(html(), "得到“<font color='#00ff00'>小眼球</font>”。");
    EXPECT_EQ(it(69).getPath(false)->alpha, 0) << "the view is redrawn without it";
}

// Item 2 answers only while item 0 is held.
TEST_F(PickUp, TheHandRuleNamesTheItemThatMustBeHeld) {
    // Only the hand changes between the three clicks: empty, then item 1, then item 0. Item 0 has
    // a single use, so the successful click also empties the hand.
    goTo(4, 1, 1);
    clickItem(2);
    EXPECT_EQ(it(2).get, 0) << "not with an empty hand";
    carry(1);
    hold(1);
    clickItem(2);
    EXPECT_EQ(it(2).get, 0) << "not with another item held";
    carry(0);
    hold(0);
    clickItem(2);
    EXPECT_EQ(it(2).get, 1);
    EXPECT_EQ(Wpl::now_item, -1);
    EXPECT_TRUE(inBar(0)) << "its last use is spent, but it stays in the bar";
}

TEST_F(PickUp, TakingSpendsOneUseOfTheItemItNeeds) {
    goTo(4, 1, 1);
    // The rule is changed on this game's item, not in the table, so that the needed item has uses
    // left over: four fall to three.
    it(2).getNeedOther = 7;  // the club key, four uses
    carry(7);
    hold(7);
    clickItem(2);
    EXPECT_EQ(it(2).get, 1);
    EXPECT_EQ(it(7).chance, 3);
    EXPECT_TRUE(inBar(7));
}

TEST_F(PickUp, AnEmptyHandTakesNothingWhileItemsAreHeldElsewhere) {
    // Item 69 asks for no item, which means an empty hand: with item 4 held, the click does
    // nothing.
    goTo(32, 2, 2);
    carry(4);
    hold(4);
    clickItem(69);
    EXPECT_EQ(it(69).get, 0);
}

// In a close-up only items inside named clips can be taken.
TEST_F(PickUp, ACloseUpTakesOnlyItemsInNamedClips) {
    goTo(32, 2, 2);
    // The input state is set directly, with no close-up opened. Item 69 lies on a spot of the room
    // itself, {32, 2}, so it is refused.
    Main::zt = Input::CloseUp;
    clickItem(69);
    EXPECT_EQ(it(69).get, 0);
    goTo(26, 2, 3);
    clip("mc.r.m18").gotoAndStop(2);  // the keypad opened
    // The clip was moved to its frame by hand, so the item is drawn again here before it is
    // clicked.
    it(19).showItem();
    Main::zt = Input::CloseUp;
    clickItem(19);
    EXPECT_EQ(it(19).get, 1);
}

TEST_F(PickUp, TheEarthKeyIsOutOfReach) {
    goTo(8, 1, 2);
    clickItem(63);
    EXPECT_EQ(it(63).get, 0);
    EXPECT_EQ(message(), "距离太远了，够不到。");
}

// A full bar leaves the item where it lies, says so, and writes nothing past its 50 slots.
TEST_F(PickUp, AFullBarLeavesTheItemWhereItLies) {
    // Slots and total are filled directly with ids 0 to 49, so neither 69 nor 73 is in the bar
    // beforehand.
    for (int id = 0; id < Wpl::kSlots; ++id) Wpl::get[size_t(id)] = id;
    Wpl::total = Wpl::kSlots;
    goTo(32, 2, 2);
    clickItem(69);
    EXPECT_EQ(it(69).get, 0);
    EXPECT_EQ(message(), Wpl::kFull);
    EXPECT_EQ(Wpl::total, Wpl::kSlots);
    EXPECT_EQ(it(69).getPath(false)->alpha, 1);
    carry(73);
    EXPECT_EQ(it(73).get, 0) << "a gift finds no room either";
}

TEST_F(PickUp, RedrawsKeepOneSparklePerSpotAndTheViewsChangeRemovesIt) {
    goTo(32, 2, 2);
    for (int k = 0; k < 5; ++k) gameRoom()->turn();
    EXPECT_EQ(ShanGuang::count(), 1u);
    goTo(32, 2, 1);
    rt().runFrames(1);
    EXPECT_EQ(ShanGuang::count(), 0u);
}

TEST_F(PickUp, AGiftWhileInspectingTurnsTheViewToItsPictureAndState) {
    carry(4);
    inspect(4);
    // Set before the gift, because the picture opens in the state the item has at that moment.
    it(68).zt = 2;
    carry(68);
    EXPECT_EQ(Wpl::ck_item, 68);
    // The outer frame is the id plus 2, so item 68 shows frame 70, while the inner frame equals
    // the state.
    EXPECT_EQ(clip("ck.mc").currentFrame(), 68 + 2);
    EXPECT_EQ(clip("ck.mc.mc").currentFrame(), 2);
}

TEST_F(PickUp, TakingAMapRevealsItsPlan) {
    carry(5);
    carry(6);
    EXPECT_TRUE(gameMap()->canshow1);
    EXPECT_TRUE(gameMap()->canshow2);
}

}  // namespace
}  // namespace veskora::testing

namespace veskora::testing {
namespace {

class ModeRows : public InGame {};
using DoorKeys = InGame;

// Only the tutorial lays its own parts into room 32 and takes beaker 21 and block 55 away.
TEST_F(ModeRows, TheMainGameAndTheEpilogueKeepTheCataloguesRows) {
    for (int mode : {1, 2}) {
        // Both modes start in turn within one test, so the trace says which one a failure belongs
        // to.
        SCOPED_TRACE(mode);
        start(mode);
        for (int id : {69, 26, 27, 21, 55}) {
            const Item& it = *item(id);
            EXPECT_EQ(it.p, itemRow(id)->p) << id;
            EXPECT_EQ(it.get, 0) << id;
            EXPECT_EQ(it.zt, itemRow(id)->states.front()) << id;
        }
    }
}

TEST_F(DoorKeys, ALockedDoorNamesItsKeyInGreen) {
    start(1);
    play();
    clickOn("mc.r.d81");
    EXPECT_EQ(text("tt").htmlText(), "锁住了，需要“<font color='#00ff00'>红桃钥匙</font>”。");
}

}  // namespace
}  // namespace veskora::testing
