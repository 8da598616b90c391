/*
 * Drives the close-up of puzzle 24 with simulated mouse strokes and checks which paintings open
 * its lock. Cells are numbered row by row, 12 to a row, and one counts as painted when its clip
 * shows frame 2. The fixture opens the close-up; the lock tests then paint through stroke(), press
 * the button and read the message and the puzzle's zt.
 */
#include "lock_fixture.h"

#include "game/miti/world_grid.h"

namespace veskora::testing {
namespace {

class WorldGrid : public LockGame {
protected:
    void SetUp() override {
        LockGame::SetUp();
        go(41, 1);
        click("s_m24");
        ASSERT_EQ(inputState(), Input::CloseUp);
    }
    void setRectangle(int a, int b, int c, int d) { puzzle(24).re_arr = rt::Value::Array{a, b, c, d}; }
    rt::Rect cellBox(int k) { return view("m24.mc.c" + std::to_string(k)).bounds(); }
    // A stroke from cell `from` to cell `to` through the cells between them on its row.
    void stroke(int from, int to) {
        // The offset of 3 puts the pointer inside the cell rather than on its edge.
        const rt::Rect b = cellBox(from);
        rt().mouseMove(b.x + 3, b.y + 3);
        rt().mouseDown(b.x + 3, b.y + 3);
        // Runs left to right, so from must not exceed to; otherwise the loop is skipped and only
        // the two end cells are touched.
        for (int k = from; k <= to; ++k) {
            const rt::Rect c = cellBox(k);
            rt().mouseMove(c.x + 3, c.y + 3);
        }
        const rt::Rect e = cellBox(to);
        rt().mouseUp(e.x + 3, e.y + 3);
    }
    // Fills columns a to b - 1 and rows c to d - 1, one stroke per row. For {2, 5, 3, 7}, row 3
    // gives stroke(38, 40), and the four rows paint twelve cells.
    void paintRectangle(int a, int b, int c, int d) {
        for (int row = c; row < d; ++row) stroke(row * 12 + a, row * 12 + b - 1);
    }
    bool painted(int k) { return view("m24.mc.c" + std::to_string(k)).currentFrame() == 2; }
};

TEST_F(WorldGrid, AStrokePaintsFromAnEmptyCellAndClearsFromAPaintedOne) {
    stroke(0, 3);
    for (int k = 0; k <= 3; ++k) EXPECT_TRUE(painted(k)) << k;
    // Cell 2 is already painted, so the whole stroke clears. Cells 4 and 5 were empty and stay so.
    stroke(2, 5);
    EXPECT_TRUE(painted(1));
    for (int k = 2; k <= 5; ++k) EXPECT_FALSE(painted(k)) << k;
    const rt::Rect after = cellBox(20);
    rt().mouseMove(after.x + 3, after.y + 3);
    EXPECT_FALSE(painted(20)) << "the release ended the stroke";
}

TEST_F(WorldGrid, WithoutTheNotesRectangleNoPaintingOpensTheLock) {
    stroke(0, 0);
    click("m24.mc.btn");
    EXPECT_EQ(message(), "密码错误。");
    EXPECT_EQ(puzzle(24).zt, 0);
}

struct RectangleCase {
    int a, b, c, d;
};

class WorldGridRectangles : public WorldGrid, public ::testing::WithParamInterface<RectangleCase> {};

TEST_P(WorldGridRectangles, ExactlyTheRectangleOpensDoors113And114AndTheNoteStays) {
    const RectangleCase r = GetParam();
    setRectangle(r.a, r.b, r.c, r.d);
    hold(_24_DiLi::kNote);
    paintRectangle(r.a, r.b, r.c, r.d);
    stroke(11 * 12 + 11, 11 * 12 + 11);  // column 11 and row 11 lie outside every rectangle
    click("m24.mc.btn");
    EXPECT_EQ(message(), "密码错误。") << "one extra cell";
    // The failed try kept the painting, so a second stroke on cell 143 clears it and leaves the
    // exact rectangle.
    stroke(11 * 12 + 11, 11 * 12 + 11);
    click("m24.mc.btn");
    EXPECT_EQ(puzzle(24).zt, 1);
    EXPECT_EQ(message(), "密码正确，门锁解除。");
    EXPECT_EQ(door(113), kOpen);
    EXPECT_EQ(door(114), kOpen);
    EXPECT_EQ(inputState(), Input::Free);
    EXPECT_EQ(view("m24").alpha, 0);
    EXPECT_EQ(Wpl::now_item, -1) << "the note is let go";
    EXPECT_TRUE(inBar(_24_DiLi::kNote)) << "and stays in the bar";
    click("s_m24");
    EXPECT_EQ(message(), "门锁已解除。");
    EXPECT_EQ(inputState(), Input::Free);
}

INSTANTIATE_TEST_SUITE_P(Rectangles, WorldGridRectangles,
                         ::testing::Values(RectangleCase{2, 5, 3, 7},     // the note's own example
                                           RectangleCase{4, 5, 0, 11},    // one column wide
                                           RectangleCase{6, 11, 9, 10}));  // reaching column 10

TEST_F(WorldGrid, LeavingTheViewClearsThePainting) {
    stroke(30, 33);
    ASSERT_TRUE(painted(31));
    click("s_m24");  // beside the open close-up
    go(41, 2);
    go(41, 1);
    EXPECT_FALSE(painted(31));
}

}  // namespace
}  // namespace veskora::testing
