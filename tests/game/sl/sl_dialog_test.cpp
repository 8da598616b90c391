/*
 * Follows the save/load dialog's help and its behaviour in play. The help's progress lives in the
 * profile's showTips, which the first test drives from 0 to 1, 0.5 and 2 across both dialogs. The
 * second test sets it to 2 through startPlaying(), so no help covers the slots.
 */
#include <gtest/gtest.h>

#include "game/sl/slot_fixture.h"

namespace veskora::testing {
namespace {

using SaveDialog = SlotGame;

// The fallback of -1 differs from the values expected below, so a missing entry cannot pass for
// one of them.
double showTips() { return std::as_const(SL::profile())["showTips"].asNumber(-1); }

TEST_F(SaveDialog, HelpIsReadOnceThenCanBeSkippedForGood) {
    start(Mode::MainGame);
    play();
    clickOn("b_option");
    clickOn("Option.t_save");
    EXPECT_EQ(clip("SL.tips").currentFrame(), 3) << "the save help comes up";
    EXPECT_EQ(showTips(), 0);
    rt().runFrames(1);
    EXPECT_FALSE(screen("SL.tips.mc.skip").visible) << "not skipped before it was read";
    clickOn("SL.tips.mc.skip");
    EXPECT_EQ(clip("SL.tips").currentFrame(), 3);
    clickOn("SL.tips.mc.go");
    clickOn("SL.tips.mc.ok");
    EXPECT_EQ(clip("SL.tips").currentFrame(), 1);
    EXPECT_EQ(showTips(), 1);
    clickOn("SL.back_btn");
    // Closing the dialog takes 1 down to 0.5: the load help still comes up next, but now with its
    // skip button.
    EXPECT_EQ(showTips(), 0.5);

    clickOn("Option.t_load");
    EXPECT_EQ(clip("SL.tips").currentFrame(), 4) << "the load help";
    rt().runFrames(1);
    EXPECT_TRUE(screen("SL.tips.mc.skip").visible);
    clickOn("SL.tips.mc.skip");
    EXPECT_EQ(showTips(), 2);
    clickOn("SL.back_btn");
    clickOn("Option.t_save");
    EXPECT_EQ(clip("SL.tips").currentFrame(), 1) << "skipped for good";
}

TEST_F(SaveDialog, InPlayTheClickThatOpenedItIsIgnoredAndTheInputStaysBlocked) {
    startPlaying(Mode::MainGame);
    clickOn("b_option");
    EXPECT_EQ(Main::zt, 0);
    EXPECT_FALSE(Time::running());
    clickOn("Option.t_save");
    EXPECT_EQ(snapshot()["dialog"], "SL");
    EXPECT_EQ(clip("SL.tips").currentFrame(), 1);
    EXPECT_EQ(Main::zt, 0);
    rt().runFrames(1);
    EXPECT_EQ(screen("SL.b1.kuang").alpha, 0) << "slot 1 takes no part in saving";
    // Five pixels inside the corner counts as over the slot, which raises its frame from 0.5 to 1.
    rt().mouseMove(screen("SL.b2").bounds().x + 5, screen("SL.b2").bounds().y + 5);
    rt().runFrames(1);
    EXPECT_EQ(screen("SL.b2.kuang").alpha, 1);
    EXPECT_EQ(screen("SL.b4.kuang").alpha, 0.5);
    clickOn("SL.back_btn");
    EXPECT_EQ(snapshot()["dialog"], nullptr);
    EXPECT_TRUE(Main::MC->child("Option")) << "back in play reopens the options";
    EXPECT_EQ(Main::zt, 0);
    EXPECT_EQ(Main::t_t, 0);
}

}  // namespace
}  // namespace veskora::testing
