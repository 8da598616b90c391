/*
 * Plays the blackboard, puzzle 16, by real pointer events and checks the stored cells against the
 * stored figure. Strokes change re_arr[0], the figure to match lies in re_arr[1], and zt turns 1
 * once a release inside the room view finds the two equal. What a press does depends on item 30:
 * absent it draws, carried it also erases drawn cells, and in hand it only erases.
 */
#include <string>
#include <vector>

#include "lock_fixture.h"

namespace veskora::testing {
namespace {

class Blackboard : public LockGame {
protected:
    void SetUp() override {
        LockGame::SetUp();
        go(30, 4);
    }
    std::string cell(int k) { return "m16.mc.c" + std::to_string(k); }
    rt::Point centre(int k) {
        const rt::Rect b = view(cell(k)).bounds();
        return {b.x + b.w / 2, b.y + b.h / 2};
    }
    bool drawn(int k) { return puzzle(16).re_arr[0][size_t(k)].asInt() == 1; }
    // A stroke over one cell: press, release on it.
    void stroke(int k) {
        const rt::Point at = centre(k);
        rt().mouseMove(at.x, at.y);
        rt().mouseDown(at.x, at.y);
        rt().mouseUp(at.x, at.y);
    }
    // Every cell that differs from the figure, by a stroke each, but `skip`.
    void drawTheFigure(int skip = -1) {
        // Strokes go only to cells that differ, so with the eraser carried each one flips its cell
        // to the right state. Without it, cells drawn in excess stay drawn and the board remains
        // unsolved.
        const rt::Value& target = puzzle(16).re_arr[1];
        for (int k = 0; k < 100; ++k)
            if (k != skip && drawn(k) != (target[size_t(k)].asInt() == 1)) stroke(k);
    }
    // A click on the board beside its cells.
    void clickBesideTheCells() {
        const rt::Rect b = view("m16").bounds();
        clickAt(b.x + b.w - 4, b.y + b.h / 2);
    }
    // Ten cells to a row, counted from 0: row 4, column 5 is 4 * 10 + 5 = 45.
    static constexpr int kRow4Col5 = 45, kRow5Col5 = 55;
};

TEST_F(Blackboard, TheStartCellsInColumnFiveGoOnlyOnceTheEraserWasPickedUp) {
    ASSERT_TRUE(drawn(kRow4Col5));
    ASSERT_TRUE(drawn(kRow5Col5));
    drawTheFigure();
    EXPECT_TRUE(drawn(kRow4Col5)) << "without the eraser a press draws";
    EXPECT_EQ(puzzle(16).zt, 0);
    carry(30);
    stroke(kRow4Col5);
    EXPECT_FALSE(drawn(kRow4Col5));
    EXPECT_EQ(view(cell(kRow4Col5)).alpha, 0);
    stroke(kRow5Col5);
    EXPECT_EQ(puzzle(16).zt, 1);
    EXPECT_EQ(message(), "答案正确。");
    EXPECT_EQ(gameDoors()->letter[6].active, 1);
    for (int side : {237, 238, 161, 162}) EXPECT_EQ(door(side), kOpen) << side;
    clickBesideTheCells();
    EXPECT_EQ(message(), "谜题已解开。");
}

TEST_F(Blackboard, AStrokeDragsOverCellsAndTheHeldEraserErasesAndStaysInHand) {
    const rt::Point from = centre(0), to = centre(3);
    rt().mouseMove(from.x, from.y);
    rt().mouseDown(from.x, from.y);
    // The button stays down across these moves, so cells 1 to 3 are drawn by passing over them.
    for (int k = 1; k <= 3; ++k) rt().mouseMove(centre(k).x, centre(k).y);
    rt().mouseUp(to.x, to.y);
    for (int k = 0; k <= 3; ++k) EXPECT_TRUE(drawn(k)) << k;
    rt().mouseMove(centre(5).x, centre(5).y);
    EXPECT_FALSE(drawn(5)) << "the stroke ended at the release";
    EXPECT_EQ(view("m16.di").alpha, 1) << "the pointer is over the board";
    hold(30);
    stroke(1);
    stroke(5);
    EXPECT_FALSE(drawn(1));
    EXPECT_FALSE(drawn(5));
    EXPECT_EQ(Wpl::now_item, 30);
    hold(9);
    stroke(7);
    EXPECT_FALSE(drawn(7)) << "another item in hand draws nothing";
}

TEST_F(Blackboard, AReleaseOutsideTheRoomViewEndsTheStrokeWithoutTheTest) {
    carry(30);
    // One wrong cell is left over, so the press below completes the figure and only the place of
    // the release keeps it unsolved.
    drawTheFigure(kRow5Col5);
    const rt::Point at = centre(kRow5Col5);
    rt().mouseMove(at.x, at.y);
    rt().mouseDown(at.x, at.y);
    rt().mouseMove(kBlankX, kBlankY);
    rt().mouseUp(kBlankX, kBlankY);
    EXPECT_FALSE(drawn(kRow5Col5));
    EXPECT_EQ(puzzle(16).zt, 0) << "no test outside the view";
    rt().mouseMove(centre(11).x, centre(11).y);
    EXPECT_FALSE(drawn(11)) << "the stroke ended";
    // The figure is already complete; this click changes no cell and merely brings a release
    // inside the view, which runs the comparison.
    clickBesideTheCells();
    EXPECT_EQ(puzzle(16).zt, 1);
}

TEST_F(Blackboard, SignSixLitOtherwiseSolvesTheBoardAndShowsTheFigure) {
    gameDoors()->letter[6].active = 1;
    gameDoors()->withLetter(6);
    EXPECT_EQ(puzzle(16).zt, 1);
    // Entering the view again draws the cells from the solved state.
    go(30, 4);
    const rt::Value& target = puzzle(16).re_arr[1];
    for (int k = 0; k < 100; ++k) EXPECT_EQ(view(cell(k)).alpha, target[size_t(k)].asInt()) << k;
    stroke(0);
    EXPECT_FALSE(drawn(0)) << "a solved board takes no strokes";
}

}  // namespace
}  // namespace veskora::testing
