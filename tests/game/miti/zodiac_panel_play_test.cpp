/*
 * Plays the coin-operated sign panel, puzzle 52, together with the clue that shows its trap pair.
 * A coin paid at the slot sets the panel's zt to 1; a sign button then asks a question, and
 * confirming it toggles the sign's light and returns zt to 0. The lights are read from the letter
 * array of the game's doors, while the panel's tips flag tells whether the clue is open.
 */
#include "game/miti/zodiac_panel.h"
#include "game/world/map.h"
#include "lock_fixture.h"

namespace veskora::testing {
namespace {

class ZodiacPanel : public LockGame {
protected:
    void SetUp() override {
        LockGame::SetUp();
        go(35, 2);
    }
    // The reference cast throws std::bad_cast if puzzle 52 has another class, so a wrong catalogue
    // entry fails the test at once.
    _52_XingZuo& panel() { return dynamic_cast<_52_XingZuo&>(puzzle(52)); }
    int lit(int k) { return gameDoors()->letter[size_t(k)].active; }
    std::string line(int k) { return text(ui::choice(k)).text(); }
    void pay(int coin) {
        hold(coin);
        click("m52.toubikou");
    }
};

TEST_F(ZodiacPanel, DecliningKeepsTheCoinPaidAndTheNextButtonAsksAgain) {
    click("m52.d5");
    EXPECT_EQ(message(), "操作前需要投币。");
    pay(71);
    EXPECT_EQ(message(), "投币成功。");
    EXPECT_EQ(panel().zt, 1);
    EXPECT_FALSE(inBar(71));

    click("m52.d5");
    EXPECT_EQ(inputState(), Input::PuzzleQuestion);
    EXPECT_EQ(message(), "要按下按钮吗？");
    EXPECT_EQ(line(3), "按下");
    EXPECT_EQ(line(4), "不按下");
    // Emptied here so that the exact comparison below sees just the sound of declining.
    clearSounds();
    clickOn(ui::choice(4));
    EXPECT_EQ(sounds(), std::vector<std::string>{"S_off"});
    EXPECT_EQ(inputState(), Input::Free);
    EXPECT_EQ(line(4), "");
    EXPECT_EQ(panel().zt, 1) << "the coin stays paid";
    EXPECT_EQ(lit(5), 0);

    click("m52.d5");
    ASSERT_EQ(inputState(), Input::PuzzleQuestion) << "asked again without a new coin";
    clickOn(ui::choice(3));
    EXPECT_EQ(lit(5), 1);
    EXPECT_EQ(panel().zt, 0);
    EXPECT_EQ(view("m52.d5").currentFrame(), 2);
    EXPECT_EQ(message(), "");
}

TEST_F(ZodiacPanel, ACoinIsTakenOnlyAtTheSlotAndOnlyOnce) {
    click("m52.toubikou");
    EXPECT_EQ(message(), "投币口。");
    hold(9);
    click("m52.toubikou");
    EXPECT_EQ(message(), "没有效果。") << "what the slot refuses, the hand lets go";
    EXPECT_TRUE(inBar(9));
    pay(71);
    pay(72);
    EXPECT_TRUE(inBar(72)) << "one coin is paid already";
}

TEST_F(ZodiacPanel, SwitchingASignOffStillRunsItsDoors) {
    // Lit beforehand, so the press takes sign 11 from 1 to 0; doors 53 and 54 must open all the
    // same.
    gameDoors()->letter[11].active = 1;
    ASSERT_NE(door(53), kOpen);
    pay(72);
    click("m52.d11");
    clickOn(ui::choice(3));
    EXPECT_EQ(lit(11), 0);
    EXPECT_EQ(door(53), kOpen);
    EXPECT_EQ(door(54), kOpen);
}

TEST_F(ZodiacPanel, TheClueOpensOnItsButtonWithThisGamesTrapPair) {
    go(31, 6);
    click("b_t_m52");
    EXPECT_EQ(Miti::now_miti, 52);
    EXPECT_TRUE(panel().tips);
    EXPECT_EQ(view("t_m52").currentFrame(), 2);
    // Compared with re_arr instead of fixed numbers, because the pair belongs to the game being
    // played.
    EXPECT_EQ(view("t_m52.t0").currentFrame(), panel().re_arr[1][0].asInt());
    EXPECT_EQ(view("t_m52.t1").currentFrame(), panel().re_arr[1][1].asInt());
    clickOn("fx.f1");  // an arrow lies outside the clue, but moves the player: a redraw closes it
    EXPECT_FALSE(panel().tips);
    go(31, 6);
    click("b_t_m52");
    ASSERT_TRUE(panel().tips);
    clickAt(590, 390);
    EXPECT_FALSE(panel().tips);
    EXPECT_EQ(view("t_m52").currentFrame(), 1);
}

TEST_F(ZodiacPanel, TheMapsPreviewOfTheRoomLeavesTheOpenClueOpen) {
    go(31, 6);
    click("b_t_m52");
    Map& map = *gameMap();
    map.f_map(&clip(ui::kBigMap), *gameDoors(), *gameRoom());  // opened: it draws this view
    // The clue is checked only after two calls in a row, so neither of them may close it.
    map.f_map(&clip(ui::kBigMap), *gameDoors(), *gameRoom());
    EXPECT_TRUE(panel().tips);
    EXPECT_EQ(view("t_m52").currentFrame(), 2);
}

}  // namespace
}  // namespace veskora::testing
