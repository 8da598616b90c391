/*
 * Checks the running game between its start and its end: the waiting screen, the clock, messages,
 * input states, buttons and click effects. Frames move the controller and the clips, `advanceMs`
 * moves the timers, and clicks go through the same dispatch as a player's. `Main::begin` gates
 * everything first, then `Main::zt` decides what a click may do, so most tests call `play()` and
 * set `Main::zt` before they click.
 */
#include <gtest/gtest.h>

#include "game/item/wpl.h"
#include "game/shell/shuangji.h"
#include "game/shell/snapshot.h"
#include "game/shell/waiting.h"
#include "runtime/timer.h"
#include "support/main_fixture.h"

namespace veskora::testing {
namespace {

using MainPlay = InGame;

TEST_F(MainPlay, TheWaitingScreenBlocksClicksForSixtyFramesThenPlayBegins) {
    start(1);
    ASSERT_TRUE(Main::waiting);
    int opened = 0;
    Main::open.options = [&] { ++opened; };
    Main::zt = 1;  // even with the input free, the controller waits for `begin`
    // The loop runs 58 frames with a click after each one; the single frame after it is the 59th
    // here and the one that begins play.
    for (int frame = 1; frame < 59; ++frame) {
        rt().runFrames(1);
        clickOn("b_option");
    }
    EXPECT_FALSE(Main::begin);
    EXPECT_EQ(opened, 0);
    // A free-play click would use up this mark, so its still being 1 shows that none of the 58
    // clicks got through.
    EXPECT_EQ(Main::t_t, 1);
    rt().runFrames(1);
    EXPECT_TRUE(Main::begin);
    EXPECT_FALSE(Main::waiting);
    EXPECT_EQ(snapshot()["waiting"], false);
    // The opener holds a reference to the local `opened` and lives in shared state, so it must go
    // before the test returns.
    Main::open.options = nullptr;
}

TEST_F(MainPlay, TheWaitingScreenShowsOneOfNinePictures) {
    start(1);
    auto pictures = Main::waiting->clip->child<rt::Clip>("mc");
    ASSERT_TRUE(pictures);
    EXPECT_GE(pictures->currentFrame(), 1);
    EXPECT_LE(pictures->currentFrame(), Waiting::kPictures);
    EXPECT_EQ(Main::waiting->clip->totalFrames(), 60);
}

TEST_F(MainPlay, TheClockWaitsForTheFirstStartThenCountsSeconds) {
    start(1);
    play();
    rt().advanceMs(5000);
    // Five seconds without a start count nothing, and they are not added later: two seconds after
    // the start the clock shows 2.
    EXPECT_EQ(Time::s, 0);
    Time::startTime();
    rt().advanceMs(2000);
    EXPECT_EQ(Time::s, 2);
}

TEST_F(MainPlay, AStopThenAStartWaitsAWholeSecond) {
    start(1);
    play();
    Time::startTime();
    rt().advanceMs(600);
    Time::stopTime();
    Time::startTime();
    rt().advanceMs(600);
    // The 600 ms before the stop are lost. If they were kept, 600 + 600 would already have made a
    // second; instead the second is full at 600 + 400 after the restart.
    EXPECT_EQ(Time::s, 0);
    rt().advanceMs(400);
    EXPECT_EQ(Time::s, 1);
}

TEST_F(MainPlay, ShowTimeWritesTwoDigitsAndReturnsTheParts) {
    start(1);
    // 3725 seconds are 1 × 3600 + 2 × 60 + 5, so the parts are 1, 2 and 5, and the fields show
    // them with a leading zero.
    Time::s = 3725;
    auto* display = dynamic_cast<rt::Container*>(&screen("time_mc"));
    EXPECT_EQ(Time::showTime(display), (std::array<int, 3>{1, 2, 5}));
    EXPECT_EQ(text("time_mc.h").text(), "01");
    EXPECT_EQ(text("time_mc.m").text(), "02");
    EXPECT_EQ(text("time_mc.s").text(), "05");
}

TEST_F(MainPlay, AMarkedMessageSurvivesExactlyOneFreePlayClick) {
    start(1);
    play();
    text("tt").setText("该位置无档案");
    text("s2").setText("选项");
    // A mark of 1 spares the texts for one click. That click sets the mark to 0, and the next one
    // clears the message line and the choice lines alike.
    Main::t_t = 1;
    clickAt(kBlankX, kBlankY);
    EXPECT_EQ(text("tt").text(), "该位置无档案");
    EXPECT_EQ(text("s2").text(), "选项");
    EXPECT_EQ(Main::t_t, 0);
    clickAt(kBlankX, kBlankY);
    EXPECT_EQ(text("tt").text(), "");
    EXPECT_EQ(text("s2").text(), "");
}

TEST_F(MainPlay, FractionalStatesTurnWholeOnlyWhilePlaying) {
    start(1);
    for (double fraction : {0.9, 3.9}) {
        Main::zt = fraction;
        rt().runFrames(1);
        EXPECT_EQ(Main::zt, fraction) << "waiting screen up";
    }
    play();
    // 0.9 and 3.9 are states on their way to 1 and 4 and arrive on the next frame; whole states
    // must pass through unchanged.
    const std::pair<double, double> cases[] = {{0.9, 1}, {3.9, 4}, {2, 2}, {5, 5}};
    for (auto [before, after] : cases) {
        Main::zt = before;
        rt().runFrames(1);
        EXPECT_EQ(Main::zt, after) << before;
    }
}

TEST_F(MainPlay, TheFadeClipBlocksOnFrameTwoAndFreesOnItsLast) {
    start(1);
    play();
    clip("black").gotoAndStop(2);
    rt().runFrames(2);
    EXPECT_EQ(Main::zt, 0);
    // Hidden by hand, so that the value 1 below can only come from the fade's last frame.
    screen("mc.t_room").alpha = 0;
    clip("black").gotoAndStop(clip("black").totalFrames());
    rt().runFrames(1);
    EXPECT_EQ(Main::zt, 1);
    EXPECT_EQ(screen("mc.t_room").alpha, 1);
}

TEST_F(MainPlay, ScreenButtonsActOnlyInTheStatesTheyAllow) {
    struct Button {
        const char* name;
        // A pointer to member lets one loop install a counting opener for whichever popup the row
        // names.
        std::function<void()> Main::Openers::*opener;
        std::vector<double> states;
        bool android;
    };
    const Button buttons[] = {
        {"b_showPic", &Main::Openers::album, {1, 4}, false},
        {"b_takePic", &Main::Openers::camera, {1, 4}, false},
        {"b_option", &Main::Openers::options, {1}, false},
        {"b_ckgl", &Main::Openers::guide, {1}, true},
    };
    for (bool android : {false, true}) {
        start(1, {.android = android});
        play();
        for (const Button& b : buttons) {
            for (double state : {0.0, 0.9, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0}) {
                int opened = 0;
                Main::open.*b.opener = [&] { ++opened; };
                Main::zt = state;
                clickOn(b.name);
                // Both conditions must hold: `b_ckgl` in state 1 opens on Android only, and in
                // state 4 on neither platform.
                const bool allowed = std::count(b.states.begin(), b.states.end(), state) && (android || !b.android);
                EXPECT_EQ(opened, allowed ? 1 : 0) << b.name << " in state " << state << " android " << android;
                Wpl::now_item = 3;  // a held item keeps every popup shut
                // The first click may have changed the state, so it is set again; otherwise the
                // held item might not be what stops the popup.
                Main::zt = state;
                clickOn(b.name);
                Wpl::now_item = -1;
                EXPECT_EQ(opened, allowed ? 1 : 0) << b.name << " with an item held";
                // The lambda refers to `opened`, which ends with this iteration.
                Main::open.*b.opener = nullptr;
            }
        }
    }
}

TEST_F(MainPlay, ADoubleClickWindowClosesAtItsEleventhTick) {
    start(1);
    play();
    clickOn("wpl");
    EXPECT_EQ(ShuangJi::zt, 1);
    // Ticks come every 25 ms: after ten, at 250 ms, the window is still open, and the eleventh at
    // 275 ms closes it.
    rt().advanceMs(25 * 10);
    EXPECT_EQ(ShuangJi::zt, 1);
    rt().advanceMs(25);
    EXPECT_EQ(ShuangJi::zt, 0);
    ShuangJi::zt = 2;  // a double click was used: the controller closes it at the end
    clickAt(kBlankX, kBlankY);
    EXPECT_EQ(ShuangJi::zt, 0);
}

TEST_F(MainPlay, TheRippleShowsOnlyOnAndroidForAClickOnTheRoomView) {
    for (bool android : {false, true}) {
        start(1, {.android = android});
        play();
        auto ripples = [&] {
            int n = 0;
            for (const auto& c : Game::MC->children()) n += c->symbol == "Click_mc";
            return n;
        };
        clickOn("wpl");
        EXPECT_EQ(ripples(), 0);
        // The click on `wpl` may have left another state, and the ripple check needs free play.
        Main::zt = 1;
        clickAt(kSceneX, kSceneY);
        EXPECT_EQ(ripples(), android ? 1 : 0);
        // The ripple clip removes itself from the top clip within ten frames, so ripples do not
        // pile up over a long play.
        rt().runFrames(10);
        EXPECT_EQ(ripples(), 0);
    }
}

}  // namespace
}  // namespace veskora::testing
