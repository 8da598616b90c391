#include <gtest/gtest.h>

#include "game/common/game_state.h"
#include "game/juqing/common/tips_box.h"
#include "game/miti/miti.h"
#include "game/sl/sl.h"
#include "game/sl/sl_data.h"
#include "runtime/text.h"
#include "support/item_fixture.h"

namespace veskora::testing {
namespace {

// A main game in free play with the two halves of the tutorial's eyeball in the bar.
class TipsBoxes : public ItemsInPlay {
protected:
    void SetUp() override {
        ItemsInPlay::SetUp();
        it(26).zt = 1;
        for (int id : {4, 5, 26, 27}) carry(id);  // the halves in the second row of cells
    }
    std::shared_ptr<TipsBox> open(int zt) { return TipsBox::open(zt); }
    void switchTo(bool on) { SL::profile()["showTipsBox"] = on; }
    nlohmann::json tips() { return GameState::snapshot()["tips"]; }
};

TEST_F(TipsBoxes, TheCombiningBoxWalksThePlayerThroughAndStandsOnTheCells) {
    auto box = open(6);
    EXPECT_EQ(tips(), nlohmann::json::parse(R"([{"state":6,"text":"物品组合方法：1.双击一个物品","visible":true}])"));
    EXPECT_EQ(box->x, 0);  // item 26 in cell 2: the first column,
    EXPECT_EQ(box->y, 55);  // the second row
    inspect(26);
    EXPECT_EQ(box->state(), 7);
    EXPECT_EQ(box->x, 55);  // pointing at part 27
    EXPECT_TRUE(box->parent());  // over the inspect view
    hold(27);
    rt().runFrames(1);
    EXPECT_EQ(box->state(), 8);
    EXPECT_EQ(box->x, 0);
    EXPECT_EQ(box->y, 0);
    EXPECT_EQ(box->text(), "3.点击或拖动到此处，完成组合");
    clickOn("ck.mc");  // joined: the inspected part shows the big eye
    EXPECT_EQ(it(26).zt, 2);
    EXPECT_EQ(box->state(), kTipsClosed);
    EXPECT_FALSE(box->parent());
    EXPECT_TRUE(tips().empty());
}

TEST_F(TipsBoxes, WithTheSwitchOffABoxRunsInvisiblyAndNeverSitsOnACell) {
    switchTo(false);
    Wpl::showItem(2);
    auto box = open(6);
    rt().runFrames(1);
    EXPECT_EQ(box->alpha, 0);
    EXPECT_EQ(Wpl::page, 2);  // the bar was not turned to the part's page
    EXPECT_EQ(box->x, 0);
    EXPECT_EQ(box->y, 0);
    inspect(26);
    EXPECT_EQ(box->state(), 7);
    EXPECT_EQ(box->x, 0);
    switchTo(true);  // the options dialog's switch shows it from the next frame
    rt().runFrames(1);
    EXPECT_EQ(box->alpha, 1);
}

TEST_F(TipsBoxes, TheUsingBoxFollowsTheHeldPartAndClosesOnTheMechanism) {
    goTo(32, 2, 4);
    auto box = open(10);
    EXPECT_EQ(box->x, 55);  // part 27: the joined part 26 is not there yet
    hold(26);
    rt().runFrames(1);
    EXPECT_EQ(box->state(), 11);
    EXPECT_EQ(box->alpha, 1);
    goTo(32, 2, 3);
    rt().runFrames(1);
    EXPECT_EQ(box->alpha, 0);  // only at the mechanism's view
    miti(13)->zt = 3;
    clickAt(kSceneX, kSceneY);
    EXPECT_EQ(box->state(), kTipsClosed);
}

TEST_F(TipsBoxes, ThePickUpBoxShowsInView2AndClosesWhereverThePartIsTaken) {
    it(26).get = 0;
    auto box = open(9);
    goTo(32, 2, 1);
    rt().runFrames(1);
    EXPECT_EQ(box->alpha, 0);
    goTo(32, 2, 2);
    rt().runFrames(1);
    EXPECT_EQ(box->alpha, 1);
    goTo(32, 2, 3);
    it(26).get = 1;
    clickAt(kSceneX, kSceneY);
    EXPECT_EQ(box->state(), kTipsClosed);
}

TEST_F(TipsBoxes, TheCameraBoxesGoFromTheCameraToTheAlbumAndTheQuickMoveBoxOnAnyClick) {
    goTo(24, 2, 4);
    auto camera = open(14);
    auto quick = open(13);
    clickAt(kBlankX, kBlankY);
    EXPECT_EQ(camera->state(), 14);
    EXPECT_EQ(quick->state(), kTipsClosed);
    clickOn("b_takePic");
    EXPECT_EQ(camera->state(), 15);
    EXPECT_EQ(camera->text(), "进入相册可查看拍下的照片");
    rt().advanceMs(3000);  // the shot is taken
    ASSERT_EQ(Main::zt, 1);
    clickOn("b_showPic");
    EXPECT_EQ(camera->state(), kTipsClosed);
}

TEST_F(TipsBoxes, BoxesLeaveTheScreenWhileTheInputIsBlockedAndComeBack) {
    auto box = open(12);
    Main::zt = 0;
    rt().runFrames(1);
    EXPECT_FALSE(box->parent());
    Main::zt = 1;
    rt().runFrames(1);
    EXPECT_TRUE(box->parent());
}

// Every box goes with its game, with its handlers, whoever opened it.
TEST_F(TipsBoxes, NoBoxOutlivesItsGame) {
    auto story = open(2);
    auto map = open(13);
    auto screen = Main::MC;
    Main::begin = false;
    rt().runFrames(2);
    for (const auto& box : {story, map}) {
        EXPECT_FALSE(box->parent());
        EXPECT_FALSE(screen->hasListener(rt::EventType::MouseUp, box.get()));
    }
    EXPECT_TRUE(TipsBox::mc_arr.empty());
}

TEST_F(TipsBoxes, ALoadInPlayTakesTheBoxesOffTheScreenWithTheirHandlers) {
    auto box = open(12);
    rt::Value record = rt::Value::record();
    SL_data::save(record);
    SL_data::load(record);
    EXPECT_FALSE(box->parent());
    EXPECT_FALSE(Main::MC->hasListener(rt::EventType::MouseUp, box.get()));
    EXPECT_TRUE(TipsBox::mc_arr.empty());
}

}  // namespace
}  // namespace veskora::testing
