/*
 * Plays the hand wheels: turning, taking out and mounting them at the pool (puzzle 28), the hand
 * wheel door (29) and the compartment (58), and what a drained pool does to doors. The red wheel
 * is item 56 and the green one 75. The pool starts with the red wheel but turns with the green,
 * while the compartment starts with the green and turns with the red, so the two have to be
 * exchanged. Draining ends in a cut scene, which the helpers play out before the next step.
 */
#include <string>

#include "game/world/map.h"
#include "game/world/move_ai.h"
#include "lock_fixture.h"

namespace veskora::testing {
namespace {

class HandWheels : public LockGame {
protected:
    // The stepper prompt of a mounted wheel: question, choices, then the answer line.
    void answer(const std::string& socket, int line) {
        click(socket);
        EXPECT_EQ(message(), "要怎么办呢？");
        EXPECT_EQ(inputState(), Input::PuzzleQuestion);
        click(socket);
        EXPECT_EQ(text("s1").text(), "转动手轮");
        EXPECT_EQ(text("s2").text(), "取出手轮");
        clickOn("s" + std::to_string(line));
    }
    void swapPoolWheel() {
        go(17, 7);
        answer("m28", 2);
        // The green wheel is simply given here instead of being fetched from the compartment. The
        // red one stays in the bar.
        hold(75);
        click("m28");
    }
    void drain() {
        swapPoolWheel();
        answer("m28", 1);
        playCutScene();
    }
};

TEST_F(HandWheels, ThePoolTurnsOnlyWithTheGreenWheelAndDrainsAndFillsAgain) {
    go(17, 7);
    answer("m28", 1);
    EXPECT_EQ(message(), "无法转动，型号不匹配。");
    EXPECT_EQ(inputState(), Input::Free);
    EXPECT_EQ(puzzle(28).zt, 0);
    answer("m28", 2);
    EXPECT_TRUE(inBar(56));
    EXPECT_EQ(view("m28").currentFrame(), 1);
    click("m28");
    EXPECT_EQ(message(), "一个圆孔。");
    hold(75);
    click("m28");
    EXPECT_EQ(message(), "安上手轮。");
    EXPECT_EQ(view("m28").currentFrame(), 3);
    EXPECT_FALSE(inBar(75));
    answer("m28", 1);
    ASSERT_TRUE(Movie::playing());
    EXPECT_EQ(std::string(Movie::playing()->scene.name), "WaterDown");
    // The state changes as the scene starts, while the water clip is checked only after the scene
    // has ended.
    EXPECT_EQ(puzzle(28).zt, 1);
    playCutScene();
    EXPECT_EQ(view("water").alpha, 0);
    answer("m28", 1);
    EXPECT_EQ(std::string(Movie::playing()->scene.name), "WaterUp");
    playCutScene();
    EXPECT_EQ(puzzle(28).zt, 0);
    EXPECT_EQ(view("water").alpha, 1);
}

TEST_F(HandWheels, WhileThePoolIsFullItsWaterSaysSoAndTheCloseViewsStayShut) {
    go(17, 1);
    click("water");
    EXPECT_EQ(message(), "水池里注满了水。");
    drain();
    go(17, 1);
    EXPECT_EQ(view("water").alpha, 0);
    go(86, 1);
    EXPECT_EQ(view("water1").alpha, 0);
}

TEST_F(HandWheels, DrainingWithDoor205OpenMakesBothItsSidesWaterDoors) {
    // Each side of a door has its own state, so both are opened by hand.
    gameDoors()->setState(205, kOpen);
    gameDoors()->setState(206, kOpen);
    drain();
    EXPECT_EQ(door(205), kWater);
    EXPECT_EQ(door(206), kWater);
    EXPECT_EQ(door(201), kCannotOpen) << "only open or water sides change";
}

TEST_F(HandWheels, ADoorOpenedWhileDrainedTakesItsWaterStateAtTheNextDoorClick) {
    drain();
    // Draining has already gone over the doors, so this side stays open until some door is
    // clicked. The click on 201 is enough to change 271.
    gameDoors()->setState(271, kOpen);
    go(17, 4);
    click("d201");
    EXPECT_EQ(door(271), kWater);
}

TEST_F(HandWheels, DrainedWithTheLiftPoweredDoor181IsAWaterDoorNotAWayIntoTheLiftHall) {
    drain();
    for (int side = 173; side <= 182; ++side) gameDoors()->setState(side, kOpen);
    go(86, 1);
    click("d181");
    EXPECT_EQ(door(181), kWater);
    // Time enough for a walk to show itself, if the click had started one.
    rt().advanceMs(3000);
    EXPECT_EQ(Room::room, 86);
}

// The walk crosses its doors without the pool's hook: a side left open is crossed even
// though the drained pool would make it a water door at a click.
TEST_F(HandWheels, TheWalkCrossesASideInState1WithoutAskingThePool) {
    drain();
    for (int side = 173; side <= 182; ++side) gameDoors()->setState(side, kOpen);
    go(86, 1);
    gameMap()->visit(81);
    gameMap()->walk = std::make_unique<Move_Ai>(86, 81, *gameRoom(), *gameDoors());
    // At most 20 steps of 500 ms, so a walk that gets stuck fails the check below instead of
    // looping forever.
    for (int k = 0; k < 20 && Room::room != 81; ++k) rt().advanceMs(500);
    EXPECT_EQ(Room::room, 81);
    EXPECT_EQ(door(181), kOpen);
}

TEST_F(HandWheels, TheRedWheelOpensAndCrossesTheHandWheelDoorAndTakingItOutShutsTheDoor) {
    go(17, 4);
    click("m29");
    EXPECT_EQ(message(), "一个圆孔。");
    hold(56);
    click("m29");
    EXPECT_EQ(message(), "安上手轮。");
    EXPECT_EQ(view("m29").currentFrame(), 2);
    answer("m29", 1);
    EXPECT_EQ(door(201), kOpen);
    // Turning the wheel also sends the player through the door, so the test has to return to room
    // 17 before taking the wheel out.
    rt().advanceMs(3000);
    EXPECT_EQ(Room::room, 73);
    go(17, 4);
    answer("m29", 2);
    EXPECT_EQ(door(201), kCannotOpen) << "even after it was opened";
    EXPECT_TRUE(inBar(56));
}

TEST_F(HandWheels, TheCompartmentOpensWithTheRedWheelAndOnceLoweredOnlyGivesItsWheelBack) {
    go(27, 1);
    answer("m58.mc.sl", 1);
    EXPECT_EQ(message(), "无法转动，型号不匹配。");
    answer("m58.mc.sl", 2);
    EXPECT_TRUE(inBar(75));
    click("m58.mc.sl");
    EXPECT_EQ(message(), "") << "an empty socket says nothing here";
    hold(56);
    click("m58.mc.sl");
    answer("m58.mc.sl", 1);
    EXPECT_EQ(puzzle(58).zt, 1);
    EXPECT_EQ(view("m58").currentFrame(), 2);
    EXPECT_EQ(view("m58.mc1").currentFrame(), 62 + 2) << "the fire key shows";
    // Turning the wheel again closes the compartment: the state goes from 1 back to 0.
    answer("m58.mc.sl", 1);
    EXPECT_EQ(puzzle(58).zt, 0);
    // State -1 is what the solved disc, puzzle 42, leaves here. The view is entered again so that
    // it is drawn lowered; from then on one click returns the wheel and no question is asked.
    puzzle(58).zt = -1;
    go(27, 1);
    EXPECT_EQ(view("m58.mc").y, 70);
    click("m58.mc.sl");
    EXPECT_TRUE(inBar(56)) << "given back at once";
    EXPECT_EQ(inputState(), Input::Free);
    EXPECT_EQ(view("m58.mc.sl").currentFrame(), 1);
}

}  // namespace
}  // namespace veskora::testing
