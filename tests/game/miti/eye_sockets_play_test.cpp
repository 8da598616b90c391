/*
 * Plays puzzle 13, a face with eye sockets, from placing an eye to choosing a picture and
 * completing it. In the main game its state runs from 0 to 2 with the small eye, to 3 once a
 * picture is chosen or passed by, to 4 with the piece and to 5 with the last eye; the tutorial's
 * eye gives 1. Tests that start midway set the state before going to the view, so that the view is
 * drawn from it.
 */
#include "lock_fixture.h"

namespace veskora::testing {
namespace {

class EyeSockets : public LockGame {
protected:
    // The compartment's story (event 43) already told, as it is once the face is open; the
    // teleport that the chosen line starts (event 25) is not what these tests look at.
    void opened() {
        puzzle(13).zt = 2;
        plot(43)->done[1] = 1;
        plot(25)->done[1] = 1;
    }
    rt::Value chosen() { return puzzle(13).re_arr; }
    // Index k belongs to picture k: choosing picture 3 sets index 3 to 1.
    const rt::Value none = rt::Value::Array{"", 0, 0, 0, 0};
};

TEST_F(EyeSockets, TheSmallEyeOpensTheMainGameAndTheSocketShowsTheItemsBehindIt) {
    go(32, 4);
    hold(69);
    click("m13");
    EXPECT_EQ(puzzle(13).zt, 2);
    EXPECT_EQ(view("m13").currentFrame(), 3);
    EXPECT_EQ(view("m13.yin.mc.mc").currentFrame(), 2);
    EXPECT_FALSE(inBar(69));
    EXPECT_EQ(Wpl::now_item, -1);
    EXPECT_EQ(screen("mc.r.m13.mc2").alpha, 1) << "the piece lies in the opened face";
    EXPECT_EQ(screen("mc.r.m13.mc3").alpha, 1) << "and the copper coin";
    EXPECT_FALSE(Main::MC->find("mc.r.m13.mc1")) << "the heart key waits for a picture";
}

TEST_F(EyeSockets, PassingThePicturesByLeadsToLineFive) {
    opened();
    go(32, 5);
    EXPECT_EQ(puzzle(13).re.asInt(), 1) << "the picture view is remembered";
    clickOn("fx.f1");  // back to view 2
    ASSERT_EQ(Room::cam, 2);
    EXPECT_EQ(puzzle(13).zt, 2) << "the arrow's click moved the player, so no puzzle had it";
    // The arrow's click only changed the view. It takes this second click, anywhere in the scene,
    // for the puzzle to notice that the pictures were passed by.
    clickAt(kSceneX, kSceneY);
    EXPECT_EQ(puzzle(13).zt, 3);
    EXPECT_EQ(puzzle(13).re.asInt(), 0);
    EXPECT_EQ(chosen(), none) << "no picture chosen: the teleport starts line 5";
}

TEST_F(EyeSockets, ClickingPictureKLeadsToLineK) {
    opened();
    go(32, 7);
    click("m13_3");
    EXPECT_EQ(puzzle(13).zt, 3);
    EXPECT_EQ(chosen(), (rt::Value::Array{"", 0, 0, 1, 0}));
    EXPECT_EQ(puzzle(13).re.asInt(), 0);
    EXPECT_TRUE(Line::arr.empty()) << "the choice adds no node: the teleport sets the first";
}

TEST_F(EyeSockets, ThePieceCompletesAPictureAndShowsTheWoodKey) {
    for (bool afterCut : {false, true}) {
        begin(Mode::MainGame);
        // Set after begin(), which empties the list for the main game. Node 11 is added only when
        // 10 is already there; a list of just 4 stays as it is.
        Line::arr = afterCut ? std::vector<int>{4, 10} : std::vector<int>{4};
        puzzle(13).zt = 3;
        go(32, 6);
        hold(28);
        click("m13_2.pazzle");
        EXPECT_EQ(puzzle(13).zt, 4);
        EXPECT_EQ(Line::arr, afterCut ? std::vector<int>({4, 10, 11}) : std::vector<int>({4}));
        EXPECT_EQ(chosen()[2].asInt(), 1);
        EXPECT_FALSE(inBar(28));
        // The wood key is tied to the picture that was completed, here picture 2.
        EXPECT_EQ(item(60)->p, (rt::Value::Array{"m13_2", 1}));
        EXPECT_EQ(view("m13_2").currentFrame(), 2);
        EXPECT_EQ(view("m13_2.mc1").alpha, 1);
    }
}

TEST_F(EyeSockets, AfterTheLastEyeNeitherThePicturesNorThePieceReact) {
    puzzle(13).zt = 5;
    go(32, 6);
    click("m13_2");
    hold(28);
    click("m13_2.pazzle");
    EXPECT_EQ(puzzle(13).zt, 5);
    EXPECT_EQ(chosen(), none);
    EXPECT_TRUE(inBar(28));
}

TEST_F(EyeSockets, TheTutorialsBigEyeGivesStateOneAndShowsTheHeartKey) {
    // SetUp has already begun a main game, so the test starts over in the other mode.
    begin(Mode::Tutorial);
    // An eye in state 1 is only half of one and would be refused.
    item(27)->zt = 2;  // the two parts joined
    go(32, 4);
    hold(27);
    click("m13");
    EXPECT_EQ(puzzle(13).zt, 1);
    EXPECT_EQ(view("m13.yang.mc.mc").currentFrame(), 2);
    EXPECT_EQ(screen("mc.r.m13.mc1").alpha, 1);
    EXPECT_FALSE(Main::MC->find("mc.r.m13.mc2")) << "nothing else lies behind the tutorial's eye";
}

TEST_F(EyeSockets, InTheMainGameTheBigEyeFitsOnlyOnceTheSmallOneIsIn) {
    go(32, 4);
    hold(26);
    click("m13");
    EXPECT_EQ(puzzle(13).zt, 0);
    puzzle(13).zt = 2;
    go(32, 4);
    hold(26);
    // The last eye is accepted only on the bright socket, so the click goes to that socket and not
    // to the face as a whole.
    click("m13.yang.mc.mc");
    EXPECT_EQ(puzzle(13).zt, 5);
    EXPECT_EQ(view("m13").currentFrame(), 6);
}

}  // namespace
}  // namespace veskora::testing
