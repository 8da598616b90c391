/*
 * Opens two locks by clicks on their clips: puzzle 19, where cards are turned until they match a
 * pattern of two faces, and puzzle 22, whose digits turn while its card sits in the slot. Tests go
 * to a room view, click, then read the puzzle's zt, its arrays, the message and the doors. Where
 * the outcome hangs on a pattern or a code, it is written into the puzzle first, so that the
 * expected result is known.
 */
#include "lock_fixture.h"

#include "game/miti/ascii_note.h"
#include "game/miti/card_locks.h"

namespace veskora::testing {
namespace {

class CardLocks : public LockGame {
protected:
    // A failed ASSERT here returns from the helper alone, so the calling test still runs on with
    // the close-up shut.
    void openPoker() {
        go(17, 1);
        click("s_m19");
        ASSERT_EQ(inputState(), Input::CloseUp);
    }
    int card(int k) { return puzzle(19).re_arr[size_t(k)].asInt(); }
    void setPattern(int pattern) {
        Miti& poker = puzzle(19);
        poker.re = pattern;
        // The pattern is text, so taking '0' from the character '1' gives the number 1 that a
        // turned card holds.
        for (int k = 0; k < _19_Poker::kCards; ++k) poker.re_arr[size_t(k)] = _19_Poker::note[pattern][k] - '0';
    }
    void insertCard() {
        go(31, 3);
        hold(_22_ASCII::kCard);
        click("m22.mc");
        ASSERT_EQ(puzzle(22).zt, 1);
    }
    void enter(const std::string& code) {
        // Steps a digit until it matches instead of counting clicks, so it works from whatever the
        // last entry left: after 816591, entering 816590 turns just the last digit on from 1 round
        // to 0. The card must be in the slot, since digits ignore clicks without it and this loop
        // would not end.
        for (size_t k = 0; k < code.size(); ++k)
            while (puzzle(22).re_arr[0][k].asInt() != code[k] - '0') click("m22.b" + std::to_string(k));
        click("m22.btn");
    }
};

TEST_F(CardLocks, ThePokerPresetIsACardOfItsPatternThatNeverTurns) {
    for (int pattern : {0, 1}) {
        puzzle(19).re = pattern;
        const int preset = static_cast<_19_Poker&>(puzzle(19)).preset();
        EXPECT_EQ(preset, pattern == 0 ? 0 : 8);
        EXPECT_EQ(_19_Poker::note[pattern][preset], '1');
    }
    EXPECT_EQ(card(static_cast<_19_Poker&>(puzzle(19)).preset()), 1) << "dealt face two at creation";
    puzzle(19).re = 1;
    puzzle(19).re_arr[8] = 1;
    openPoker();
    click("m19.b8");
    EXPECT_EQ(card(8), 1) << "the preset card stays";
    click("m19.b3");
    EXPECT_EQ(card(3), 1);
    EXPECT_EQ(view("m19.b3").currentFrame(), 2);
    click("m19.b3");
    EXPECT_EQ(card(3), 0);
}

TEST_F(CardLocks, ThePokerPatternOpensDoors39And40AndAWrongOneDoesNot) {
    openPoker();
    click("m19.ok");
    EXPECT_EQ(message(), "密码错误。");
    EXPECT_EQ(puzzle(19).zt, 0);
    setPattern(1);
    click("m19.ok");
    EXPECT_EQ(puzzle(19).zt, 1);
    EXPECT_EQ(message(), "密码正确，门锁解除。");
    EXPECT_EQ(door(39), kOpen);
    EXPECT_EQ(door(40), kOpen);
    EXPECT_EQ(inputState(), Input::Free);
    EXPECT_EQ(view("m19").alpha, 0);
    click("s_m19");
    EXPECT_EQ(message(), "门锁已解除。");
    EXPECT_EQ(inputState(), Input::Free) << "a solved lock does not open again";
}

TEST_F(CardLocks, TheCardRowsWantTheCodesOfTheLettersBelowTheirKeys) {
    EXPECT_STREQ(asciiNote()[0].characters, "1!");
    EXPECT_STREQ(asciiNote()[0].code, "816590");
    // The stored code is a number, so this match needs codes without a leading zero.
    EXPECT_EQ(std::to_string(puzzle(22).re_arr[1].asInt()), asciiNote()[size_t(puzzle(22).re.asInt())].code);
}

TEST_F(CardLocks, RowZeroOpensDoors89And90With816590AndTheCardStays) {
    puzzle(22).re = 0;
    puzzle(22).re_arr[1] = 816590;
    go(31, 3);
    click("m22.b0");
    EXPECT_EQ(puzzle(22).re_arr[0][0].asInt(), 0) << "no digits without the card";
    click("m22.mc");
    EXPECT_EQ(message(), "一个长方形卡槽。");
    insertCard();
    EXPECT_EQ(message(), "磁卡安装完毕，请输入密码。");
    EXPECT_FALSE(inBar(_22_ASCII::kCard));
    EXPECT_EQ(view("m22.mc").currentFrame(), 2);
    enter("816591");
    EXPECT_EQ(message(), "密码错误。");
    EXPECT_EQ(puzzle(22).zt, 1);
    enter("816590");
    EXPECT_EQ(message(), "密码正确，门锁解除。");
    EXPECT_EQ(puzzle(22).zt, 2);
    EXPECT_EQ(door(89), kOpen);
    EXPECT_EQ(door(90), kOpen);
    click("m22.mc");
    EXPECT_EQ(puzzle(22).zt, 2) << "the card stays in the opened lock";
    EXPECT_FALSE(inBar(_22_ASCII::kCard));
}

TEST_F(CardLocks, TheSlotGivesTheCardBackAndKeepsTheDigits) {
    insertCard();
    click("m22.b2");
    click("m22.mc");
    EXPECT_EQ(puzzle(22).zt, 0);
    EXPECT_TRUE(inBar(_22_ASCII::kCard));
    EXPECT_EQ(view("m22.mc").currentFrame(), 1);
    EXPECT_EQ(puzzle(22).re_arr[0][2].asInt(), 1);
}

TEST_F(CardLocks, TheEquationSpeaksOnlyWhileTheSlotIsEmpty) {
    go(15, 1);
    click("t_m22");
    EXPECT_EQ(message(), "一串字符，好像是关于什么的等式。");
    puzzle(22).zt = 1;
    click("t_m22");
    EXPECT_EQ(message(), "");
}

}  // namespace
}  // namespace veskora::testing
