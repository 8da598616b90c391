#include "lock_fixture.h"

namespace veskora::testing {
namespace {

class Sockets : public LockGame {
protected:
    void open(int id) {
        click("s_m" + std::to_string(id));
        ASSERT_EQ(inputState(), Input::CloseUp);
    }
    double alphaOf(int id) { return view("m" + std::to_string(id)).alpha; }
    int slot(int id, int k) { return puzzle(id).re_arr[size_t(k)].asInt(); }
};

TEST_F(Sockets, ASolvedSingleSocketGivesItsBlockBackAndTakesItAgain) {
    go(2, 1);
    open(61);
    hold(47);
    click("m61.mc");
    EXPECT_EQ(puzzle(61).zt, 1);
    EXPECT_EQ(message(), "门锁解除。");
    EXPECT_EQ(door(37), kOpen);
    EXPECT_EQ(door(38), kOpen);
    EXPECT_EQ(inputState(), Input::Free);
    EXPECT_EQ(alphaOf(61), 0);
    EXPECT_FALSE(inBar(47));

    open(61);
    click("m61.mc");
    EXPECT_EQ(puzzle(61).zt, 0);
    EXPECT_TRUE(inBar(47));
    EXPECT_EQ(door(37), kOpen) << "the doors stay open";
    EXPECT_EQ(inputState(), Input::CloseUp) << "the close-up stays open";
    hold(47);
    click("m61.mc");
    EXPECT_EQ(puzzle(61).zt, 1);
    EXPECT_EQ(inputState(), Input::Free);
}

TEST_F(Sockets, AnAssembledBlockDoesNotFit) {
    go(2, 1);
    open(61);
    item(47)->zt = 2;
    hold(47);
    click("m61.mc");
    EXPECT_EQ(puzzle(61).zt, 0);
    EXPECT_TRUE(inBar(47));
}

TEST_F(Sockets, TheSocketThatAStoryEventSolvedGivesItsBlock) {
    puzzle(62).zt = 1;  // as story event 12 leaves it
    item(51)->get = 1;
    go(17, 3);
    open(62);
    click("m62.mc");
    EXPECT_TRUE(inBar(51));
    EXPECT_EQ(puzzle(62).zt, 0);
}

TEST_F(Sockets, TheTwoBlockLockWithOneBlockLocksAndSwapsBlocks) {
    go(18, 1);
    open(34);
    hold(44);
    click("m34.ge0");
    EXPECT_EQ(puzzle(34).zt, 1);
    EXPECT_EQ(door(45), kLocked);
    EXPECT_EQ(door(46), kBolted);
    EXPECT_EQ(view("m34.ge0").currentFrame(), 2);
    EXPECT_EQ(view("m34.ge0.mc").currentFrame(), 1) << "block 44's picture";
    hold(50);
    click("m34.ge0");
    EXPECT_EQ(puzzle(34).zt, 1) << "a swap";
    EXPECT_EQ(slot(34, 0), 50);
    EXPECT_TRUE(inBar(44));
    EXPECT_FALSE(inBar(50));
    hold(46);
    click("m34.ge1");
    EXPECT_EQ(puzzle(34).zt, 2);
    EXPECT_EQ(door(45), kOpen);
    EXPECT_EQ(door(46), kOpen);
    EXPECT_EQ(message(), "门锁解除。");
}

TEST_F(Sockets, Room18CanBeLeftAfterDoor46IsUnbolted) {
    gameDoors()->letter[12].active = 1;
    puzzle(62).zt = 1;
    gameDoors()->setState(45, kOpen);
    gameDoors()->setState(46, kOpen);
    go(18, 1);  // the unsolved two-block lock shuts the pair again
    EXPECT_EQ(door(45), kLocked);
    EXPECT_EQ(door(46), kBolted);
    go(18, 2);
    click("d46");
    EXPECT_EQ(door(46), kOpen);
    click("d46");  // a door opened by a click is crossed by the next one
    rt().advanceMs(3000);
    EXPECT_EQ(Room::room, 17);
    EXPECT_EQ(Room::cam, 3);
}

TEST_F(Sockets, ASolvedCoinLockSaysSoAndStaysShut) {
    puzzle(54).zt = 1;
    go(79, 1);
    click("s_m54");
    EXPECT_EQ(message(), "门锁已解除。");
    EXPECT_EQ(inputState(), Input::Free);
    EXPECT_EQ(alphaOf(54), 0);
}

TEST_F(Sockets, ThreeCoinsOpenTheirDoors) {
    go(79, 1);
    open(54);
    for (auto [coin, k] : {std::pair{71, 0}, {72, 1}, {73, 2}}) {
        hold(coin);
        click("m54.mc" + std::to_string(k));
    }
    EXPECT_EQ(puzzle(54).zt, 1);
    EXPECT_EQ(door(151), kOpen);
    EXPECT_EQ(door(152), kOpen);
    EXPECT_EQ(view("m54.mc2").currentFrame(), 4) << "the gold coin";
}

TEST_F(Sockets, TheGoldLockGivesItsCoinBackForAnotherCoinAndWantsGold) {
    go(81, 1);
    open(55);
    hold(73);
    click("m55.mc0");
    ASSERT_EQ(door(273), kOpen);
    ASSERT_EQ(inputState(), Input::Free);
    open(55);
    hold(71);
    click("m55.mc0");
    EXPECT_TRUE(inBar(73));
    EXPECT_TRUE(inBar(71));
    EXPECT_EQ(Wpl::now_item, -1);
    EXPECT_TRUE(message().ends_with("需要金币。")) << message();
    EXPECT_EQ(slot(55, 0), 0);
    EXPECT_EQ(door(273), kOpen);
    EXPECT_EQ(door(274), kOpen);
}

TEST_F(Sockets, TheBrokenLockSaysSoAndDoesNotOpen) {
    puzzle(56).zt = 1;
    go(79, 1);
    click("s_m56");
    EXPECT_EQ(message(), "已损坏。");
    EXPECT_EQ(inputState(), Input::Free);
    EXPECT_EQ(alphaOf(56), 0);
}

}  // namespace
}  // namespace veskora::testing
