/*
 * Drives the dial locks, the washroom taps and the row of paintings with simulated clicks, then
 * compares the puzzle objects with what the view shows. Most tests first write the puzzle's state
 * and then move to its view, so the clips are drawn from known values instead of a random draw.
 * Clicks go to clip paths below the view layer, and the results are read back from puzzle state,
 * messages, clip frames and doors. The tap and painting fixtures build on the dial fixture for its
 * path helper.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/item/item.h"
#include "game/miti/dial_puzzles.h"
#include "game/miti/miti_fixture.h"
#include "game/world/door.h"
#include "game/world/map.h"
#include "game/common/sounds.h"

namespace veskora::testing {
namespace {

class DialPuzzles : public PuzzleGame {
protected:
    static std::string at(const std::string& clip) { return std::string(ui::kViewLayer) + "." + clip; }
    static rt::Value same(int target) { return rt::Value::Array{target, target, target, target, target, target, target, target}; }
    // A click moves a dial one mark on, and 8 wraps to 0. A dial still at its start mark 8
    // therefore needs target + 1 clicks: 4 for mark 3 (0, 1, 2, 3) and 1 for mark 0.
    void turn(const std::string& dials, int k, int times) {
        for (int n = 0; n < times; ++n) clickOn(dials + ".mc.d" + std::to_string(k));
    }
};

TEST_F(DialPuzzles, TargetsAreDrawnOnceFromTheEightMarksAndDialsStartOnNone) {
    for (int id : {37, 42}) {
        const Miti& m = *miti(id);
        EXPECT_EQ(m.re_arr[0], same(8)) << id;
        for (size_t k = 0; k < 8; ++k) {
            EXPECT_GE(m.re_arr[1][k].asInt(), 0);
            EXPECT_LE(m.re_arr[1][k].asInt(), 7) << "8, where the dials start, answers nothing";
        }
    }
}

TEST_F(DialPuzzles, ThePictureDialsOpenDoors267AndOnlyWhenAllEightAreRight) {
    Miti& lock = *miti(37);
    lock.re_arr[1] = same(3);  // all eight alike
    moveTo(63, 4, 3);
    clickOn(at("s_m37"));
    ASSERT_EQ(Main::zt, Input::CloseUp);
    // Nine clicks pass 0 to 7 and land on 8 again. Frames count from 1, so mark 8 is frame 9.
    turn(at("m37"), 7, 9);  // all the way round, back to 8
    EXPECT_EQ(clip(at("s_m37.mc.d7")).currentFrame(), 9);
    for (int k = 0; k < 7; ++k) turn(at("m37"), k, 4);
    EXPECT_EQ(lock.zt, 0) << "a dial at 8 matches nothing";
    // The other seven dials are already right, so the lock has to open on the fourth of these
    // clicks, without a separate confirmation.
    turn(at("m37"), 7, 4);
    EXPECT_EQ(lock.zt, 1);
    EXPECT_EQ(message(), "答案正确。");
    EXPECT_EQ(gameDoors()->state(267), kOpen);
    EXPECT_EQ(gameDoors()->state(268), kOpen);
    EXPECT_EQ(onView("m37").alpha, 0);
    EXPECT_TRUE(clip(at("s_m37")).isPlaying()) << "the panel locks up as it opens";
    // The opening panel holds the input; the frames let it finish before the input is expected to
    // be free.
    rt().runFrames(50);
    ASSERT_EQ(Main::zt, Input::Free);
    clickOn(at("s_m37"));
    EXPECT_EQ(Main::zt, Input::Free) << "a solved panel no longer opens";
    EXPECT_EQ(onView("m37").alpha, 0);
}

TEST_F(DialPuzzles, EachCluePictureShowsItsNumberAndTheMarkItsDialWants) {
    Miti& lock = *miti(37);
    // The eight targets all differ, so a picture that read another dial's entry would show the
    // wrong frame. Picture 0 wants mark 5, which is frame 6, and picture 5 wants mark 7, which is
    // frame 8.
    lock.re_arr[1] = rt::Value::Array{5, 1, 6, 0, 2, 7, 3, 4};
    moveTo(21, 2, 1);
    EXPECT_EQ(clip(at("m37_p0")).currentFrame(), 1);
    EXPECT_EQ(clip(at("m37_p0.mc")).currentFrame(), 6);
    EXPECT_EQ(clip(at("m37_pp0.mc")).currentFrame(), _37_Picture::otherPic[0]);
    moveTo(21, 2, 5);
    EXPECT_EQ(clip(at("m37_p5.m37")).currentFrame(), 6) << "inside the wheel lock, the picture is its child";
    EXPECT_EQ(clip(at("m37_p5.m37.mc")).currentFrame(), 8);
}

TEST_F(DialPuzzles, TheDirectionCluesStartAtTheDrawnRoomAndTheDiscLowersThePlatform) {
    Miti& disc = *miti(42);
    disc.re_arr[1] = same(0);
    // The clue rooms in their drawn order. Room 18 comes first and must carry the start mark; room
    // 31, second, must not.
    disc.re_arr[2] = rt::Value::Array{18, 31, 83, 55, 51, 82, 17, 88};
    moveTo(18, 1, 2);
    EXPECT_TRUE(screen(at("t_m42.n")).visible) << "the first clue room carries the start mark";
    moveTo(31, 2, 4);
    EXPECT_FALSE(screen(at("t_m42.n")).visible);
    EXPECT_EQ(clip(at("t_m42")).currentFrame(), 1);

    moveTo(88, 2, 6);
    // These dials are turned straight in the view, with no close-up to open first. With all
    // targets at 0, one click each is enough.
    for (int k = 0; k < 7; ++k) turn(at("m42"), k, 1);
    EXPECT_EQ(disc.zt, 0);
    turn(at("m42"), 7, 1);
    EXPECT_EQ(disc.zt, 1);
    EXPECT_EQ(message(), "答案正确。");
    EXPECT_EQ(gameDoors()->state(213), kOpen);
    // Solving the disc also puts puzzle 58 into state -1, in which its compartment counts as
    // lowered.
    EXPECT_EQ(miti(58)->zt, -1);
    EXPECT_EQ(Main::zt, Input::Free);
}

}  // namespace
}  // namespace veskora::testing

namespace veskora::testing {
namespace {

class WaterTaps : public DialPuzzles {
protected:
    // Marks the rooms as seen directly on the map, without walking there. Both tests do this
    // before open(), so the usable taps are counted from it.
    void visit(std::initializer_list<int> rooms) {
        for (int r : rooms) gameMap()->room[size_t(r)] = 1;
    }
    void open() {
        moveTo(55, 1, 1);
        clickOn(at("s_m8"));
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_EQ(Main::zt, Input::CloseUp);
    }
    // The four wheels after the fixed first digit, from 0.
    void enter(const rt::Value& code) {
        // The clicks add to wherever the wheels stand, so this works once per fresh set of wheels.
        // Digit 0 of the code is skipped because the panel shows it already.
        for (size_t k = 1; k < 5; ++k)
            for (int n = 0; n < code[k].asInt(); ++n) clickOn(at("m8.mc.t") + std::to_string(k));
        clickOn(at("m8.mc.btn"));
    }
};

TEST_F(WaterTaps, AllSixWashroomsMakeFiveTapsUsableAndNoSixth) {
    Miti& taps = *miti(8);
    visit({14, 15, 33, 34, 52, 53});
    open();
    EXPECT_EQ(taps.re_arr[0], rt::Value(rt::Value::Array{1, 1, 1, 1, 1}));
    // Six rooms were marked, yet the flags must stay five long.
    EXPECT_EQ(taps.re_arr[0].size(), 5u);
    const rt::Value code = taps.re_arr[1];
    EXPECT_GE(code[0].asInt(), 4);
    EXPECT_LE(code[0].asInt(), 7);
    EXPECT_EQ(text(at("m8.mc.t0")).text(), std::to_string(code[0].asInt()));
    enter(code);
    EXPECT_EQ(message(), "密码正确。");
    EXPECT_EQ(taps.zt, 1);
    EXPECT_EQ(Main::zt, Input::Blocked) << "the compartment opening holds the input";
    rt().runFrames(50);
    EXPECT_EQ(Main::zt, Input::Free);
    clickOn(at("s_m8.mc1"));
    EXPECT_EQ(item(61)->get, 1) << "taken at once, without leaving the view";
}

TEST_F(WaterTaps, TheRightCodeWithTooFewWashroomsIsWrongAndAnOpenTapRunsItsFaucet) {
    Miti& taps = *miti(8);
    visit({14, 33});
    open();
    // Two rooms give two usable taps. If showing the view counted them again, more flags than the
    // first two would be set.
    moveTo(55, 1, 1);  // shown again: the count stays
    EXPECT_EQ(taps.re_arr[0], rt::Value(rt::Value::Array{1, 1, 0, 0, 0}));
    const rt::Value code = taps.re_arr[1];
    // The digits are right, so the refusal can only come from the three taps that are not usable.
    enter(code);
    EXPECT_EQ(message(), "密码错误。");
    clickOn(at("m8.mc.d2"));
    EXPECT_EQ(taps.re_arr[0][2].asInt(), 0) << "an unusable tap ignores clicks";
    clickOn(at("m8.mc.d1"));
    EXPECT_EQ(message(), "打开开关。");
    moveTo(14, 1, 2);
    const int digit = code[1].asInt();
    // Only the clip named after the digit may show: for 6, w6 is visible and the other seven are
    // hidden.
    for (int w = 2; w <= 9; ++w) EXPECT_EQ(screen(at("w") + std::to_string(w)).visible, w == digit) << w;
    EXPECT_EQ(Sounds::ambience(), "water");
}

}  // namespace
}  // namespace veskora::testing

namespace veskora::testing {
namespace {

class Paintings : public DialPuzzles {
protected:
    // Picks the painting at `position` and answers the question with choice line `line`.
    void move(int position, int line) {
        clickOn(at("m17.pic") + std::to_string(position));
        ASSERT_EQ(Main::zt, Input::PuzzleQuestion);
        ASSERT_EQ(message(), "怎样移动该图画？");
        clickOn(ui::choice(line));
    }
};

TEST_F(Paintings, NeverStartInOrderAndTheEndsOfferOneMoveOnly) {
    moveTo(12, 1, 3);
    Miti& paintings = *miti(17);
    ASSERT_EQ(paintings.re_arr.size(), 5u);
    EXPECT_NE(paintings.re_arr, rt::Value(rt::Value::Array{1, 2, 3, 4, 5}));
    clickOn(at("m17.pic0"));
    EXPECT_EQ(text(ui::choice(3)).text(), "");
    EXPECT_EQ(text(ui::choice(4)).text(), "向右移");
    const rt::Value before = paintings.re_arr;
    clickOn(ui::choice(3));  // the empty line: nothing moves, the question ends
    EXPECT_EQ(Main::zt, Input::Free);
    EXPECT_EQ(paintings.re_arr, before);
    clickOn(at("m17.pic4"));
    EXPECT_EQ(text(ui::choice(3)).text(), "向左移");
    EXPECT_EQ(text(ui::choice(4)).text(), "");
}

TEST_F(Paintings, TheLastRightMoveOpensThePortrait) {
    Miti& paintings = *miti(17);
    // Two neighbour swaps away from the solution: 2 1 3 5 4 becomes 1 2 3 5 4, then 1 2 3 4 5.
    // Entering the view keeps this order, and a place shows its picture's number as its frame, so
    // place 0 stands at frame 2.
    paintings.re_arr = rt::Value::Array{2, 1, 3, 5, 4};
    moveTo(12, 1, 3);
    EXPECT_EQ(clip(at("m17.pic0")).currentFrame(), 2);
    move(0, 4);  // 1 2 3 5 4
    EXPECT_EQ(paintings.re_arr, rt::Value(rt::Value::Array{1, 2, 3, 5, 4}));
    EXPECT_EQ(Sounds::effect(), "on");
    EXPECT_EQ(paintings.zt, 0);
    move(4, 3);
    EXPECT_EQ(paintings.zt, 1);
    EXPECT_EQ(clip(at("m17.pic3")).currentFrame(), 4);
    EXPECT_GE(clip(at("m17.mc")).currentFrame(), 2) << "the portrait opens";
    // Going to another view and back draws the wall anew, so the portrait must be set open from
    // the state and not play its opening again.
    moveTo(12, 1, 2);
    moveTo(12, 1, 3);
    EXPECT_EQ(paintings.re_arr, rt::Value(rt::Value::Array{1, 2, 3, 4, 5})) << "the pictures stay";
    EXPECT_EQ(clip(at("m17.mc")).currentLabel(), "end") << "and so does the opened portrait";
}

}  // namespace
}  // namespace veskora::testing
