/*
 * Plays the item bar through clicks and drags in a started game and checks which item is held,
 * inspected or stored in which cell. Wpl::get maps slots to item numbers, ten slots to a page, and
 * kEmpty marks a free one. Wpl::now_item is the held item and Wpl::ck_item the inspected one, both
 * -1 when there is none. The tests mostly set the scene with carry, hold and inspect, then act
 * through the mouse.
 */
#include <gtest/gtest.h>

#include "support/item_fixture.h"

namespace veskora::testing {
namespace {

using Bar = ItemsInPlay;

TEST_F(Bar, AClickHoldsTheItemAndASecondOneInTheWindowInspectsIt) {
    carry(4);
    clickOn("wpl.mc0");
    EXPECT_EQ(Wpl::now_item, 4);
    EXPECT_EQ(clip("wpl.xz").currentFrame(), 2);
    EXPECT_EQ(rt().cursor, rt::Cursor::Button);
    clickOn("wpl.mc0");
    EXPECT_EQ(Main::zt, Input::Inspect);
    EXPECT_EQ(Wpl::ck_item, 4);
    EXPECT_EQ(Wpl::now_item, 4) << "still held";
    EXPECT_EQ(message(), "一枚回形针。");
    EXPECT_EQ(text("ck.back").text(), "返回");
}

// The same second click that inspects inside the window releases the item here, so timing alone
// separates the two.
TEST_F(Bar, ASecondClickAfterTheWindowLetsGo) {
    carry(4);
    hold(4);
    clickOn("wpl.mc0");
    EXPECT_EQ(Wpl::now_item, -1);
}

TEST_F(Bar, TheHeldItemIsDroppedByTheNextClickOnTheSceneWithNoEffect) {
    carry(32);
    hold(32);
    clickAt(kSceneX, kSceneY);
    EXPECT_EQ(Wpl::now_item, -1);
    EXPECT_EQ(message(), "危险物品，勿乱使用。");
}

struct DragCase {
    const char* what;
    double state;
    bool toEmpty;
    const char* message;
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.what; }

class Drag : public ItemsInPlay, public ::testing::WithParamInterface<DragCase> {};

// Items 4, 9 and 30 fill cells 0 to 2, so a drop on cell 1 swaps and a drop on cell 5 moves. While
// inspecting, the text of item 30 has to stay, since the view is still showing it.
TEST_P(Drag, SwapsOrMovesAndSaysSoInFreePlayOnly) {
    const DragCase& c = GetParam();
    carry(4);
    carry(9);
    carry(30);
    if (c.state == Input::Inspect) inspect(30);
    drag("wpl.mc0", c.toEmpty ? "wpl.mc5" : "wpl.mc1");
    if (c.toEmpty) {
        EXPECT_EQ(Wpl::get[5], 4);
        EXPECT_EQ(Wpl::get[0], Wpl::kEmpty);
    } else {
        EXPECT_EQ(Wpl::get[0], 9);
        EXPECT_EQ(Wpl::get[1], 4);
    }
    EXPECT_EQ(Wpl::now_item, -1);
    EXPECT_EQ(Wpl::itemTips, nullptr);
    EXPECT_EQ(message(), c.message);
}

INSTANTIATE_TEST_SUITE_P(Cells, Drag,
                         ::testing::Values(DragCase{"swap", Input::Free, false, "物品位置变换。"},
                                           DragCase{"move", Input::Free, true, "物品位置变换。"},
                                           DragCase{"swap inspecting", Input::Inspect, false, "一个黑板擦。"}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(Bar, ADragRestingOnAPageButtonShowsThatPageAndDropsThere) {
    carry(4);
    const rt::Rect a = screen("wpl.mc0").bounds(), p2 = screen("wpl.p2").bounds();
    rt().mouseDown(a.x + 10, a.y + 10);
    // A move of two pixels with the button down is enough to start the drag.
    rt().mouseMove(a.x + 12, a.y + 12);
    ASSERT_NE(Wpl::itemTips, nullptr);
    rt().mouseMove(p2.x + 5, p2.y + 5);
    // The page has turned once this frame has run; the target cell is looked up after it. Cell 3
    // of page 2 is slot 10 + 3 = 13.
    rt().runFrames(1);
    EXPECT_EQ(Wpl::page, 2);
    const rt::Rect target = screen("wpl.mc3").bounds();
    rt().mouseMove(target.x + 5, target.y + 5);
    rt().mouseUp(target.x + 5, target.y + 5);
    EXPECT_EQ(Wpl::get[13], 4);
    EXPECT_EQ(Wpl::get[0], Wpl::kEmpty);
}

TEST_F(Bar, APageButtonDropsTheHeldItemEvenOnTheShownPage) {
    carry(4);
    hold(4);
    clickOn("wpl.p1");
    EXPECT_EQ(Wpl::now_item, -1);
}

// Three uses spent by a puzzle take the item out at the third; doors keep a key in the bar.
TEST_F(Bar, UsesRunOutForPuzzlesButNotForDoors) {
    carry(37);  // three uses
    carry(42);  // three uses
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(inBar(37)) << k;
        Wpl::subItem(37);
        // Passing false keeps the item: after three uses 42 is still in the bar with one chance
        // left, while 37 is gone and the total falls to 1.
        Wpl::subItem(42, false);
    }
    EXPECT_FALSE(inBar(37));
    EXPECT_TRUE(inBar(42));
    EXPECT_EQ(it(42).chance, 1);
    EXPECT_EQ(Wpl::total, 1);
}

// Spending marks the item as got although it was not carried.
TEST_F(Bar, AnItemSpentBeforeItWasFoundNeverEntersTheBar) {
    Wpl::subItem(9);
    EXPECT_EQ(it(9).get, 1);
    EXPECT_FALSE(inBar(9));
}

// Slots 0 to 9 are full and 30 sits in slot 10. Slot 3 is then freed, so 32 landing in 11 shows
// that the search starts on the shown page and not at the first free slot.
TEST_F(Bar, InTheInspectViewANewItemGoesToThePageShown) {
    for (int id : {4, 7, 8, 9, 12, 13, 14, 15, 16, 18}) carry(id);  // page 1 full
    carry(30);                                                     // page 2, slot 10
    Wpl::showItem(2);
    inspect(30);
    Wpl::get[3] = Wpl::kEmpty;  // a free slot on page 1
    carry(32);
    EXPECT_EQ(Wpl::get[11], 32);
}

// The first click finds 9 held while 4 is shown and turns to 9; the second, with 9 shown, closes
// the view.
TEST_F(Bar, TheBackButtonClosesOrTurnsToTheHeldItem) {
    carry(4);
    carry(9);
    inspect(4);
    hold(9);
    clickOn("ck.back");
    EXPECT_EQ(Main::zt, Input::Inspect);
    EXPECT_EQ(Wpl::ck_item, 9);
    clickOn("ck.back");
    EXPECT_EQ(Main::zt, Input::FreeNextFrame);
    EXPECT_EQ(Wpl::ck_item, -1);
    EXPECT_EQ(clip("ck").currentFrame(), 1);
}

TEST_F(Bar, LocatingAnItemTurnsToItsPageAndPointsAtItsCell) {
    for (int id = 0; id < 13; ++id) carry(id);
    Wpl::showItem(1);
    auto pointer = std::make_shared<rt::Clip>();
    // DingWei both turns the page and writes the position into the clip passed to it, which needs
    // no place on the stage.
    Wpl::DingWei(*pointer, 12);  // slot 12: page 2, cell 2
    EXPECT_EQ(Wpl::page, 2);
    EXPECT_EQ(pointer->x, 0);
    EXPECT_EQ(pointer->y, 55);
}

}  // namespace
}  // namespace veskora::testing
