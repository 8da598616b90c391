/*
 * Checks how the numbers dealt to blocks 44 to 55 drive two locks. The first drawing of the music
 * lock's view, room 42, stores a number in each block's re. In the music lock, puzzle 36, that
 * number picks a place in the tune; in the nine-button lock, puzzle 41, it sets the order of the
 * presses. The deal therefore has to come before blocks or assemblies are placed, and one test
 * turns that order round on purpose.
 */
#include "lock_fixture.h"

#include <algorithm>
#include <set>

#include "game/item/assembly.h"
#include "game/miti/block_numbers.h"

namespace veskora::testing {
namespace {

class BlockNumbers : public LockGame {
protected:
    int number(int block) { return item(block)->re.asInt(); }
    void openMusic() {
        go(42, 1);
        click("s_m36");
        ASSERT_EQ(inputState(), Input::CloseUp);
    }
    void place(int k, int block) {
        hold(block);
        click("m36.ge" + std::to_string(k));
    }
    // The button under groove k clicked until it shows the note the block's number points to.
    void tune(int k) {
        // Block numbers count from 1 and the tune from 0: a block numbered 5 wants tune[4]. The
        // groove's block id is read from re_arr[3], so a block must be in place first. The loop
        // also stops on zt, because solving closes the close-up and the button could no longer be
        // clicked.
        const int want = _36_XiaoXingXing::tune[number(puzzle(36).re_arr[3][size_t(k)].asInt()) - 1];
        while (puzzle(36).re_arr[0][size_t(k)].asInt() != want && puzzle(36).zt == 0) click("m36.btn" + std::to_string(k));
    }
    // Builds a finished assembly directly in the item state: the first block stands for all three
    // through zuheArr, and the other two are only marked as got. The first block's own mark is
    // cleared again before it is carried.
    void assemble(const Slots& slots) {
        for (int id : slots) item(id)->get = 1;
        Item& first = *item(slots[0]);
        first.get = 0;
        first.zuheArr = slotsValue(slots);
        first.zt = 3;
        carry(slots[0]);
    }
    void openNine() {
        go(76, 2);
        click("s_m41");
        ASSERT_EQ(inputState(), Input::CloseUp);
    }
    // The three assemblies into the grooves; joined first unless the player holds them already.
    void fillNine(bool join = true) {
        // Groove g takes the assembly that starts with block 44 + g, and only that first block is
        // held. The closing assertion matters to the callers, since the buttons are meant to be
        // pressed with all three assemblies in.
        const Slots assemblies[] = {{44, 48, 52}, {45, 49, 53}, {46, 50, 54}};
        for (int g = 0; g < 3; ++g) {
            if (join) assemble(assemblies[g]);
            hold(assemblies[g][0]);
            click("m41.ge" + std::to_string(g));
        }
        ASSERT_EQ(puzzle(41).re.asInt(), 3);
    }
    // The nine buttons in the ascending order of their numbers.
    void pressInOrder() {
        // The number comes first in each pair so that the sort orders by it. Numbers 12, 3 and 7
        // on buttons 0, 1 and 2 would be pressed as 1, 2, 0.
        std::vector<std::pair<int, int>> byNumber;
        for (int k = 0; k < 9; ++k) byNumber.push_back({puzzle(41).re_arr[1][size_t(k)].asInt(), k});
        std::sort(byNumber.begin(), byNumber.end());
        for (auto [n, k] : byNumber) click("m41.b" + std::to_string(k));
    }
};

TEST_F(BlockNumbers, TheFirstDrawDealsTwelveDistinctNumbersFrom1To16) {
    EXPECT_FALSE(item(44)->re.isNumber());
    go(42, 1);
    std::set<int> dealt;
    for (int id = 44; id <= 55; ++id) {
        EXPECT_GE(number(id), 1);
        EXPECT_LE(number(id), 16);
        dealt.insert(number(id));
    }
    // Twelve inserts leave twelve entries only if no number was dealt twice.
    EXPECT_EQ(dealt.size(), 12u);
}

TEST_F(BlockNumbers, FourBlocksWithTheirNotesOpenDoors123And124) {
    openMusic();
    place(0, 44);
    EXPECT_EQ(text(std::string(ui::kViewLayer) + ".m36.tt0").text(), std::to_string(number(44)));
    place(1, 49);
    place(2, 54);
    for (int k = 0; k < 3; ++k) tune(k);
    EXPECT_EQ(puzzle(36).zt, 0) << "three grooves filled never solve, whatever the notes";
    // Fourteen clicks are two full rounds of the seven notes, so button 0 passes its right note
    // with the fourth groove still empty, and ends where it began.
    for (int n = 0; n < 14; ++n) click("m36.btn0");
    EXPECT_EQ(puzzle(36).zt, 0);
    tune(0);
    clearSounds();
    place(3, 47);
    tune(3);
    EXPECT_EQ(puzzle(36).zt, 1);
    EXPECT_EQ(message(), "门锁解除。");
    EXPECT_EQ(door(123), kOpen);
    EXPECT_EQ(door(124), kOpen);
    EXPECT_EQ(inputState(), Input::Free);
    EXPECT_EQ(view("m36").alpha, 0) << "it closes itself";
    EXPECT_EQ(sounds().back(), "S_unlock");
}

TEST_F(BlockNumbers, TheFourthBlockUnderAButtonAlreadyOnItsNoteSolvesAtOnce) {
    openMusic();
    for (int k = 0; k < 3; ++k) {
        place(k, 44 + k);
        tune(k);
    }
    // The note is written straight into the state because a button over an empty groove does not
    // step. Placing the block is then the last thing missing.
    puzzle(36).re_arr[0][3] = _36_XiaoXingXing::tune[number(47) - 1];
    place(3, 47);
    EXPECT_EQ(puzzle(36).zt, 1);
    EXPECT_EQ(door(123), kOpen);
}

TEST_F(BlockNumbers, AButtonStepsItsNoteAndPlaysIt) {
    openMusic();
    click("m36.btn0");
    EXPECT_EQ(puzzle(36).re_arr[0][0].asInt(), 1) << "no block, no note";
    place(0, 44);
    puzzle(36).re_arr[0][0] = 7;
    clearSounds();
    click("m36.btn0");
    EXPECT_EQ(puzzle(36).re_arr[0][0].asInt(), 1) << "si wraps to do";
    EXPECT_EQ(text(std::string(ui::kViewLayer) + ".m36.t0").text(), "do");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"S_do"})) << "note m1";
    // A click on a filled groove takes the block back into the bar; the next click finds the
    // groove empty and only describes it.
    click("m36.ge0");
    EXPECT_TRUE(inBar(44));
    EXPECT_EQ(puzzle(36).re_arr[2][0].asInt(), 0);
    click("m36.ge0");
    EXPECT_EQ(message(), "一个暗格。");
}

