#include <gtest/gtest.h>

#include "game/common/game_state.h"
#include "game/juqing/common/new_mission.h"
#include "game/juqing/common/tips_box.h"
#include "game/world/aim.h"
#include "support/map_fixture.h"

namespace veskora::testing {
namespace {

// A main game in free play in room 32; the east corridor 56 beyond the open door 81 was visited.
class MapGuidance : public MapGame {
protected:
    void SetUp() override {
        MapGame::SetUp();
        map().visit(56);
        doors().setState(81, kOpen);
    }
    void openFromTheSmallMap() {
        clickOn("s_map");
        clickOn("s_map");
    }
    nlohmann::json state() { return GameState::snapshot(); }
    // A new objective, announced on the next frame of free play.
    void announce() {
        ++map().aim->aim;
        rt().runFrames(1);
    }
};

TEST_F(MapGuidance, TheQuickMoveBoxFallsBackWhenTheMapClosesAndClosesWhenTheWalkStarts) {
    auto box = TipsBox::open(2);
    openFromTheSmallMap();
    EXPECT_EQ(box->state(), 3);
    EXPECT_TRUE(box->parent());  // over the big map, the input blocked
    clickOn("map.mc.m32");  // the room the player stands in
    EXPECT_EQ(box->state(), 3);
    clickOn("map.mc.m56");
    EXPECT_EQ(box->state(), 4);
    EXPECT_EQ(box->text(), "2.点击按钮执行移动");
    clickOn("map.back");
    rt().runFrames(1);
    EXPECT_EQ(box->state(), 2);
    openFromTheSmallMap();
    clickOn("map.mc.m56");
    EXPECT_EQ(box->state(), 4);
    clickOn("map.go");
    EXPECT_EQ(Main::zt, Input::AutoMove);
    EXPECT_EQ(box->state(), kTipsClosed);
    EXPECT_TRUE(state()["tips"].empty());
}

TEST_F(MapGuidance, TheFirstDestinationOfAMainGameOpensTheQuickMoveButtonsBoxForOneClick) {
    openOrClose();
    clickOn("map.mc.m56");
    ASSERT_EQ(TipsBox::mc_arr.size(), 1u);
    auto box = TipsBox::mc_arr.front();
    EXPECT_EQ(box->state(), 13);
    EXPECT_EQ(box->text(), "点击按钮可执行快捷移动");
    rt().runFrames(2);
    EXPECT_TRUE(box->parent());  // the open map holds the input; the box speaks of its buttons
    clickAt(kBlankX, kBlankY);
    EXPECT_EQ(box->state(), kTipsClosed);
}

TEST_F(MapGuidance, TheNoticeHidesWhileItMayNotBeClickedAndOpensTheMap) {
    announce();
    ASSERT_TRUE(NewMission::mc);
    auto notice = NewMission::mc;
    EXPECT_EQ(notice->x, 10);
    EXPECT_EQ(notice->y, 110);
    EXPECT_EQ(text("NewMission.t").text(), "有新目标!");
    EXPECT_EQ(state()["notice"], true);
    moveTo(8, 1, 3);
    rt().runFrames(1);
    EXPECT_EQ(state()["notice"], false);
    EXPECT_TRUE(notice->parent());  // hidden, not taken away
    moveTo(32, 2, 3);  // nothing of this view lies under the notice
    Main::zt = 0;
    rt().runFrames(1);
    EXPECT_EQ(notice->alpha, 0);
    Main::zt = 1;
    rt().runFrames(1);
    EXPECT_EQ(notice->alpha, 1);
    clickOn("NewMission");
    EXPECT_EQ(big().currentFrame(), 2);
    EXPECT_EQ(NewMission::zt, 0);
    rt().runFrames(1);
    EXPECT_FALSE(notice->parent());
    EXPECT_FALSE(NewMission::mc);
}

TEST_F(MapGuidance, OpeningTheMapFromTheSmallMapAlsoTakesTheNoticeAway) {
    announce();
    auto notice = NewMission::mc;
    ASSERT_TRUE(notice);
    openFromTheSmallMap();
    rt().runFrames(1);
    EXPECT_FALSE(notice->parent());
    EXPECT_EQ(state()["notice"], false);
}

}  // namespace
}  // namespace veskora::testing
