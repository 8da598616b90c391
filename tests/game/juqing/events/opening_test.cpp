/*
 * Plays the first story events of the tutorial, the main game and the epilogue by clicks, and
 * checks which event and passage run, how often an autosave is asked for and how the tutorial and
 * the epilogue end. begin starts a game and waits until play has begun; step then clicks a blank
 * spot and runs frames until the story waits again. The tests do not settle after clickAt or
 * clickOn before checking the event, so they see what that very click started. The Tutorial tests
 * start with the wake-up already played by SetUp.
 */
#include <gtest/gtest.h>

#include "game/common/sounds.h"
#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/juqing/movie/movie.h"
#include "game/juqing/events/story_fixture.h"
#include "game/juqing/line.h"
#include "game/shell/game.h"
#include "game/shell/time.h"
#include "game/sl/sl.h"
#include "game/world/door.h"
#include "game/world/room.h"

namespace veskora::testing {
namespace {

using Opening = StoryGame;

TEST_F(Opening, EachModeBuildsWithItsFirstEventRunningAndALoadWithNone) {
    const struct {
        int mode, event;
    } rows[] = {{Mode::Tutorial, 37}, {Mode::MainGame, 41}, {Mode::Epilogue, 40}, {Mode::None, -1}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.mode);
        start(r.mode);
        EXPECT_EQ(Plot::now_plot, r.event);
        // No event runs in this row, and event() dereferences plot(id), so -1 must not reach the
        // lookups below.
        if (r.event == -1) continue;
        EXPECT_EQ(event(r.event).done[1], 1);
        EXPECT_EQ(Main::zt, Input::Blocked);
        EXPECT_EQ(clip("jq").currentFrame(), 2);
        EXPECT_EQ(event(r.event).num, -1) << "nothing is shown before play begins";
    }
}

TEST_F(Opening, TheMainGameEndsItsOpeningOnTheFirstClickAfterItsCutScene) {
    begin(Mode::MainGame);
    ASSERT_TRUE(Movie::playing());
    EXPECT_EQ(Movie::playing()->scene.name, std::string("KaiChangBai"));
    int clicks = 0;
    // settle before each click lets the cut-scene reach its wait, so a click plays one line and
    // the count equals the number of lines. The limit of 40 ends the loop if the cut-scene never
    // does.
    while (Movie::playing() && clicks < 40) {
        settle();
        step();
        ++clicks;
        EXPECT_EQ(Plot::now_plot, 41) << "clicks during the cut-scene are the cut-scene's";
    }
    EXPECT_EQ(clicks, 13) << "one a line";
    settle();
    // Event 41 is still running here, so 2000 ms must leave Time::s at 0; the same 2000 ms after
    // the event has ended bring it to 2.
    rt().advanceMs(2000);
    EXPECT_EQ(Time::s, 0);
    EXPECT_EQ(AutoSaveHook::requests, 0);
    step();
    EXPECT_EQ(Plot::now_plot, -1);
    EXPECT_EQ(AutoSaveHook::requests, 1);
    EXPECT_EQ(SL::profile()["knowName"][1].asInt(), 1);
    rt().runFrames(1);
    EXPECT_EQ(Main::zt, Input::Free);
    rt().advanceMs(2000);
    EXPECT_EQ(Time::s, 2);
}

TEST_F(Opening, AClickOnAnArrowDuringTheOpeningCutSceneOnlyPlaysTheCutSceneOn) {
    begin(Mode::MainGame);
    settle();
    ASSERT_TRUE(cutSceneWaits());
    const auto before = Movie::playing()->player()->line();
    clickOn("fx.f4");
    settle();
    EXPECT_EQ(Room::cam, 1) << "the arrow does not turn the view";
    ASSERT_TRUE(Movie::playing());
    EXPECT_NE(Movie::playing()->player()->line(), before);
    EXPECT_EQ(Plot::now_plot, 41);
}

TEST_F(Opening, TheTutorialWakesInRoom32AndTurnsAboutBeforeFreePlay) {
    begin(Mode::Tutorial);
    step();
    EXPECT_NE(dialogue().find("：（唔……头好沉。"), std::string::npos) << dialogue();
    step();
    std::vector<int> views;
    // Each of these three clicks turns the view once, to 2, 3 and then 1; the three steps counted
    // after them bring event 37 to its end.
    for (int i = 0; i < 3; ++i) {
        step();
        views.push_back(Room::cam);
        EXPECT_EQ(message(), "【转向】");
    }
    EXPECT_EQ(views, (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(playThrough(37), 3);
    EXPECT_EQ(Plot::now_plot, -1);
    EXPECT_EQ(AutoSaveHook::requests, 1);
}

// The tutorial already free, in `room` at `view` (floor by the room).
class Tutorial : public StoryGame {
protected:
    void SetUp() override {
        tutorial();
    }
    // The first click in room 1 is the guide's, whose map hint plays there in any view.
    void pastTheGuideInRoom1() {
        moveTo(1, 1, 1);
        clickAt(kSceneX, kSceneY);
        ASSERT_EQ(Plot::now_plot, 36);
        finish();
    }
};

TEST_F(Tutorial, RemarksInTheEastCorridorAndAtTheLockedWayOutPlayOnce) {
    moveTo(56, 2, 1);
    step();
    EXPECT_EQ(Plot::now_plot, 37);
    EXPECT_EQ(event(37).index, 2);
    settle();
    EXPECT_EQ(playThrough(37), 5) << "four lines and the end";
    rt().runFrames(1);
    pastTheGuideInRoom1();
    moveTo(1, 1, 5);
    clickAt(kSceneX, kSceneY);
    EXPECT_EQ(event(37).index, 3);
    settle();
    step();
    step();
    EXPECT_EQ(Sounds::effect(), "lock");
    EXPECT_EQ(message(), "咔嗒、咔嗒……门把手纹丝不动。");
    finish();
    clickAt(kSceneX, kSceneY);
    EXPECT_EQ(Plot::now_plot, -1) << "each plays once";
}

TEST_F(Tutorial, TheClickThatUnlocksTheWayOutStartsTheEndingAtOnce) {
    pastTheGuideInRoom1();
    moveTo(1, 1, 5);
    Item& key = *item(57);
    key.gt();
    Wpl::now_item = 57;
    clickOn("mc.r.d184");
    EXPECT_EQ(gameDoors()->state(184), kOpen);
    EXPECT_EQ(Plot::now_plot, 37);
    EXPECT_EQ(event(37).index, 4);
    EXPECT_EQ(event(37).done[3], 0) << "the remark on the locked door never plays";
}

TEST_F(Tutorial, CorridorDoorBackIntoTheFirstClassroomRemarksOnTheCircle) {
    moveTo(32, 2, 1);
    clickAt(kSceneX, kSceneY);
    EXPECT_EQ(Plot::now_plot, -1) << "door 80 still shut";
    // Room, view and click stay the same and only the door's state changes, which shows that the
    // passage depends on it.
    gameDoors()->setState(80, kOpen);
    clickAt(kSceneX, kSceneY);
    EXPECT_EQ(event(37).index, 5);
}

TEST_F(Tutorial, OnceTheWayOutIsOpenAnyFreeClickEndsTheTutorialAtTheScoreScreen) {
    // The door is opened directly and the click is made in room 21, so the ending needs the open
    // door but not the player beside it.
    gameDoors()->setState(184, kOpen);
    moveTo(21, 2, 1);
    clickAt(kSceneX, kSceneY);
    EXPECT_EQ(event(37).index, 4);
    settle();
    step();
    EXPECT_EQ(Plot::pictureShown(), "白屏");
    step();
    ASSERT_TRUE(Movie::playing());
    EXPECT_EQ(Movie::playing()->scene.name, std::string("XinShouXian"));
    EXPECT_EQ(SL::profile()["endingGot"][8].asInt(), 1) << "recorded as the cut-scene starts";
    // Runs frame by frame and clicks only when the cut-scene waits, until Main::begin falls at the
    // end of play or 600 frames have passed. The title is checked one frame later.
    for (int i = 0; i < 600 && Main::begin; ++i) {
        if (cutSceneWaits()) clickAt(kBlankX, kBlankY);
        rt().runFrames(1);
    }
    rt().runFrames(1);
    EXPECT_EQ(Game::zt, Title::Score);
}

TEST_F(Opening, TheEpilogueHidesTheBarAndPlaysToTheMenuWithoutEndingOrSave) {
    begin(Mode::Epilogue);
    EXPECT_EQ(Room::room, 103);
    EXPECT_EQ(Room::floor, 0);
    for (const char* part : {"wpl", "s_map", "ranks_mc"}) EXPECT_EQ(screen(part).alpha, 0) << part;
    const rt::Value endings = SL::profile()["endingGot"];
    std::vector<int> passages;
    for (int steps = 0; Main::begin && steps < 400; ++steps) {
        // Notes a passage only when it differs from the last one noted, so steps that see 1, 1, 2,
        // 2, 3, 4 give {1, 2, 3, 4}; a passage returned to later would appear twice and fail the
        // comparison.
        if (passages.empty() || passages.back() != event(40).index) passages.push_back(event(40).index);
        if (event(40).index == 2 && Room::room == 104) {
            EXPECT_EQ(screen("wpl").alpha, 0);
        }
        step();
    }
    EXPECT_EQ(passages, (std::vector<int>{1, 2, 3, 4}));
    rt().runFrames(61);
    EXPECT_EQ(Game::zt, Title::Menu);
    EXPECT_EQ(SL::profile()["endingGot"], endings);
    EXPECT_EQ(AutoSaveHook::requests, 0);
    EXPECT_TRUE(Line::arr.empty());
}


}  // namespace
}  // namespace veskora::testing