TEST_F(BlockNumbers, TheLoudspeakerPlaysTheTune) {
    go(1, 1);
    click("t_m36");
    EXPECT_EQ(message(), "某处喇叭放出了声音……");
    EXPECT_EQ(Miti::now_miti, 36) << "a click on the clue selects the puzzle";
}

TEST_F(BlockNumbers, TheNineNumbersInAscendingOrderOpenDoors149And150) {
    go(42, 1);  // the deal
    openNine();
    click("m41.ge0");
    EXPECT_EQ(message(), "一个长方形暗格。");
    fillNine();
    click("m41.b0");
    EXPECT_EQ(text(std::string(ui::kViewLayer) + ".m41.tt").text(), "Code:*");
    // The entry must be empty again, or the star from the press above would count as the first of
    // the nine.
    click("m41.clear_btn");
    EXPECT_EQ(text(std::string(ui::kViewLayer) + ".m41.tt").text(), "Code:");
    pressInOrder();
    EXPECT_EQ(puzzle(41).zt, 1);
    EXPECT_EQ(message(), "门锁解除。");
    EXPECT_EQ(door(149), kOpen);
    EXPECT_EQ(door(150), kOpen);
    EXPECT_EQ(inputState(), Input::Free);
    EXPECT_EQ(view("m41").alpha, 0);
    EXPECT_EQ(view("m41.tips").tint->rgb, 0x00FF00u);
    // The lock closed itself on solving, so it is opened again before the assemblies can be taken
    // out.
    click("s_m41");
    click("m41.back_btn");
    EXPECT_TRUE(inBar(44) && inBar(45) && inBar(46)) << "the assemblies come back";
    EXPECT_EQ(door(149), kOpen) << "the doors stay open";
    EXPECT_EQ(view("m41.tips").tint->rgb, 0x00FF00u);
}

TEST_F(BlockNumbers, AssembliesPlacedBeforeTheDealNeverSolveUntilPlacedAgain) {
    openNine();
    fillNine();
    setInputState(Input::Free);  // the close-up left
    // Dealing now gives the blocks their numbers, but the buttons keep what they took over when
    // the assemblies were placed.
    go(42, 1);                   // the deal, after the assemblies went in
    ASSERT_TRUE(item(44)->re.isNumber());
    openNine();
    pressInOrder();
    EXPECT_EQ(puzzle(41).zt, 0);
    click("m41.back_btn");
    ASSERT_EQ(puzzle(41).re.asInt(), 0);
    // The assemblies are already joined and back with the player, so they are only placed again,
    // which gives the buttons the dealt numbers.
    fillNine(false);
    pressInOrder();
    EXPECT_EQ(puzzle(41).zt, 1);
}

}  // namespace
}  // namespace veskora::testing
