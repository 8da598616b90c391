/*
 * Runs library symbols on a bare runtime and checks what their frame scripts do at exact frames.
 * The tests place a clip, advance the runtime by counted frames and read the effect from Main::zt,
 * from the containing clip or from the clip's own visibility. Main::zt and Game::AND are
 * class-wide, so values set by one loop pass or test are still there for the next. The last test
 * uses the started game of InGame instead.
 */
#include <gtest/gtest.h>

#include <map>

#include "content/game_screen_content.h"
#include "game/clips/frame_scripts.h"
#include "game/juqing/plot.h"
#include "game/shell/game.h"
#include "game/shell/main.h"
#include "runtime/runtime.h"
#include "support/main_fixture.h"

namespace veskora::testing {
namespace {

class FrameScripts : public ::testing::Test {
protected:
    // The library is filled with content and scripts before place() creates a clip from it.
    FrameScripts() {
        buildGameScreenContent(rt_.library());
        installFrameScripts(rt_.library());
    }
    std::shared_ptr<rt::Clip> place(const std::string& symbol, rt::Container& in) {
        auto clip = rt_.library().create<rt::Clip>(symbol);
        in.addChild(clip);
        return clip;
    }
    rt::Runtime rt_;
};

TEST_F(FrameScripts, ALockingClipBlocksWhileItPlaysAndReleasesToItsValue) {
    const struct {
        const char* clip;
        int release;  // the frame that gives the input back
        double to;    // the input state it gives back
    } clips[] = {
        {"m37", 49, 1}, {"m49", 89, 1}, {"m8", 49, 1}, {"暗格", 49, 1}, {"砖墙mc", 109, 1},
        {"谜题25_", 49, 4}, {"谜题26挂画", 49, 4},  // inside close-ups: back to the close-up
    };
    // With release 49, one frame after play() the clip stands on 2, 46 more bring it to 48, still
    // blocked, and the next reaches 49. The last five frames show that it stops on 50: a looping
    // clip would be back on frame 4.
    for (const auto& c : clips) {
        SCOPED_TRACE(c.clip);
        auto clip = place(c.clip, rt_.stage());
        rt_.runFrames(3);
        EXPECT_EQ(clip->currentFrame(), 1) << "rests on frame 1";
        // Starting from 4 shows that a release writes the clip's own value: rows expecting 1 would
        // fail if the earlier state were restored.
        Main::zt = 4;  // played inside a close-up
        clip->play();
        rt_.runFrames(1);
        EXPECT_EQ(Main::zt, 0);
        rt_.runFrames(c.release - 3);
        EXPECT_EQ(Main::zt, 0) << "still blocked the frame before the release";
        rt_.runFrames(1);
        EXPECT_EQ(Main::zt, c.to);
        rt_.runFrames(5);
        EXPECT_EQ(clip->currentFrame(), clip->totalFrames());
        EXPECT_EQ(clip->currentFrame(), c.release + 1);
        EXPECT_EQ(Main::zt, c.to);
    }
}

TEST_F(FrameScripts, NestedAnimationsHandControlBackToTheirContainer) {
    struct Row {
        const char* clip;
        int frame;
        int containerFrame;  // where the container stands after the script
        bool containerPlays;
    } rows[] = {
        {"MC2", 233, 2, true},  {"MC4", 130, 2, true},     {"MC5", 30, 2, true},
        {"回忆1", 40, 3, false}, {"回忆4", 130, 3, false},  {"小琪登场1", 80, 3, false},
        {"小琪登场2", 80, 2, true}, {"电幕触碰", 45, 1, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.clip);
        // The library is shared by the rows, so each holder symbol gets a name of its own.
        rt::SymbolDef& holder = rt_.library().define(std::string("Holder_") + r.clip);
        rt::Placement anim;
        anim.name = "anim";
        anim.symbol = r.clip;
        holder.place(1, 3, anim);
        holder.stopAt(1);
        auto container = place(std::string("Holder_") + r.clip, rt_.stage());
        container->gotoAndStop(2);
        // For MC2, 231 frames take the animation from frame 1 to 232, and the single frame below
        // runs its script on 233.
        rt_.runFrames(r.frame - 2);  // the animation came with the container, on its frame 1
        EXPECT_EQ(container->currentFrame(), 2) << "untouched before the frame";
        EXPECT_FALSE(container->isPlaying());
        rt_.runFrames(1);
        // A container told to play moves on by itself only at the next tick.
        EXPECT_EQ(container->isPlaying(), r.containerPlays);
        EXPECT_EQ(container->currentFrame(), r.containerFrame);
        // A container may be left playing, so it goes before the next row starts.
        rt_.stage().removeChild(container.get());
    }
}

TEST_F(FrameScripts, TheScoreButtonHidesItselfOnAndroidOnly) {
    for (bool android : {false, true}) {
        // Set before the button is placed, because visibility is read without running a frame.
        Game::AND = android;
        auto button = place("提交积分", rt_.stage());
        EXPECT_EQ(button->visible, !android);
    }
    Game::AND = false;
}

using StoryPanel = InGame;

TEST_F(StoryPanel, ShowingThePanelHidesTheRoomTitleEvenWithNoEventRunning) {
    start(1);
    play();
    ASSERT_EQ(Plot::now_plot, -1);
    ASSERT_EQ(screen("mc.t_room").alpha, 1);
    // No frame is run after the jump, so the title must be hidden within this call. The assertion
    // above it proves that the title was showing until then.
    clip("jq").gotoAndStop(2);
    EXPECT_EQ(screen("mc.t_room").alpha, 0);
    for (const char* part : {"black", "hk", "pic", "rec", "rw", "wrw"}) EXPECT_TRUE(Main::MC->find(std::string("jq.") + part)) << part;
    EXPECT_EQ(screen("jq.rec").alpha, 0);
}

}  // namespace
}  // namespace veskora::testing
