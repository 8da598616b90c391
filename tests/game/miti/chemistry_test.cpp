/*
 * Follows liquids through two puzzles: the lab of room 46, where two reagents poured in the right
 * order open a compartment, and the stove of room 4, where hot water changes a plate. The thread
 * is the beaker's zt, 0 when empty and otherwise the number of what it holds; filling at a water
 * place writes a number there and shows the inspect view, pouring sets it back to 0. Tests plant
 * beakers with the contents they need, so none depends on another's fetching. The stove fixture
 * builds on the lab's to share its beaker helpers.
 */
#include <string>
#include <tuple>
#include <vector>

#include "game/common/sounds.h"
#include "lock_fixture.h"

namespace veskora::testing {
namespace {

class ChemistryLab : public LockGame {
protected:
    int target(int k) { return puzzle(10).re_arr[0][size_t(k)].asInt(); }
    // Beaker `id` in hand, holding `state`.
    void holdBeaker(int id, int state) {
        hold(id);
        item(id)->zt = state;
    }
    void closeInspect() {
        clickOn(ui::kInspectBack);
        rt().runFrames(2);
        ASSERT_EQ(inputState(), Input::Free);
    }
};

TEST_F(ChemistryLab, TheShelfHandsOutTheReagentThatStandsOnIt) {
    go(46, 3);
    // Place 16 shows item 20 on frame 20 - 16 + 1 = 5, while frame 1 is a place with nothing on
    // it.
    EXPECT_EQ(view("m10.gz16").currentFrame(), 20 - 16 + 1);
    EXPECT_EQ(view("m10.gz17").currentFrame(), 1);
    click("m10.gz17");
    EXPECT_FALSE(inBar(20));
    click("m10.gz16");
    EXPECT_TRUE(inBar(20));
    EXPECT_EQ(view("m10.gz16").currentFrame(), 1);
    go(46, 4);
    go(46, 3);
    EXPECT_EQ(view("m10.gz16").currentFrame(), 1) << "taken for good";
}

TEST_F(ChemistryLab, TheTargetsAreDrawnFromTheirSetsAtTheFirstSightOfTheContainer) {
    EXPECT_EQ(puzzle(10).re_arr[0].size(), 0u);
    for (int draw = 0; draw < 30; ++draw) {
        // Emptying the array puts it back to what it was before the first sight, so each round
        // draws anew; with five and two values there are ten pairs, too many for a single visit to
        // tell much.
        puzzle(10).re_arr[0] = rt::Value::array();
        go(46, 4);
        EXPECT_TRUE(target(0) == 14 || target(0) == 15 || target(0) == 17 || target(0) == 19 || target(0) == 20) << target(0);
        EXPECT_TRUE(target(1) == 16 || target(1) == 18) << target(1);
        EXPECT_EQ(view("m10.mc1").currentFrame(), target(0));
        EXPECT_EQ(view("m10.mc2").currentFrame(), target(1));
    }
}

TEST_F(ChemistryLab, TheSecondTargetFirstDoesNothingAndTheRightOrderOpensTheCompartment) {
    go(46, 4);
    EXPECT_EQ(view("m10.d1").currentFrame(), 2);
    EXPECT_EQ(view("m10.d2").currentFrame(), 1);
    click("m10.rq");
    EXPECT_EQ(message(), "一个容器。");
    holdBeaker(17, 0);
    click("m10.rq");
    EXPECT_EQ(message(), "没有效果。") << "the controller lets go of the empty beaker after the remark";
    // The two sets of targets have no number in common, so the second target can't be taken for
    // the first by chance.
    holdBeaker(17, target(1));
    click("m10.rq");
    EXPECT_EQ(message(), "将试剂倒入容器，但没有效果。");
    EXPECT_EQ(puzzle(10).zt, 0);
    EXPECT_EQ(item(17)->zt, 0) << "the beaker is emptied all the same";
    EXPECT_EQ(Wpl::now_item, -1);
    EXPECT_TRUE(inBar(17));
    holdBeaker(17, target(0));
    click("m10.rq");
    EXPECT_EQ(message(), "答案正确。");
    EXPECT_EQ(puzzle(10).zt, 1);
    EXPECT_EQ(view("m10.d1").currentFrame(), 3);
    // Another beaker serves for the second step: the contents and their order count, not which
    // beaker brings them.
    holdBeaker(18, target(1));
    click("m10.rq");
    EXPECT_EQ(puzzle(10).zt, 2);
    rt().runFrames(2);
    EXPECT_EQ(inputState(), Input::Blocked) << "the compartment opens";
    rt().runFrames(60);
    EXPECT_EQ(inputState(), Input::Free);
    EXPECT_EQ(view("m10.ange").currentLabel(), "end");
    EXPECT_EQ(view("m10.ange.mc1").currentFrame(), 53 + 2) << "block 53 lies inside";
    // 7 is in neither set of targets, yet once the puzzle is at 2 it gets the same answer and the
    // beaker is emptied.
    holdBeaker(21, 7);
    click("m10.rq");
    EXPECT_EQ(message(), "答案正确。");
    EXPECT_EQ(item(21)->zt, 0);
    go(46, 3);
    go(46, 4);
    EXPECT_EQ(view("m10.ange").currentLabel(), "end");
}

// Each water place gives its own water to an empty beaker and opens the inspect view on it.
TEST_F(ChemistryLab, EveryWaterPlaceGivesItsWaterToAnEmptyBeaker) {
    // Room, view, clip and the water's number: 2 from the lab tap, 22 in rooms 65 and 66, 21 from
    // the pool and the faucets.
    const std::vector<std::tuple<int, int, std::string, int>> places = {
        {46, 4, "m10_water", 2}, {65, 1, "water", 22}, {66, 1, "water", 22}, {17, 1, "water", 21},
        {14, 2, "w2", 21},       {15, 2, "w5", 21},    {33, 2, "w9", 21},   {34, 2, "w3", 21},
        {52, 2, "w4", 21},       {53, 2, "w8", 21},
    };
    for (const auto& [room, cam, clip, water] : places) {
        go(room, cam);
        if (clip == "m10_water") click(clip);  // turned on first
        // The clip water also begins with w but is no faucet, so it is left out; the faucets are
        // made to run by hand, as a stopped one gives nothing.
        if (clip[0] == 'w' && clip != "water") view(clip).visible = true;  // a running faucet
        holdBeaker(17, 0);
        click(clip);
        EXPECT_EQ(item(17)->zt, water) << room;
        EXPECT_EQ(inputState(), Input::Inspect) << room;
        closeInspect();
    }
}

// The lab's puzzle takes the click before the pool's wheel, whose remark must not replace the
// filled beaker's description.
TEST_F(ChemistryLab, APoolFillShowsTheBeakerNotThePoolsRemark) {
    go(17, 1);
    holdBeaker(17, 0);
    click("water");
    EXPECT_EQ(item(17)->zt, 21);
    EXPECT_EQ(message(), item(17)->infoNow());
    EXPECT_NE(message(), "水池里注满了水。");
}

TEST_F(ChemistryLab, NoWaterFromADrainedPoolAStoppedFaucetOrTheDormsMarks) {
    go(14, 2);
    holdBeaker(17, 0);
    click("w2");
    EXPECT_EQ(item(17)->zt, 0) << "the faucet does not run";
    puzzle(28).zt = 1;
    go(17, 1);
    // Shown by hand, so that the refusal comes from puzzle 28 and not from the clip being hidden.
    view("water").alpha = 1;
    holdBeaker(17, 0);
    click("water");
    EXPECT_EQ(item(17)->zt, 0) << "the pool is drained";
    // The clip name w2 is the faucet of room 14 as well, so the room has to decide, not the name.
    go(68, 3);
    view("w2").visible = true;
    holdBeaker(17, 0);
    click("w2");
    EXPECT_EQ(item(17)->zt, 0) << "a mark of the dorm is no faucet";
}

TEST_F(ChemistryLab, AFilledBeakerKeepsWhatItHolds) {
    go(65, 1);
    holdBeaker(18, 15);
    click("water");
    EXPECT_EQ(message(), "烧杯已盛有试剂。");
    EXPECT_EQ(item(18)->zt, 15);
    EXPECT_EQ(Wpl::now_item, -1);
}

TEST_F(ChemistryLab, TheLabTapRunsUntilTurnedOffOrTheViewChanges) {
    go(46, 4);
    EXPECT_EQ(view("m10_water").alpha, 0);
    click("m10_water");
    EXPECT_EQ(message(), "水龙头已打开。");
    EXPECT_EQ(view("m10_water").alpha, 1);
    EXPECT_EQ(Sounds::ambience(), "water");
    click("m10_water");
    EXPECT_EQ(message(), "水龙头已关闭。");
    EXPECT_EQ(view("m10_water").alpha, 0);
    EXPECT_NE(Sounds::ambience(), "water");
    click("m10_water");
    go(46, 3);
    EXPECT_NE(Sounds::ambience(), "water") << "another view of the lab";
    go(46, 4);
    EXPECT_EQ(view("m10_water").alpha, 0);
}

TEST_F(ChemistryLab, ThePaperStripSoakedInThePoolFixesTheCodeLengthOnce) {
    go(17, 1);
    hold(31);
    click("water");
    const int length = puzzle(18).re.asInt();
    EXPECT_GE(length, 6);
    EXPECT_LE(length, 19);
    EXPECT_EQ(item(31)->zt, 2);
    EXPECT_EQ(inputState(), Input::Inspect);
    closeInspect();
    // A length redrawn out of 6 to 19 could equal the old one by chance, so one repeat would prove
    // little.
    for (int again = 0; again < 10; ++again) {
        hold(31);
        click("water");
        EXPECT_EQ(puzzle(18).re.asInt(), length);
        if (inputState() == Input::Inspect) closeInspect();
    }
}

class Stove : public ChemistryLab {
protected:
    // GoogleTest calls just the most derived SetUp, so the base one is called here, before the
    // move that needs its game.
    void SetUp() override {
        ChemistryLab::SetUp();
        go(4, 2);
    }
    bool lit() { return puzzle(46).re_arr[0].asInt() == 1; }
};

TEST_F(Stove, TheGasLightsOnlyOnceTheLighterWasFoundAndGoesOutWithTheView) {
    click("m46");
    EXPECT_EQ(message(), "煤气打不着，需要借火。");
    hold(67);
    click("m46_fire");
    EXPECT_EQ(message(), "需要先打开煤气。");
    EXPECT_EQ(Wpl::now_item, -1);
    // Item 67 stays in the bar while item 9 is in hand: having the lighter is enough, it need not
    // be held.
    hold(9);
    click("m46");
    EXPECT_EQ(message(), "借助打火机点燃了煤气。");
    EXPECT_TRUE(lit());
    EXPECT_EQ(view("m46_fire").alpha, 1);
    EXPECT_EQ(Wpl::now_item, -1) << "whatever was held is dropped";
    click("m46");
    EXPECT_EQ(message(), "煤气已关闭。");
    EXPECT_FALSE(lit());
    click("m46");
    go(4, 1);
    go(4, 2);
    EXPECT_FALSE(lit());
    EXPECT_EQ(view("m46_fire").alpha, 0);
}

TEST_F(Stove, OnlyPoolOrWashroomWaterServesTheStoveAndThePlateMeltsInTheHotPan) {
    carry(67);
    click("m46");
    // Lab water, the water of rooms 65 and 66 and a reagent are refused, and a refused beaker
    // keeps its contents.
    for (int state : {2, 22, 15}) {
        holdBeaker(17, state);
        click("m46_water");
        EXPECT_EQ(item(17)->zt, state);
        EXPECT_EQ(puzzle(46).re_arr[1].asInt(), 0) << state;
    }
    holdBeaker(17, 21);
    click("m46_water");
    EXPECT_EQ(message(), "将水倒进了平底锅。");
    EXPECT_EQ(item(17)->zt, 0);
    EXPECT_EQ(view("m46_water").alpha, 1);
    hold(68);
    click("m46_water");
    EXPECT_EQ(item(68)->zt, 2);
    EXPECT_EQ(inputState(), Input::Inspect);
    closeInspect();
    holdBeaker(18, 0);
    click("m46_water");
    EXPECT_EQ(item(18)->zt, 21) << "an empty beaker takes the water back";
    EXPECT_EQ(puzzle(46).re_arr[1].asInt(), 0);
}

TEST_F(Stove, ThePlateStaysWithoutTheFlame) {
    // The same steps as with the flame, but m46 is not clicked, so the plate keeps state 1.
    holdBeaker(17, 21);
    click("m46_water");
    hold(68);
    click("m46_water");
    EXPECT_EQ(item(68)->zt, 1);
}

}  // namespace
}  // namespace veskora::testing
