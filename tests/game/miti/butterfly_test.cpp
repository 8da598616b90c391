/*
 * Checks the sum lock made of paintings and cabinets, puzzle 11. Each shown painting adds its
 * number to re, and the cabinet whose number equals that sum can be opened. re_arr[0] holds which
 * paintings are shown, and re_arr[1] to re_arr[3] the cabinets that hide items 22 to 24. The
 * cabinets are drawn at random, so the tests work out views and sums from the stored state.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/common/game_state.h"
#include "game/item/item.h"
#include "game/miti/butterfly.h"
#include "game/miti/miti_fixture.h"

namespace veskora::testing {
namespace {

class Butterflies : public PuzzleGame {
protected:
    Miti& paintings() { return *miti(11); }
    int cabinet(int k) { return paintings().re_arr[k].asInt(); }
    static std::string at(const std::string& clip) { return std::string(ui::kViewLayer) + "." + clip; }
    static std::string named(int cabinet) { return "c" + std::to_string(cabinet); }
    // The view that holds cabinet n.
    void goToCabinet(int n) {
        // Cabinets 1 to 8 and 9 to 15 hang in two views of room 19, the higher ones in room 37.
        if (n <= 8) moveTo(19, 1, 2);
        else if (n <= 15) moveTo(19, 1, 3);
        else moveTo(37, 2, 2);
    }
};

TEST_F(Butterflies, TheThreeItemsLieInTheirCabinetsAndTheFirstIsOpenFromTheStart) {
    EXPECT_GE(cabinet(1), 1);
    EXPECT_LE(cabinet(1), 5);
    EXPECT_GE(cabinet(2), 6);
    EXPECT_LE(cabinet(2), 15);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(item(21 + k)->p, rt::Value(rt::Value::Array{named(cabinet(k)), 1})) << 21 + k;
    // One painting is shown from the start, the one with the number of item 22's cabinet, so the
    // sum is not 0 in a new game.
    EXPECT_EQ(paintings().re, paintings().re_arr[1]) << "the sum already names the cabinet of item 22";
    // Painting n of room 20 hangs in view n + 3, and its clip shows frame n + 1 when shown, frame
    // 1 when hidden. For cabinet 2 that is view 5 and frame 3.
    moveTo(20, 1, cabinet(1) + 3);
    EXPECT_EQ(clip(at("m11")).currentFrame(), cabinet(1) + 1) << "its painting hangs shown";

    goToCabinet(cabinet(1));
    const std::string shut = at(named(cabinet(1)));
    EXPECT_EQ(clip(shut + ".d1").currentFrame(), 2);
    EXPECT_EQ(clip(shut + ".d2").currentFrame(), 2);
    clickOn(shut);
    EXPECT_EQ(clip(shut).currentFrame(), 2);
    EXPECT_EQ(clip(shut + ".mc1").currentFrame(), 22 + 2) << "the handle half shows inside";
    EXPECT_EQ(onView(named(cabinet(1)) + ".mc1").alpha, 1);
    clickOn(shut + ".door");
    EXPECT_EQ(clip(shut).currentFrame(), 1);
}

TEST_F(Butterflies, RoomThirtyEightsPaintingsAnswerOnlyOnceTheSecretDoorIsOpen) {
    const int before = paintings().re.asInt();
    moveTo(38, 2, 4);  // painting 6
    for (const char* button : {"m11.btn1", "m11.btn2"}) {
        clickOn(at(button));
        EXPECT_EQ(message(), "毫无反应……");
    }
    EXPECT_EQ(paintings().re.asInt(), before);
    // Puzzle 12 must reach stage 2; stage 1 still leaves the paintings dead.
    miti(12)->zt = 1;  // the handle fitted, the door not yet pulled
    clickOn(at("m11.btn1"));
    EXPECT_EQ(paintings().re.asInt(), before);

    miti(12)->zt = 2;
    clickOn(at("m11.btn1"));
    EXPECT_EQ(paintings().re.asInt(), before + 6);
    EXPECT_EQ(clip(at("m11")).currentFrame(), 7);
    clickOn(at("m11.btn1"));
    EXPECT_EQ(paintings().re.asInt(), before + 6) << "a shown painting counts once";
    clickOn(at("m11.btn2"));
    EXPECT_EQ(paintings().re.asInt(), before);
    EXPECT_EQ(clip(at("m11")).currentFrame(), 1);
}

TEST_F(Butterflies, ThePaintingsOfRoomTwentyMakeTheSumThatOpensACabinet) {
    moveTo(20, 1, cabinet(1) + 3);
    // Hiding the painting shown from the start brings the sum to 0, whichever one was drawn. Views
    // 4 and 6 then add paintings 1 and 3, which makes 4: cabinet 4 opens, while cabinet 3 stays
    // locked although its own painting is shown.
    clickOn(at("m11.btn2"));
    EXPECT_EQ(paintings().re.asInt(), 0);
    moveTo(20, 1, 4);
    clickOn(at("m11.btn1"));
    moveTo(20, 1, 6);
    clickOn(at("m11.btn1"));
    ASSERT_EQ(paintings().re.asInt(), 4);
    moveTo(19, 1, 2);
    EXPECT_EQ(clip(at("c4.d2")).currentFrame(), 2);
    clickOn(at("c3"));
    EXPECT_EQ(message(), "锁住了。");
    EXPECT_EQ(clip(at("c3")).currentFrame(), 1);
    clickOn(at("c4"));
    EXPECT_EQ(clip(at("c4")).currentFrame(), 2);
}

class NoCabinet : public Butterflies, public ::testing::WithParamInterface<int> {};

TEST_P(NoCabinet, EveryCabinetIsLocked) {
    paintings().re = GetParam();
    for (int n = 1; n <= _11_Butterfly::kCabinets; ++n) {
        goToCabinet(n);
        // The message is emptied before each click, or the one left by the previous cabinet would
        // satisfy the check.
        Screen::showMessage("");
        clickOn(at(named(n)));
        EXPECT_EQ(message(), "锁住了。") << n;
        EXPECT_EQ(clip(at(named(n))).currentFrame(), 1) << n;
    }
}

// Cabinets are numbered from 1, so a sum of 0, with no painting shown, matches none of them.
INSTANTIATE_TEST_SUITE_P(Sums, NoCabinet, ::testing::Values(0, 31, 55));

TEST_F(Butterflies, TheCabinetsAndTheShownPaintingsSurviveSavingAndLoading) {
    // The flag and the sum are changed together, as a click on the painting would do: painting 7
    // shown adds 7.
    paintings().re_arr[0][7] = 1;
    paintings().re = paintings().re.asInt() + 7;
    const rt::Value record = GameState::save();
    const rt::Value set = paintings().re_arr, sum = paintings().re;
    rt::Value places = rt::Value::array();
    for (int id = 22; id <= 24; ++id) places.push(item(id)->p);

    newGame(Mode::None);
    // The drawn cabinets and the item places are wiped, so a match after loading can only come
    // from the record.
    paintings().re_arr = rt::Value::array();  // whatever the new game drew is not what comes back
    for (int id = 22; id <= 24; ++id) item(id)->p = rt::Value::array();
    GameState::load(record);
    EXPECT_EQ(paintings().re_arr, set);
    EXPECT_EQ(paintings().re, sum);
    for (int id = 22; id <= 24; ++id) EXPECT_EQ(item(id)->p, places[id - 22]) << id;
}

}  // namespace
}  // namespace veskora::testing
