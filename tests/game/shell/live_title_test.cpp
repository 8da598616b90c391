/*
 * Runs the title flow on a live game with a store in a temporary directory, from the language
 * choice over the notice to the menu. The tests press real buttons, run frames and then compare
 * Game::zt, the music, the clock and the saved profile. Some pass the android option, under which
 * host activation and deactivation act on the clock and music. Main, Time, Sounds and Game keep
 * static state that the tests set or read directly.
 */
#include <gtest/gtest.h>

#include "game/common/sounds.h"
#include "game/shell/dialogs.h"
#include "game/shell/game.h"
#include "game/shell/main.h"
#include "game/shell/time.h"
#include "runtime/sound.h"
#include "support/title_harness.h"

namespace veskora::testing {
namespace {

// Opens a second backend on the same directory, so the result is what was really written and not
// the running game's copy. A profile that can't be loaded gives an empty value.
rt::Value onDisk(const TempDir& dir) {
    std::ostringstream err;
    return platform::FileStoreBackend(dir.path, err).load("veskora0").value_or(rt::Value());
}

TEST(LiveTitle, APendingFlushKeepsTheNoticeWaitingUntilALaterOk) {
    TempDir dir;
    LiveGame game(dir);
    game.click("mc.t_chinese");
    // While this is set, OK must change nothing: the state stays -1 and the notice music goes on,
    // even after ten frames.
    game.rt().flushPending = true;
    game.click("mc.mc.mc.ok");
    game.rt().runFrames(10);
    EXPECT_EQ(Game::zt, -1);
    EXPECT_EQ(Sounds::music(), "m_声明");

    game.rt().flushPending = false;
    game.click("mc.mc.mc.ok");
    EXPECT_EQ(Sounds::music(), "m_menu");
    game.rt().runFrames(10);
    EXPECT_EQ(Game::zt, 0);
}

TEST(LiveTitle, TheProfileReachesTheDiskWhenTheGameChangesIt) {
    TempDir dir;
    LiveGame game(dir);
    game.click("mc.t_chinese");
    EXPECT_EQ(onDisk(dir)["ID"], rt::Value("玩家"));
    EXPECT_EQ(onDisk(dir)["firstTime"], rt::Value(true));

    game.click("mc.mc.mc.ok");
    game.rt().runFrames(10);
    game.click("mc.mc.t_newGame");
    game.click("mc.FirstTime.no");
    game.click("mc.ID.ok");
    EXPECT_EQ(onDisk(dir)["firstTime"], rt::Value(false));
}

TEST(LiveTitle, AndroidBackgroundStopsMusicAndClockAndForegroundStartsOnlyTheClock) {
    TempDir dir;
    LiveGame game(dir, {.android = true});
    game.toMenu();
    game.rt().host().activate();
    Sounds::f_sound("on");
    ASSERT_TRUE(Time::running());
    ASSERT_EQ(Sounds::music(), "m_menu");

    game.rt().host().deactivate();
    EXPECT_FALSE(Time::running());
    EXPECT_EQ(Sounds::music(), std::nullopt);
    EXPECT_EQ(Sounds::effect(), std::nullopt);

    // Music has to stay off after the return, although the clock resumes.
    game.rt().host().activate();
    EXPECT_TRUE(Time::running());
    EXPECT_EQ(Sounds::music(), std::nullopt);
}

TEST(LiveTitle, AClockTheHostStartedOnATitleScreenStandsInTheNextGame) {
    TempDir dir;
    LiveGame game(dir, {.android = true});
    game.toMenu();
    game.rt().host().activate();  // the app comes back while the menu shows
    ASSERT_TRUE(Time::running());
    Game::gameMode = 1;
    // Sets the state by hand so that the next frame builds the game, without passing through the
    // menu's dialogs.
    Game::zt = 0.9;
    game.rt().runFrames(1);
    EXPECT_FALSE(Time::running()) << "a game's clock is not started by its build";
    game.rt().advanceMs(3000);
    EXPECT_EQ(Time::s, 0) << "nothing counts under the waiting screen";
}

TEST(LiveTitle, HostEventsAreIgnoredOnTheDesktop) {
    TempDir dir;
    LiveGame game(dir);
    game.toMenu();
    game.rt().host().deactivate();
    EXPECT_EQ(Sounds::music(), "m_menu");
}

TEST(LiveTitle, ClosingADialogDoesNotAlsoPressTheButtonBeneath) {
    TempDir dir;
    LiveGame game(dir, {.android = true});
    game.rt().host().keyDown(rt::HostKey::Back);
    auto root = game.rt().stage().childAt(0)->asContainer();
    auto back = root->find("ExitGame.t_back");
    auto chinese = root->find("mc.t_chinese");
    ASSERT_TRUE(back && chinese);
    rt::Rect b = back->bounds(), c = chinese->bounds();
    // Shifts the button by the distance between the two centres. With a centre at x 120 and the
    // target's at 230, x grows by 110.
    back->x += (c.x + c.w / 2) - (b.x + b.w / 2);  // right over the Chinese button
    back->y += (c.y + c.h / 2) - (b.y + b.h / 2);

    game.click("ExitGame.t_back");
    // A press that went through to the language button would have chosen Chinese; the title state
    // must still be the one before that choice.
    EXPECT_EQ(Game::zt, -3);
    EXPECT_FALSE(root->child("ExitGame"));
}

TEST(LiveTitle, ExitDialogLeavingTheGameForm) {
    TempDir dir;
    LiveGame game(dir);
    game.toMenu();
    Main::begin = true;  // as in play
    Main::zt = 0;

    ExitGame::open(1);
    EXPECT_EQ(Game::zt, 0);  // the in-play form keeps the title state
    game.click("ExitGame.t_back");
    EXPECT_EQ(Main::zt, 0.9);
    EXPECT_TRUE(Time::running());
    EXPECT_FALSE(game.rt().stage().childAt(0)->asContainer()->child("ExitGame"));

    ExitGame::open(1);
    game.click("ExitGame.t_exit");
    EXPECT_FALSE(Main::begin);
    EXPECT_FALSE(game.rt().host().exitRequested);
    // The flag is static and outlives this test. It is reset even if the expectation above failed,
    // since EXPECT doesn't stop the test.
    Main::begin = false;
}

}  // namespace
}  // namespace veskora::testing
