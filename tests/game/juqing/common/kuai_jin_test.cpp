/*
 * Drives the KuaiJin clip by frames and clicks in a running game. It rests at label "end" until a
 * passage marked in plot_done runs, then plays to offer itself; a click on it sets Plot::auto_,
 * and the passage moves on by itself.
 */
#include "game/shell/game.h"
#include "support/story_fixture.h"

namespace veskora::testing {
namespace {

using namespace note;

class FastForwardButton : public StoryTest {
protected:
    rt::Clip& button() { return *Game::MC->child<rt::Clip>("KuaiJin"); }
};

TEST_F(FastForwardButton, OffersItselfOverASeenPassageAndAClickTurnsFastForwardOn) {
    ASSERT_TRUE(Game::MC->child("KuaiJin"));
    EXPECT_EQ(button().x, 550);
    EXPECT_EQ(button().y, 420);
    EXPECT_EQ(button().currentLabel(), "end");
    // Indexed by event, then passage: this marks passage 2 of event 1, so the run of passage 1
    // below is still unseen.
    SL::profile()["plot_done"][1][2] = 1;
    run(Script{{{"没看过。"}, {"一", "二", "三", "四"}}, {}}, 1, 1);
    rt().runFrames(2);
    EXPECT_EQ(button().currentLabel(), "end") << "a passage never seen is not offered";
    // Back to no running event, so that the second run starts afresh.
    Plot::now_plot = -1;
    run(Script{{{"没看过。"}, {"一", "二", "三", "四"}}, {}}, 2, 1);
    EXPECT_NE(button().currentLabel(), "end");
    EXPECT_TRUE(button().isPlaying()) << "offering";
    const int frame = button().currentFrame();
    rt().runFrames(20);
    EXPECT_EQ(button().currentFrame(), frame) << "frame 21 goes straight back to frame 1";
    const rt::Rect b = button().bounds();
    clickAt(b.x + b.w / 2, b.y + b.h / 2);
    EXPECT_TRUE(Plot::auto_);
    EXPECT_EQ(button().currentLabel(), "end");
    EXPECT_EQ(Plot::now_plot, 1);
    EXPECT_EQ(event(1).num, -1) << "no story click";
    rt().runFrames(3);
    EXPECT_EQ(message(), "三") << "a step a frame";
}

// The passage is marked as seen, so the event number alone holds the offer back.
TEST_F(FastForwardButton, NeverOffersItselfDuringEventFive) {
    SL::profile()["plot_done"][5][1] = 1;
    run(passage({"门上有个符号。"}), 1, 5);
    rt().runFrames(3);
    EXPECT_EQ(button().currentLabel(), "end");
}

TEST_F(FastForwardButton, TurnsFastForwardOffWhenNoEventRunsAndTakesNoClickAfterThePlay) {
    Plot::auto_ = true;
    rt().runFrames(1);
    EXPECT_FALSE(Plot::auto_);
    Main::begin = false;
    rt().runFrames(2);
    // The clip is put on an offering frame by hand, so the click lands on it and must still be
    // ignored.
    button().gotoAndStop(1);  // where it could be hit
    const rt::Rect b = button().bounds();
    clickAt(b.x + b.w / 2, b.y + b.h / 2);
    EXPECT_FALSE(Plot::auto_);
}

}  // namespace
}  // namespace veskora::testing
