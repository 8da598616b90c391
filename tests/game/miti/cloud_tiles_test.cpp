/*
 * Fills the six slots of room 8's board with items 11 to 16; a slot stores item 12 as 2 and draws
 * it on frame 3, with 0 and frame 1 for an empty slot.
 */
#include "lock_fixture.h"

#include <string>

namespace veskora::testing {
namespace {

class CloudTiles : public LockGame {
protected:
    void SetUp() override {
        LockGame::SetUp();
        go(8, 1);
    }
    void put(int k) { click("m4.mc.p" + std::to_string(k)); }
    int slot(int k) { return puzzle(4).re_arr[2][size_t(k)].asInt(); }
    int frame(int k) { return view("m4.mc.p" + std::to_string(k)).currentFrame(); }
};

TEST_F(CloudTiles, TheFourthSlotGivesTile11WhenClickedWithNothingHeld) {
    EXPECT_EQ(frame(3), 2);
    put(3);
    EXPECT_TRUE(inBar(11));
    EXPECT_EQ(slot(3), 0);
    EXPECT_EQ(frame(3), 1);
    put(3);
    EXPECT_EQ(Wpl::total, 1) << "an empty slot gives nothing";
}

TEST_F(CloudTiles, AHeldTileTakesTheSlotAndGivesBackTheTileThatStoodThere) {
    hold(12);
    put(3);
    EXPECT_EQ(slot(3), 2);
    EXPECT_EQ(frame(3), 3);
    EXPECT_TRUE(inBar(11));
    EXPECT_FALSE(inBar(12));
    EXPECT_EQ(puzzle(4).zt, 0);
}

TEST_F(CloudTiles, TheSixTilesInOrderOpenTheCompartmentOnThePlunger) {
    // Tile 11 starts in slot 3; taken out first, it can't come back to the bar when tile 14 is put
    // there.
    put(3);
    for (int t = 11; t <= 16; ++t) {
        hold(t);
        put(t - 11);
    }
    EXPECT_EQ(puzzle(4).zt, 1);
    for (int t = 11; t <= 16; ++t) EXPECT_FALSE(inBar(t));
    rt().runFrames(2);
    EXPECT_EQ(view("m4").currentLabel(), "end") << "the compartment opens";
    click("m4.mc1");
    EXPECT_TRUE(inBar(74));
    put(0);
    EXPECT_EQ(slot(0), 1) << "once solved, clicks do nothing";
}

}  // namespace
}  // namespace veskora::testing
