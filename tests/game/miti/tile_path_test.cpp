#include <string>

#include "lock_fixture.h"

namespace veskora::testing {
namespace {

class TilePath : public LockGame {
protected:
    void SetUp() override {
        LockGame::SetUp();
        go(8, 3);
    }
    int safe(int row) { return puzzle(43).re_arr[size_t(row)].asInt(); }
    int wrong(int row) { return row * 3 + (safe(row) % 3 + 1) % 3; }
    std::string tile(int k) { return "m43.k" + std::to_string(k); }
    int frame(int k) { return view(tile(k)).currentFrame(); }
    void step(int row) { click(tile(safe(row))); }
};

TEST_F(TilePath, TheFirstRowIsOfferedAndOnlyTheCurrentRowTakesAClick) {
    for (int k = 0; k < 18; ++k) EXPECT_EQ(frame(k), k < 3 ? 2 : 1) << k;
    click(tile(safe(1)));
    EXPECT_EQ(frame(safe(1)), 1) << "row 1 is not the current row";
    step(0);
    EXPECT_EQ(frame(safe(0)), 3);
    EXPECT_EQ(frame(3), 2);
    EXPECT_EQ(sounds().back(), "S_on");
}

TEST_F(TilePath, AfterRowFiveTheNextRowIsThreeAndTheWayBackEndsTheCrossing) {
    for (int row = 0; row <= 5; ++row) step(row);
    EXPECT_TRUE(puzzle(43).re.asBool()) << "the turn is made";
    for (int c = 0; c < 3; ++c) EXPECT_EQ(frame(9 + c), 2) << "row 3 is next";
    click(tile(safe(4)));
    EXPECT_EQ(puzzle(43).zt, 0);
    for (int row : {3, 2, 1}) step(row);
    EXPECT_EQ(puzzle(43).zt, 0);
    step(0);
    EXPECT_EQ(puzzle(43).zt, 1);
    EXPECT_FALSE(puzzle(43).gameover);
}

TEST_F(TilePath, AWrongTileIsAFallAndTheRouteStays) {
    step(0);
    click(tile(wrong(1)));
    EXPECT_TRUE(puzzle(43).gameover);
    EXPECT_EQ(frame(wrong(1)), 3);
    step(1);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(frame(6 + c), 2) << "the row after the fall's still goes on";
}

TEST_F(TilePath, LeavingTheViewEvenOnTheWayBackStartsAgainFromRowZero) {
    for (int row = 0; row <= 5; ++row) step(row);
    step(3);
    go(8, 1);
    go(8, 3);
    EXPECT_FALSE(puzzle(43).re.asBool());
    for (int k = 0; k < 18; ++k) EXPECT_EQ(frame(k), k < 3 ? 2 : 1) << k;
    step(1);
    EXPECT_EQ(frame(safe(1)), 1) << "row 0 first again";
}

TEST_F(TilePath, TheClueOfTheEntranceViewShowsTheSixSafeTiles) {
    go(8, 1);
    for (int k = 0; k < 18; ++k) {
        const bool isSafe = safe(k / 3) == k;
        EXPECT_EQ(view("t_m43.m" + std::to_string(k)).currentFrame(), isSafe ? 2 : 1) << k;
    }
}

}  // namespace
}  // namespace veskora::testing
