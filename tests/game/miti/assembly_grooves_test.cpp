/*
 * Checks two block locks by playing them through the lock fixture and by setting their fields
 * directly. The colour lock takes an assembly of three blocks in each of four grooves; the relief
 * lock takes single blocks and a three-digit number that depends on them. Both draw their set-up
 * into re when their room is first drawn, so a test that needs a known set-up opens the lock first
 * and overwrites re afterwards.
 */
#include "lock_fixture.h"

#include <algorithm>

#include "game/item/assembly.h"
#include "game/miti/assembly_grooves.h"
#include "runtime/runtime.h"

namespace veskora::testing {
namespace {

class ColourGrooves : public LockGame {
protected:
    _25_Color& lock() { return static_cast<_25_Color&>(puzzle(25)); }
    // Blocks joined into the assembly item of the first, in the player's bar.
    void assemble(const Slots& slots) {
        // The first block's item stands for the whole assembly: zt 3 marks it and zuheArr lists
        // its blocks. The loop sets get on this item too, so its reset to 0 has to come after the
        // loop and before carry.
        Item& first = *item(slots[0]);
        for (int id : slots) item(id)->get = 1;
        first.zuheArr = slotsValue(slots);
        first.zt = 3;
        first.get = 0;
        carry(slots[0]);
    }
    // Fills a groove without a click, so no check of the answer runs. The block list and the id of
    // the item that stands for it are separate entries of re_arr and have to be written together.
    void setGroove(int k, const Slots& slots) {
        lock().re_arr[size_t(_25_Color::kSlotLists + k)] = slotsValue(slots);
        lock().re_arr[_25_Color::kItems][size_t(k)] = slots[0];
    }
    // The fatal assertion leaves only this helper; the calling test goes on after a failure here.
    void openGrooves() {
        go(51, 2);
        click("s_m25");
        ASSERT_EQ(inputState(), Input::CloseUp);
    }
};

struct GrooveCase {
    int setUp, groove;
    Slots blocks;
    bool passes;
};

class ColourGroovePasses : public ::testing::TestWithParam<GrooveCase> {
protected:
    rt::Runtime runtime;
};

// Entries 0 to 3 of re_arr hold the grooves' colour codes and entries 4 to 7 their blocks. Only
// one groove is filled here, so its neighbour, wrapping from 3 to 0, must fail.
TEST_P(ColourGroovePasses, EachCodeIsMetByOneOfTheBlocks) {
    const GrooveCase c = GetParam();
    _25_Color lock;
    const auto& codes = _25_Color::arr[size_t(c.setUp)][size_t(c.groove)];
    lock.re_arr[size_t(c.groove)] = rt::Value::Array{codes[0], codes[1], codes[2]};
    lock.re_arr[size_t(_25_Color::kSlotLists + c.groove)] = slotsValue(c.blocks);
    EXPECT_EQ(lock.passes(c.groove), c.passes);
    EXPECT_FALSE(lock.passes((c.groove + 1) % 4)) << "an empty groove fails";
}

// Blocks 44, 48 and 52 are magenta, and the next two ids after each are yellow and cyan. So 45,
// 49, 53 are three yellows and miss the magenta. Blocks 47, 51 and 55 are black, white and grey,
// each matched by its own id, so 54 cannot replace 55.
INSTANTIATE_TEST_SUITE_P(
    SetUps, ColourGroovePasses,
    ::testing::Values(GrooveCase{0, 3, {44, 49, 54}, true},   // 橙: a yellow, a magenta, any third
                      GrooveCase{0, 3, {45, 48, 55}, true},
                      GrooveCase{0, 3, {45, 49, 53}, false},  // no magenta
                      GrooveCase{0, 0, {47, 48, 53}, true},   // 深红: black, magenta, yellow
                      GrooveCase{0, 0, {44, 48, 53}, false},  // the black block only by its id
                      GrooveCase{4, 0, {47, 51, 55}, true}, GrooveCase{4, 0, {47, 51, 54}, false}));

// The first draw takes nine blocks out of the world and builds them into grooves 0 to 2. Each
// assembly goes by its first block, which is why emptying groove 1 puts item 46 in the bar.
TEST_F(ColourGrooves, TheFirstDrawBuildsTheThreeAssembliesFromUntakenBlocks) {
    go(51, 2);
    ASSERT_GE(lock().re.asInt(), 0);
    const Slots built[] = {{44, 48, 55}, {46, 50, 54}, {45, 49, 53}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(slotsOf(lock().re_arr[size_t(_25_Color::kSlotLists + k)]), built[k]) << k;
        EXPECT_EQ(item(built[k][0])->zt, 3);
        for (int id : built[k]) {
            EXPECT_EQ(item(id)->get, 1) << id;
            EXPECT_EQ(item(id)->p.size(), 0u) << id << " lies nowhere in the world";
        }
    }
    EXPECT_EQ(lock().re_arr[7].size(), 0u) << "groove 3 starts empty";
    EXPECT_EQ(view("m25.ge0").currentFrame(), 2);
    EXPECT_EQ(view("m25.ge0.mc2").currentFrame(), blockPicture(55));
    click("s_m25");
    click("m25.ge1");
    EXPECT_TRUE(inBar(46)) << "the assembly comes out whole";
    EXPECT_EQ(view("m25.ge1").currentFrame(), 1);
}

// Block 49 belongs to groove 2's assembly of 45, 49 and 53. Holding it cancels that assembly as a
// whole: the two partners keep their places and stay untaken, or they could not be found any more.
TEST_F(ColourGrooves, ABlockHeldBeforeTheFirstDrawLeavesItsGrooveEmptyAndItsPartnersWhereTheyLie) {
    carry(49);
    // Read before the room's first draw, which is what could move them.
    const rt::Value lies45 = item(45)->p, lies53 = item(53)->p;
    go(51, 2);
    EXPECT_EQ(lock().re_arr[6].size(), 0u) << "groove 2 is not pre-filled";
    EXPECT_EQ(item(45)->get, 0);
    EXPECT_EQ(item(53)->get, 0);
    EXPECT_EQ(item(45)->p, lies45);
    EXPECT_EQ(item(53)->p, lies53);
    EXPECT_EQ(item(49)->zt, 1) << "the held block stays a single block";
    EXPECT_TRUE(inBar(49));
    EXPECT_EQ(slotsOf(lock().re_arr[4]), (Slots{44, 48, 55})) << "the other grooves are filled as before";
    go(51, 1);
    go(51, 2);
    EXPECT_EQ(item(45)->get, 0) << "no later visit empties anything";
}

// Groove 3 is the one the first draw leaves empty, so a click on it gives the message instead of
// an assembly. Set-up 0 makes its panel orange.
TEST_F(ColourGrooves, AnEmptyGrooveNamesItsPanelAndACellNamesItsColour) {
    openGrooves();
    lock().re = 0;
    click("m25.ge3");
    EXPECT_EQ(message(), "一个长方形凹槽，位于橙色面板上。");
    click("s_m25");
    rt().runFrames(1);
    go(51, 3);
    click("s_m25");
    click("m25.mc.g31");
    EXPECT_EQ(message(), "一个黑色方格。");
}

// The codes were already filled in for the drawn set-up, so changing re alone is not enough and
// they are replaced too. Three grooves are set directly; the fourth is filled by a click, which
// triggers the check. There 45 gives the yellow and 52 the magenta.
TEST_F(ColourGrooves, TheFourthAssemblyThatMatchesOpensTheCompartmentOnTheWaterKey) {
    openGrooves();
    lock().re = 0;
    for (int k = 0; k < 4; ++k) {
        const auto& codes = _25_Color::arr[0][size_t(k)];
        lock().re_arr[size_t(k)] = rt::Value::Array{codes[0], codes[1], codes[2]};
    }
    setGroove(0, {47, 48, 53});
    setGroove(1, {44, 50, 55});
    setGroove(2, {46, 51, 54});
    assemble({45, 49, 52});
    hold(45);
    click("m25.ge3");
    EXPECT_EQ(lock().zt, 1);
    EXPECT_EQ(message(), "答案正确。");
    EXPECT_EQ(item(_25_Color::kWaterKey)->p, (rt::Value::Array{"m25", "mc", 1}));
    rt().runFrames(2);
    EXPECT_EQ(inputState(), Input::Blocked) << "the compartment opens with the input blocked";
    rt().runFrames(60);
    EXPECT_EQ(inputState(), Input::CloseUp) << "and gives it back to the close-up";
    EXPECT_EQ(view("m25").alpha, 1) << "the close-up stays open on the solved picture";
    EXPECT_EQ(view("m25.mc").currentLabel(), "end");
    click("m25.mc.mc1");
    EXPECT_TRUE(inBar(_25_Color::kWaterKey));
}

TEST_F(ColourGrooves, TheWaterKeyTakenFromTheTapsIsNotThereAgain) {
    item(_25_Color::kWaterKey)->gt();
    openGrooves();
    lock().zt = 1;
    // Gives the key its place in the compartment although it is already taken, so that only the
    // taken state can hide it.
    item(_25_Color::kWaterKey)->p = rt::Value::Array{"m25", "mc", 1};
    go(51, 1);
    go(51, 2);
    Miti::showItem();
    EXPECT_EQ(view("m25.mc").currentLabel(), "end");
    EXPECT_EQ(view("m25.mc.mc1").alpha, 0) << "taken once, shown nowhere";
}

class ReliefLock : public LockGame {
protected:
    _26_AoTu& lock() { return static_cast<_26_AoTu&>(puzzle(26)); }
    void open() {
        go(51, 1);
        click("s_m26");
        ASSERT_EQ(inputState(), Input::CloseUp);
    }
    void place(int k, int block) {
        hold(block);
        click("m26.mc.ge" + std::to_string(k));
    }
    // Each click raises a digit by one, so this works only from 000: 095 is no click, nine clicks
    // and five.
    void enter(const std::string& digits) {
        for (size_t k = 0; k < digits.size(); ++k)
            for (int n = 0; n < digits[k] - '0'; ++n) click("m26.mc.t" + std::to_string(k));
    }
    std::string digits() {
        std::string all;
        for (int k = 0; k < 3; ++k) all += text(std::string(ui::kViewLayer) + ".m26.mc.t" + std::to_string(k)).text();
        return all;
    }
};

// Goes through the 80 combinations of a drawn number from 5 to 9 and four grooves that each count
// 2 or 3.
TEST_F(ReliefLock, TheAnswerAlwaysLiesIn95To738) {
    int low = 1000, high = 0;
    for (int r = 5; r <= 9; ++r)
        for (int bits = 0; bits < 16; ++bits) {
            lock().re = r;
            // Bit k chooses groove k: bits 8 gives 2, 2, 2, 3, which with 5 drawn is the 95 of the
            // next test.
            for (int k = 0; k < 4; ++k) lock().re_arr[1][size_t(k)] = bits >> k & 1 ? 3 : 2;
            low = std::min(low, lock().answer());
            high = std::max(high, lock().answer());
        }
    EXPECT_EQ(low, 95);
    EXPECT_EQ(high, 738);
}

// The answer is -1 while a groove is empty, so even the right digits are refused. Filling the last
// groove resets them, which is why they are entered a second time.
TEST_F(ReliefLock, NinetyFiveIsEnteredAs095AndShowsTheMetalKey) {
    open();
    lock().re = 5;
    place(0, 44);  // 2
    place(1, 45);  // 2
    place(2, 46);  // 2
    EXPECT_EQ(lock().answer(), -1);
    enter("095");
    click("m26.pic");
    EXPECT_EQ(message(), "密码错误。") << "three grooves never answer";
    place(3, 48);  // 3
    EXPECT_EQ(lock().answer(), 95);
    EXPECT_EQ(digits(), "000") << "a block put in sets the digits back";
    enter("095");
    click("m26.pic");
    EXPECT_EQ(lock().zt, 1);
    EXPECT_EQ(message(), "密码正确。");
    EXPECT_EQ(view("m26").currentFrame(), 2);
    rt().runFrames(60);
    EXPECT_EQ(inputState(), Input::CloseUp) << "the picture gives the input back to the close-up";
    EXPECT_EQ(view("m26.pic").currentLabel(), "end");
    EXPECT_EQ(view("m26.mc1").alpha, 1) << "the metal key lies there";
    click("m26.mc.ge0");
    EXPECT_TRUE(inBar(44)) << "blocks still come out once solved";
    EXPECT_EQ(lock().zt, 1);
}

// Before the first draw re is -1. Leaving the side and coming back draws the lock again, which
// clears the digit just entered.
TEST_F(ReliefLock, TheNumberIsDrawnAtTheFirstDrawAndAnEmptyGrooveSaysSo) {
    EXPECT_EQ(lock().re.asInt(), -1);
    open();
    EXPECT_GE(lock().re.asInt(), 5);
    EXPECT_LE(lock().re.asInt(), 9);
    EXPECT_EQ(text(std::string(ui::kViewLayer) + ".m26.pic.mc.t1").text(), std::to_string(lock().re.asInt()));
    click("m26.mc.ge2");
    EXPECT_EQ(message(), "一个方形凹槽。");
    enter("1");
    go(51, 2);
    go(51, 1);
    EXPECT_EQ(digits(), "000") << "a redraw sets the digits back";
}

}  // namespace
}  // namespace veskora::testing
