/*
 * Ends plays through state that the tests set by hand and checks what the shell makes of it.
 * Putting `Main::begin` to false is the signal; the next frame acts on it, choosing the title
 * screen from the path in `Line::arr` and clearing the play state. Further frames let the waiting
 * screen run out, which matters for the music. `SL::profile()` carries results from one play to
 * the next, so the order of endings within a test counts.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/item/wpl.h"
#include "game/juqing/line.h"
#include "game/juqing/plot.h"
#include "game/miti/miti.h"
#include "game/shell/waiting.h"
#include "game/sl/sl.h"
#include "platform/file_store.h"
#include "runtime/host.h"
#include "support/main_fixture.h"

namespace veskora::testing {
namespace {

using MainEnd = InGame;

// An ending cut-scene's last frame: the ending recorded, play over.
void reachEnding(std::vector<int> path) {
    // The last node of the path decides the ending, and `Main::begin` goes false last. Nothing
    // happens until the caller runs a frame, so a test can still read or change state in between.
    Line::arr = std::move(path);
    Main::ending = "结局达成";
    Main::begin = false;
}

TEST_F(MainEnd, EachKindOfEndingLeadsToItsScreen) {
    struct Row {
        int node;
        double title;  // credits 3, score 4, gallery 2
        bool waiting;
    } rows[] = {
        {21, 3, true},   // main line
        {27, 3, true},   // branch
        {100, 4, true},  // the tutorial's
        {28, 2, false},  // bad
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.node);
        start(1);
        play();
        SL::profile()["ID"] = "小明";
        reachEnding({1, 6, r.node});
        // Taken before the frame runs, while the path is certain to be in place; other tests here
        // show that the end of a game can empty `Line::arr`.
        const int index = Line::endingIndex();
        rt().runFrames(1);
        EXPECT_EQ(Game::zt, r.title);
        // The top clip's frame follows the title state with an offset of two: credits 3 is frame
        // 5, score 4 is frame 6, gallery 2 is frame 4.
        EXPECT_EQ(Game::MC->currentFrame(), int(r.title) + 2);
        EXPECT_EQ(Main::waiting != nullptr, r.waiting);
        EXPECT_EQ(Main::ending, "");
        EXPECT_EQ(Game::gameMode, -1);
        EXPECT_EQ(Main::zt, 0);
        // A bad ending keeps the name at once, the score screen with the best result.
        const rt::Value& player = SL::profile()["player"][index];
        // On the way to the credits the name is still empty at this point, although the profile's
        // ID is already set.
        EXPECT_EQ(player.asText(), r.title == 3 ? "" : "小明");
        rt().runFrames(60);
        EXPECT_FALSE(Main::waiting);
        // The waiting screen after a game differs from the one before it: running out here must
        // not begin a play.
        EXPECT_FALSE(Main::begin);
        // The waiting screen only goes; the credits' own music has begun under it.
        EXPECT_EQ(Sounds::music(), r.title == 3 ? std::optional<std::string>("m_片尾曲") : std::nullopt);
    }
}

TEST_F(MainEnd, AnEndingOnAPathOfNoEndingRecordsNothingAndGoesToTheMenu) {
    start(1);
    play();
    const rt::Value before = SL::profile();
    // Node 7 is no ending, so the recorded text in `Main::ending` alone must not be enough to
    // count a playthrough.
    reachEnding({1, 6, 7});
    rt().runFrames(1);
    EXPECT_EQ(Game::zt, Title::Menu);
    EXPECT_EQ(SL::profile(), before) << "no playthrough and no name counted";
    EXPECT_TRUE(Line::arr.empty());
}

TEST_F(MainEnd, TheEndOfAGameClearsThePlayStateAndDetachesTheClock) {
    start(1);
    play();
    // Each value differs from its idle value, so the checks below can pass only if the end of the
    // game resets it.
    Wpl::now_item = 3;
    Miti::now_miti = 4;
    Plot::now_plot = 5;
    Plot::zt = 2;
    Time::s = 40;
    Main::begin = false;
    rt().runFrames(1);
    EXPECT_EQ(Wpl::now_item, -1);
    EXPECT_EQ(Miti::now_miti, -1);
    EXPECT_EQ(Plot::now_plot, -1);
    EXPECT_EQ(Plot::zt, 0);
    Time::startTime();  // as bringing the application back would
    rt().advanceMs(3000);
    // Three seconds pass after the start, so a clock still attached would show 43.
    EXPECT_EQ(Time::s, 40) << "a started clock counts nothing once the game is over";
}

TEST_F(MainEnd, OnlyTheFirstEndingEverSwitchesTheTipsBoxesOff) {
    start(1);
    play();
    reachEnding({21});
    rt().runFrames(1);
    EXPECT_EQ(SL::profile()["huimu"].asInt(), 2);
    EXPECT_FALSE(SL::profile()["showTipsBox"].asBool(true));

    SL::profile()["showTipsBox"] = true;  // switched on again in the options
    // The second play keeps the same profile, which is why `huimu` goes on from 2 to 3. The tips
    // switch must stay as the player left it, since only the step from the first ending turns it
    // off.
    newGame(1);
    play();
    reachEnding({21});
    rt().runFrames(1);
    EXPECT_EQ(SL::profile()["huimu"].asInt(), 3);
    EXPECT_TRUE(SL::profile()["showTipsBox"].asBool());
}

TEST_F(MainEnd, AReachedEndingIsOnDiskAtOnce) {
    start(1);
    play();
    reachEnding({21});
    rt().runFrames(1);
    std::ostringstream reports;
    // A separate backend on the same directory reads what was really written, where
    // `SL::profile()` would only show the values in memory.
    auto stored = platform::FileStoreBackend(dir_.path, reports).load("veskora0");
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)["huimu"].asInt(), 2) << "the playthrough survives a crash before exit";
}

TEST_F(MainEnd, LeavingWithoutAnEndingEmptiesTheLineAndStartsTheMenuMusicAfterTheWait) {
    start(1);
    play();
    // A path with no recorded ending, as when the player leaves in the middle of a game.
    Line::arr = {1, 6};
    Main::begin = false;
    rt().runFrames(1);
    EXPECT_EQ(Game::zt, 0);
    EXPECT_TRUE(Line::arr.empty());
    ASSERT_TRUE(Main::waiting);
    // Silence under the waiting screen is part of the rule: the menu music starts only when that
    // screen has gone.
    EXPECT_FALSE(Sounds::music());
    rt().runFrames(60);
    EXPECT_FALSE(Main::waiting);
    EXPECT_EQ(Sounds::music(), "m_menu");
    EXPECT_FALSE(Main::begin);
}

TEST_F(MainEnd, PlayBeginsUnderTheFirstEventWhoseEndStartsTheRoomsMusic) {
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        start(mode);
        rt().runFrames(60);
        EXPECT_TRUE(Main::begin);
        EXPECT_FALSE(Sounds::music()) << "the first event keeps its own music";
    }
    start(1);
    rt().runFrames(60);
    if (!noCutScene()) rt().runFrames(1);
    clickAt(kBlankX, kBlankY);  // the step after the opening's cut-scene
    EXPECT_EQ(Plot::now_plot, -1);
    EXPECT_TRUE(Sounds::music());
}

TEST_F(MainEnd, NothingOfTheFirstGameActsInTheSecond) {
    start(1);
    play();
    rt::Clip* firstScreen = Main::MC.get();
    // Holding the first screen keeps the raw pointer valid for the listener check at the end. It
    // also stops the second screen from being created at the same address, which would defeat the
    // `ASSERT_NE`.
    auto keepFirst = Main::MC;
    int screenClicks = 0, screenFrames = 0, topClicks = 0;
    // What a tips box, a cut-scene player and the map would leave behind.
    const char probe = 0;
    // The address of `probe` serves as the listeners' owner key. The test never removes them
    // itself, so the zero counts below prove that the end of the game did.
    firstScreen->addListener(rt::EventType::MouseUp, &probe, [&](const rt::Event&) { ++screenClicks; });
    firstScreen->addFrameListener(&probe, [&] { ++screenFrames; });
    Game::MC->addListener(rt::EventType::MouseUp, &probe, [&](const rt::Event&) { ++topClicks; });
    Main::begin = false;
    // One frame for the end of the game and sixty for the waiting screen.
    rt().runFrames(61);  // the game ends, the waiting screen goes
    ASSERT_EQ(Game::zt, 0);
    // The first screen may have counted frames before it was dropped; only those from here on
    // matter.
    screenFrames = 0;

    newGame(1);
    play();
    ASSERT_NE(Main::MC.get(), firstScreen);
    text("tt").setText("第二局");
    // A mark of 1 would let the message survive this click, and the check on `tt` would then say
    // nothing about the controller.
    Main::t_t = 0;
    clickAt(kBlankX, kBlankY);
    rt().runFrames(3);
    EXPECT_EQ(screenClicks, 0);
    EXPECT_EQ(screenFrames, 0);
    EXPECT_EQ(topClicks, 0);
    EXPECT_TRUE(firstScreen->listeners().empty());
    EXPECT_EQ(text("tt").text(), "") << "the second game's own controller answers";
}

TEST_F(MainEnd, AnAndroidExitDialogOverTheStartKeepsTheWaitingScreenUntilItCloses) {
    start(1, {.android = true});
    rt().host().keyDown(rt::HostKey::Back);
    ASSERT_EQ(Game::zt, -2);
    // Eighty frames are more than the waiting screen's sixty, so only the open dialog can still be
    // holding it up.
    rt().runFrames(80);
    EXPECT_FALSE(Main::begin);
    EXPECT_TRUE(Main::waiting);
    rt().host().keyDown(rt::HostKey::Back);  // the dialog closes and puts back title state 1
    ASSERT_EQ(Game::zt, 1);
    rt().runFrames(1);
    EXPECT_TRUE(Main::begin);
    EXPECT_FALSE(Main::waiting);
}

}  // namespace
}  // namespace veskora::testing
