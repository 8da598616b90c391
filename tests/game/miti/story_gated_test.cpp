#include "lock_fixture.h"

#include <string>

#include "game/common/catalogue.h"
#include "game/juqing/plot.h"
#include "game/miti/parts.h"
#include "game/world/door.h"

namespace veskora::testing {
namespace {

class StoryGated : public LockGame {
protected:
    void light(int sign) { gameDoors()->letter[size_t(sign)].active = 1; }
    void redraw() { gameRoom()->turn(); }
    int frame(const std::string& path) { return view(path).currentFrame(); }
};

TEST_F(StoryGated, TheWhiteboardOpensWhileSign5IsLitAndClosesOnlyByItsClosingPart) {
    go(30, 3);
    click("m14");
    EXPECT_EQ(puzzle(14).zt, 0) << "sign 5 unlit";
    light(5);
    click("m14");
    EXPECT_EQ(puzzle(14).zt, 1);
    EXPECT_EQ(door(227), kOpen);
    EXPECT_EQ(door(228), kOpen);
    EXPECT_EQ(frame("m14"), 2);
    const rt::Rect board = view("m14").bounds();
    clickAt(board.x + 4, board.y + board.h - 4);  // on the open board, beside its closing part
    ASSERT_EQ(Miti::now_miti, 14) << "the click reached the board";
    EXPECT_EQ(puzzle(14).zt, 1);
    click("m14.mc");
    EXPECT_EQ(puzzle(14).zt, 0);
    EXPECT_EQ(door(227), kNotYetOpen);
    EXPECT_EQ(door(228), kNotYetOpen);
    EXPECT_EQ(frame("m14"), 1);
}

TEST_F(StoryGated, TheTrapSpringsOnAnyClickInItsViewAndThenLeadsToView3) {
    go(29, 4);
    const rt::Rect trap = view("m15").bounds();
    clickAt(trap.x + trap.w + 40, trap.y + trap.h / 2);  // beside the trap's clip
    ASSERT_EQ(Room::room, 29);
    EXPECT_EQ(puzzle(15).zt, 1);
    EXPECT_EQ(frame("m15"), 1) << "the sprung picture comes with the next redraw";
    redraw();
    EXPECT_EQ(frame("m15"), 2);
    click("m15");
    EXPECT_EQ(Room::cam, 3);
}

TEST_F(StoryGated, TheTrapNeverSpringsOnceSign11IsLitNorOutsideItsView) {
    light(11);
    go(29, 4);
    click("m15");
    EXPECT_EQ(puzzle(15).zt, 0);
    gameDoors()->letter[11].active = 0;
    go(29, 3);
    clickAt(kSceneX, kSceneY);
    EXPECT_EQ(puzzle(15).zt, 0) << "only view 4 springs it";
}

TEST_F(StoryGated, AMorseLampIsLitAtAnOpenDoorAndSaysNothingThere) {
    go(1, 3);
    EXPECT_EQ(frame("m38_21.deng"), 1);
    click("m38_21");
    EXPECT_EQ(message(), "按下去会发出嘟嘟的怪响，奇怪的机关……");
    openDoor(21);
    Screen::showMessage("");
    redraw();
    EXPECT_EQ(frame("m38_21.deng"), 2);
    click("m38_21");
    EXPECT_EQ(message(), "");
}

TEST_F(StoryGated, TheNailBedShowsItsBedOnlyInRoom18) {
    go(18, 2);
    EXPECT_TRUE(view("m40.mc1").visible);
    EXPECT_FALSE(view("m40.mc2").visible);
    click("m40");
    EXPECT_EQ(puzzle(40).zt, 0);
}

TEST_F(StoryGated, TheChainShowsWhetherTheStoryTookIt) {
    go(89, 1);
    EXPECT_EQ(frame("m44"), 1);
    puzzle(44).zt = 1;  // as the story takes it
    redraw();
    EXPECT_EQ(frame("m44"), 2);
}

TEST_F(StoryGated, TheTrapdoorIgnoresClicksUntilTheStoryFoundIt) {
    go(9, 1);
    click("m45");
    EXPECT_EQ(puzzle(45).re.asInt(), 0);
    EXPECT_EQ(door(265), kNotYetOpen);
    EXPECT_EQ(frame("m45"), 1);
    puzzle(45).zt = 1;  // as the story finds it
    redraw();
    EXPECT_EQ(frame("m45"), 2);
    clearSounds();
    click("m45");
    EXPECT_EQ(puzzle(45).re.asInt(), 1);
    EXPECT_EQ(door(265), kOpen);
    EXPECT_EQ(door(266), kOpen);
    EXPECT_EQ(frame("m45"), 3);
    EXPECT_EQ(sounds().size(), 1u);
    click("m45.mc");
    EXPECT_EQ(message(), "一片漆黑，没什么特别的。") << "floor 1: the shaft leads nowhere";
    EXPECT_EQ(puzzle(45).re.asInt(), 1);
    click("m45.cover");
    EXPECT_EQ(puzzle(45).re.asInt(), 0);
    EXPECT_EQ(door(265), kNotYetOpen);
    EXPECT_EQ(door(266), kNotYetOpen);
}

TEST_F(StoryGated, OneTrapdoorServesEveryLiftHall) {
    puzzle(45).zt = 1;
    go(81, 1);
    click("m45");
    go(28, 1);
    EXPECT_EQ(frame("m45"), 3) << "opened in one hall, open in all";
    go(81, 1);
    Screen::showMessage("");
    click("m45.mc");
    EXPECT_EQ(message(), "") << "floor -2: the shaft leads down";
}

TEST_F(StoryGated, TheSwitchWorksWhateverOpenedTheScreen) {
    go(71, 1);
    EXPECT_EQ(puzzle(53).zt, 1);
    EXPECT_EQ(frame("m53.mc"), 2);
    EXPECT_TRUE(view("dm140").visible);
    click("m53.mc");
    EXPECT_EQ(message(), "电门关闭。");
    EXPECT_EQ(door(139), kOpen);
    EXPECT_EQ(door(140), kOpen);
    EXPECT_EQ(view("dm140").alpha, 0);
    EXPECT_EQ(frame("m53.mc"), 1);
    // The screen raised again, then lowered by the door control panel's code.
    click("m53.mc");
    EXPECT_EQ(door(139), kElectricScreen);
    EXPECT_EQ(door(140), kElectricScreen);
    EXPECT_EQ(message(), "电门开启。");
    openDoor(139);
    redraw();
    EXPECT_EQ(puzzle(53).zt, 0) << "it reads the door back";
    EXPECT_EQ(frame("m53.mc"), 1);
    EXPECT_FALSE(view("dm140").visible) << "the panel's redraw hides an open door's screen";
    click("m53.mc");
    EXPECT_EQ(door(139), kElectricScreen);
    EXPECT_EQ(frame("m53.mc"), 2);
    EXPECT_TRUE(view("dm140").visible);
    EXPECT_EQ(view("dm140").alpha, 1);
}

TEST_F(StoryGated, EveryRedrawOfTheStatuesViewRewritesDoors67And68) {
    go(26, 1);
    openDoor(67);
    redraw();
    EXPECT_EQ(door(67), kBlocked);
    EXPECT_EQ(door(68), kBlocked);
    click("m59");
    EXPECT_EQ(message(), "一尊雕像，把门抵住了。");
    EXPECT_EQ(puzzle(59).zt, 0) << "the party has not moved it yet";
    plot(38)->done[1] = 1;  // the story's passage of the statue has played
    click("m59");
    EXPECT_EQ(puzzle(59).zt, 1);
    EXPECT_EQ(message(), "众人合力移开了雕像。");
    EXPECT_EQ(door(67), kOpen);
    EXPECT_EQ(frame("m59"), 2);
    setDoors({67, 68}, kBlocked);
    redraw();
    EXPECT_EQ(door(67), kOpen);
    EXPECT_EQ(door(68), kOpen);
}

}  // namespace
}  // namespace veskora::testing
