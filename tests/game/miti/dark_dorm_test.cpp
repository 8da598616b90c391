/*
 * Plays the dorm of room 68 in the dark: the switch in view 1 turns the light off, the five pieces
 * in view 3 are dragged onto marks, and the light turned on again opens the balcony. Puzzle 32
 * carries the progress: re is the light, and zt goes from 0 to 1 when all pieces lie on marks,
 * back to 0 if one leaves, and to 2 when the light comes on. Puzzle 33 keeps the pieces' places.
 * Order matters, as pieces can be moved in the dark and the balcony opens in the light.
 */
#include <string>

#include "lock_fixture.h"

namespace veskora::testing {
namespace {

class DarkDorm : public LockGame {
protected:
    void SetUp() override {
        LockGame::SetUp();
        go(68, 1);
    }
    rt::Point centre(const std::string& path) {
        const rt::Rect b = view(path).bounds();
        return {b.x + b.w / 2, b.y + b.h / 2};
    }
    std::string piece(int k) { return "m33.mc" + std::to_string(k); }
    std::string mark(int w) { return "w" + std::to_string(w); }
    // Presses on piece k, moves it by its glowing core onto `to` and releases there.
    void drag(int k, rt::Point to) {
        const rt::Point from = centre(piece(k)), core = centre(piece(k) + ".mc");
        rt().mouseMove(from.x, from.y);
        rt().mouseDown(from.x, from.y);
        // The core and not the grabbed point has to land on the target, so their offset is taken
        // off: with a core 10 to the right of the piece's centre, the pointer stops 10 left of the
        // target.
        rt().mouseMove(to.x - (core.x - from.x), to.y - (core.y - from.y));
        rt().mouseUp(to.x - (core.x - from.x), to.y - (core.y - from.y));
    }
    void lightOff() {
        go(68, 1);
        // The switch toggles, so the light must be on when this is called.
        click("m32");
        go(68, 3);
    }
};

TEST_F(DarkDorm, TheSwitchDarkensTheDormAndShutsItsCorridorDoorUntilTheLightIsBack) {
    EXPECT_EQ(view("black").alpha, 0);
    EXPECT_EQ(view("m32").currentFrame(), 2);
    click("m32");
    EXPECT_EQ(puzzle(32).re.asInt(), 0);
    EXPECT_EQ(view("m32").currentFrame(), 1);
    EXPECT_DOUBLE_EQ(view("black").alpha, 0.8);
    EXPECT_EQ(door(136), kNotYetOpen);
    EXPECT_EQ(sounds().back(), "S_on");
    go(68, 3);
    EXPECT_DOUBLE_EQ(view("m33").alpha, 0.8);
    EXPECT_EQ(view("m37_p6").currentFrame(), 2);
    go(68, 1);
    click("m32");
    EXPECT_EQ(door(136), kOpen);
    EXPECT_EQ(view("black").alpha, 0);
    EXPECT_FALSE(Movie::playing()) << "the pieces are not on their marks";
    go(67, 3);
    EXPECT_EQ(view("m37_p6").currentFrame(), 1);
}

TEST_F(DarkDorm, WithTheBalconyDoorOpenTheDarkLeavesDoor136Open) {
    click("m32");
    // Off and on again, which leaves door 136 open as the starting point.
    click("m32");
    ASSERT_EQ(door(136), kOpen);
    gameDoors()->setState(137, kOpen);
    click("m32");
    EXPECT_EQ(door(136), kOpen);
}

TEST_F(DarkDorm, EveryPieceOnAMarkThenTheLightOpensTheBalcony) {
    lightOff();
    for (int k = 0; k < 5; ++k) {
        drag(k, centre(mark(k)));
        EXPECT_EQ(inputState(), Input::Free) << k;
        EXPECT_EQ(puzzle(32).zt, k == 4 ? 1 : 0) << k;
    }
    const rt::Value places = puzzle(33).re_arr;
    EXPECT_EQ(places[size_t(0)][size_t(0)].asNumber(), view(piece(0)).x) << "saved at the drop";
    drag(0, {centre(mark(0)).x, centre(mark(0)).y - 80});
    EXPECT_EQ(puzzle(32).zt, 0) << "a piece moved off its mark";
    drag(0, centre(mark(0)));
    EXPECT_EQ(puzzle(32).zt, 1);
    go(68, 1);
    click("m32");
    EXPECT_EQ(puzzle(32).zt, 2);
    EXPECT_EQ(puzzle(33).zt, 1);
    EXPECT_EQ(door(137), kOpen);
    EXPECT_EQ(door(138), kOpen);
    ASSERT_TRUE(Movie::playing());
    EXPECT_EQ(std::string(Movie::playing()->scene.name), "Change");
    playCutScene();
    // Dark again, so that the open balcony is what stops the drag below and not the light.
    click("m32");
    go(68, 3);
    const double x = view(piece(1)).x;
    drag(1, {centre(mark(1)).x + 60, centre(mark(1)).y});
    EXPECT_EQ(view(piece(1)).x, x) << "no more dragging once the balcony is open";
}

TEST_F(DarkDorm, TheMatchingIsGreedyPieceByPieceInOrder) {
    lightOff();
    // Mark 1 right beside mark 0, so that a core between them overlaps both.
    view(mark(1)).x = view(mark(0)).x + view(mark(0)).width() + 2;
    view(mark(1)).y = view(mark(0)).y;
    const rt::Rect w0 = view(mark(0)).bounds();
    drag(0, {w0.x + w0.w + 1, w0.y + w0.h / 2});  // on marks 0 and 1: piece 0 takes mark 0
    drag(1, centre(mark(0)));                      // only on mark 0, already taken
    for (int k = 2; k < 5; ++k) drag(k, centre(mark(k)));
    // Piece 0 on mark 1 and piece 1 on mark 0 would fit, but piece 0 has taken mark 0, so piece 1
    // finds none and mark 1 stays bare.
    EXPECT_EQ(puzzle(32).zt, 0) << "another order would have covered all five";
}

TEST_F(DarkDorm, APieceLetGoLowInTheBoxOrOutsideTheViewStaysOnThePointer) {
    lightOff();
    const rt::Point from = centre(piece(0));
    // Enough to bring the piece to y 205, past the 200 up to which a drop counts: from y 150 it is
    // 55.
    const double lower = 205 - view(piece(0)).y;
    rt().mouseMove(from.x, from.y);
    rt().mouseDown(from.x, from.y);
    rt().mouseMove(from.x, from.y + lower);
    rt().mouseUp(from.x, from.y + lower);
    EXPECT_EQ(inputState(), Input::CloseUp);
    EXPECT_GT(view(piece(0)).y, 200);
    rt().mouseMove(kBlankX, kBlankY);
    rt().mouseUp(kBlankX, kBlankY);
    EXPECT_EQ(inputState(), Input::CloseUp) << "a release outside the room view is no drop";
    const rt::Point to = centre(mark(0));
    rt().mouseMove(to.x, to.y);
    rt().mouseUp(to.x, to.y);
    EXPECT_EQ(inputState(), Input::Free);
    EXPECT_LE(view(piece(0)).y, 200);
}

TEST_F(DarkDorm, InTheLightThePiecesCannotBeTaken) {
    go(68, 3);
    EXPECT_EQ(view("m33").alpha, 0);
    const double x = view(piece(0)).x;
    drag(0, centre(mark(0)));
    EXPECT_EQ(view(piece(0)).x, x);
    EXPECT_EQ(inputState(), Input::Free);
}

}  // namespace
}  // namespace veskora::testing
