/*
 * Tests joining items in the inspect view of a started game: the inspected item takes in the held
 * one when the picture is clicked. Some pairs make a new item, while blocks and halves keep the
 * inspected item's number and change its state and name. The checks cover the bar, the item's
 * slots and the window, as a join updates them together.
 */
#include <gtest/gtest.h>

#include "game/item/assembly.h"
#include "support/item_fixture.h"

namespace veskora::testing {
namespace {



// Joins by inspecting one item, holding the other and clicking the inspect picture.
class Joining : public ItemsInPlay {
protected:
    // The order matters: the click acts on the item then inspected and the one then held.
    void join(int inspected, int held) {
        inspect(inspected);
        hold(held);
        clickOn("ck.mc");
    }
};

TEST_F(Joining, TheTwoBallsMakeTheRemedyInEitherOrder) {
    for (auto [first, second] : {std::pair{1, 2}, std::pair{2, 1}}) {
        SCOPED_TRACE(first);
        // A new game for each order, as the first pass has already turned both balls into item 3.
        start(1);
        play();
        carry(first);
        carry(second);
        join(first, second);
        EXPECT_EQ(it(3).get, 1);
        EXPECT_TRUE(inBar(3));
        EXPECT_FALSE(inBar(1));
        EXPECT_FALSE(inBar(2));
        EXPECT_EQ(Wpl::ck_item, 3);
        EXPECT_EQ(html(), "得到“<font color='#00ff00'>云南白药</font>”。");
        EXPECT_EQ(clip("ck.mc").currentFrame(), 3 + 2);
    }
}

// The inspected 48 becomes the assembly: zt counts its blocks, and 44 leaves the bar. Splitting
// puts 44 back and returns 48 to its own middle slot with zt 1.
TEST_F(Joining, NeighbouringBlocksFormAnAssemblyThatSplitsBack) {
    carry(44);
    carry(48);
    join(48, 44);
    EXPECT_EQ(slotsOf(it(48).zuheArr), (Slots{44, 48, kNoBlock}));
    EXPECT_EQ(it(48).zt, 2);
    EXPECT_EQ(it(48).nameNow(), "组合方块");
    EXPECT_EQ(message(), "组合成功。");
    EXPECT_EQ(text("ck.fj").text(), "还原");
    EXPECT_FALSE(inBar(44));
    EXPECT_EQ(clip("ck.mc.mc").currentFrame(), 2);
    // Slot 0 holds 44 and is drawn; slot 2 is empty and stays transparent.
    EXPECT_EQ(clip("ck.mc.mc.mc0").alpha, 1);
    EXPECT_EQ(clip("ck.mc.mc.mc2").alpha, 0);

    settle();
    clickOn("ck.fj");
    EXPECT_TRUE(inBar(44));
    EXPECT_TRUE(inBar(48));
    EXPECT_EQ(it(48).zt, 1);
    EXPECT_EQ(slotsOf(it(48).zuheArr), (Slots{kNoBlock, 48, kNoBlock}));
    EXPECT_EQ(message(), "还原成功。");
    EXPECT_EQ(text("ck.fj").text(), "");
    EXPECT_EQ(Wpl::ck_item, 48) << "the block of the highest filled slot";
}

TEST_F(Joining, BlocksThatAreNoNeighboursStayApart) {
    carry(44);
    carry(52);
    join(44, 52);
    EXPECT_EQ(it(44).zt, 1);
    EXPECT_TRUE(inBar(52));
    EXPECT_EQ(slotsOf(it(44).zuheArr), (Slots{44, kNoBlock, kNoBlock}));
}

// The first join stores 53 inside item 49, so holding 49 afterwards brings two blocks at once and
// zt goes from 1 to 3.
TEST_F(Joining, AHeldPairCompletesAnEndBlockInOneStep) {
    carry(45);
    carry(49);
    carry(53);
    join(49, 53);
    join(45, 49);
    EXPECT_EQ(it(45).zt, 3);
    EXPECT_EQ(slotsOf(it(45).zuheArr), (Slots{45, 49, 53}));
    EXPECT_EQ(it(45).nameNow(), "组合方块");
}

// The split button stays blank, unlike that of a block assembly.
TEST_F(Joining, TheInspectedHalfAbsorbsTheOtherWithTheGotMessage) {
    carry(22);
    carry(23);
    join(23, 22);
    EXPECT_EQ(it(23).zt, 2);
    EXPECT_FALSE(inBar(22));
    EXPECT_EQ(html(), "得到“<font color='#00ff00'>手柄</font>”。");
    EXPECT_EQ(text("ck.fj").text(), "");
}

TEST_F(Joining, ThePartsOfTheTutorialEyeMakeTheBigEye) {
    it(26).zt = 1;
    carry(26);
    carry(27);
    join(26, 27);
    EXPECT_EQ(it(26).nameNow(), "大眼球");
}

// The held item leaves the hand but keeps its place in the bar, and the inspected one is
// unchanged.
TEST_F(Joining, AnItemWithoutARecipeIsDroppedSilently) {
    carry(44);
    carry(4);
    join(44, 4);
    EXPECT_EQ(Wpl::now_item, -1);
    EXPECT_TRUE(inBar(4));
    EXPECT_EQ(it(44).zt, 1);
}

}  // namespace
}  // namespace veskora::testing
