/*
 * Plays cut-scenes one frame at a time and checks how the player treats lines, clicks,
 * fast-forward and the end of a scene. A test starts a scene with Movie::play, steps the frames,
 * and reads the result from the movie state, the text fields on the screen and the static state of
 * story, input, clock and title. What the end does depends on the surroundings: outside an event
 * it frees the input and autosaves, inside one it passes the next click to the event, and at an
 * ending it closes the game. The last test runs a real event around a scene to show that handover.
 */
#include <gtest/gtest.h>

#include "game/common/screen.h"
#include "game/common/states.h"
#include "game/item/wpl.h"
#include "game/juqing/line.h"
#include "game/juqing/movie/play_movie_plot.h"
#include "game/juqing/plot.h"
#include "game/shell/time.h"
#include "game/sl/sl.h"
#include "game/world/room.h"
#include "support/movie_fixture.h"
#include "support/story_fixture.h"

namespace veskora::testing {
namespace {

using MoviePlayer = MovieTest;

// A story event runs whose passage was seen in an earlier play, so fast-forward may stay on.
void insideASeenPassage(int event, int passage) {
    // The seen mark is kept by event and then by passage, so (16, 2) sets plot_done[16][2];
    // now_plot and the event's index have to name the same pair.
    Plot::now_plot = event;
    plot(event)->index = passage;
    SL::profile()["plot_done"][event][passage] = 1;
}

TEST_F(MoviePlayer, WithFastForwardEachLineStandsOneFrameAndNothingWaits) {
    insideASeenPassage(16, 2);
    Plot::auto_ = true;
    ASSERT_TRUE(Movie::play("Zhang_2"));
    std::vector<std::string> shown;  // the dialogue line, frame by frame, when it is not empty
    int frameCount = 0;
    // The limit turns a scene that hangs into a failed check below instead of an endless test.
    while (Movie::playing() && frameCount < 500) {
        click();  // does nothing while fast-forward is on
        frames(1);
        ++frameCount;
        // The state is null once the scene has ended, which can happen in the frame just run.
        if (!movie().is_null()) {
            EXPECT_FALSE(movie()["waiting"].get<bool>());
        }
        const std::string line = text(ui::kDialogue).text();
        if (!line.empty()) shown.push_back(line);
    }
    // Entry 0 of a line table is no line, hence the + 1. A line that stood for two frames would be
    // in the list twice, so equality also proves one frame per line.
    EXPECT_EQ(shown, std::vector<std::string>(movieLines("Zhang_2").begin() + 1, movieLines("Zhang_2").end()));
    // The clip starts on frame 1, so reaching frame N takes N - 1 steps.
    EXPECT_EQ(frameCount, movieScene("Zhang_2")->frames - 1) << "played straight through";
    EXPECT_EQ(Plot::zt, Story::WaitsForClick) << "the event takes the next click";
    EXPECT_EQ(Main::zt, Input::Blocked);
}

TEST_F(MoviePlayer, AClickWhileALineIsTypedDoesNothing) {
    ASSERT_TRUE(Movie::play("Zhang_1"));
    while (Movie::playing() && movie()["line"].is_null()) frames(1);
    // Two frames of typing put part of the line on the screen but not all of it.
    frames(2);
    const std::string part = text(ui::kDialogue).text();
    const std::string& whole = movieLines("Zhang_1")[1];
    // Without a half-typed line the click below would prove nothing, so both bounds have to hold
    // before going on.
    ASSERT_GT(part.size(), 0u);
    ASSERT_LT(part.size(), whole.size());
    const int frame = movieClip()->currentFrame();
    click();
    frames(1);
    EXPECT_GT(text(ui::kDialogue).text().size(), part.size()) << "the typing goes on";
    EXPECT_LT(text(ui::kDialogue).text().size(), whole.size()) << "never completed by a click";
    EXPECT_EQ(movieClip()->currentFrame(), frame);
    ASSERT_TRUE(untilWaiting());
    EXPECT_EQ(movie()["line"], whole);
    // The clip rests on the line's frame both while the text is typed and while it waits.
    EXPECT_EQ(movieClip()->currentFrame(), frame);
}

TEST_F(MoviePlayer, AnEmptyLineStillWaitsForOneClick) {
    ASSERT_TRUE(Movie::play("LadderDown"));
    ASSERT_TRUE(untilWaiting());
    EXPECT_EQ(movie()["line"], "");
    const int frame = movieClip()->currentFrame();
    // Thirty frames with no click: an empty text has nothing to type, but it must not be skipped
    // for that.
    frames(30);
    EXPECT_EQ(movieClip()->currentFrame(), frame) << "held until the click";
    click();
    frames(1);
    // One click and one frame move the clip on by exactly one frame, and the line is gone from the
    // state.
    EXPECT_EQ(movieClip()->currentFrame(), frame + 1);
    EXPECT_TRUE(movie()["line"].is_null());
}

TEST_F(MoviePlayer, OutsideAnEventItsEndFreesTheInputRestartsTheClockAndAutosaves) {
    // The clock has to run afterwards whether it ran before or stood still, so both starts are
    // tried.
    for (const bool clockRan : {false, true}) {
        SCOPED_TRACE(clockRan);
        if (clockRan) Time::startTime();
        else Time::stopTime();
        // The hook's counter goes on from round to round, so the check is on the difference of
        // one.
        const int saves = AutoSaveHook::requests;
        const int seconds = Time::s;
        ASSERT_TRUE(Movie::play("WallGo"));
        EXPECT_EQ(Main::zt, Input::Blocked);
        EXPECT_EQ(Plot::zt, Story::Busy);
        EXPECT_EQ(Screen::child(ui::kArrows)->alpha, 0);
        EXPECT_TRUE(playThrough().empty());
        EXPECT_EQ(Main::zt, Input::Free);
        EXPECT_EQ(Plot::zt, Story::Idle);
        EXPECT_TRUE(Time::running());
        EXPECT_EQ(AutoSaveHook::requests, saves + 1);
        EXPECT_EQ(Screen::child(ui::kArrows)->alpha, 1);
        EXPECT_EQ(Screen::child(ui::kViewTitle)->alpha, 1);
        EXPECT_FALSE(Screen::MC->child("WallGo")) << "the clip is gone";
        if (clockRan) {
            EXPECT_GT(Time::s, seconds) << "a running clock went on";
        }
    }
}

TEST_F(MoviePlayer, AtGameOverTheClipStaysTheTextsGoAndTheGameEndsNextFrame) {
    Line::arr = {1, 6, 7, 28};  // the laboratory's bad ending
    ASSERT_TRUE(Movie::play("BadEnding"));
    // Held here because Movie::playing() is empty once the scene is over, while the clip itself is
    // still to be examined.
    auto clip = Movie::playing()->mc;
    EXPECT_EQ(playThrough(), std::vector<std::string>{"“实验室结局”达成！"});
    EXPECT_EQ(clip->currentFrame(), clip->totalFrames());
    EXPECT_TRUE(clip->parent()) << "the clip stays on the screen";
    EXPECT_EQ(text(ui::kDialogue).text(), "");
    EXPECT_EQ(text(ui::kMessage).text(), "");
    EXPECT_FALSE(Main::begin);
    EXPECT_EQ(Main::ending, "结局达成");
    // The game has ended but the title state has not changed yet; that takes the one frame run
    // below.
    EXPECT_EQ(Game::zt, Title::InGame);
    frames(1);
    EXPECT_EQ(Game::zt, Title::Gallery) << "a bad ending leads to the gallery";
}

TEST_F(MoviePlayer, OnlyTheEndingPlayedInsideEvent23CountsItsPassageAsSeen) {
    struct Row {
        const char* scene;
        int event, passage, node;
        int added;
    } rows[] = {
        {"SuSuXian", 23, 2, 80, 1},
        {"BadEnding", 18, 7, 27, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.scene);
        // An ending closes the game, so the second row needs a new one.
        start(Mode::MainGame);
        play();
        Plot::now_plot = r.event;
        plot(r.event)->index = r.passage;
        Line::arr = {r.node};
        // Compared as a difference: the scene in event 23 adds 1 to plot_done[23][2], the one in
        // event 18 leaves plot_done[18][7] as it was.
        const int before = SL::profile()["plot_done"][r.event][r.passage].asInt();
        ASSERT_TRUE(Movie::play(r.scene));
        playThrough();
        EXPECT_FALSE(Main::begin);
        // Some frames past the end, so that a mark set late by the closing game would be counted
        // too.
        frames(3);
        EXPECT_EQ(SL::profile()["plot_done"][r.event][r.passage].asInt(), before + r.added);
    }
}

TEST_F(MoviePlayer, AMarkerLeftFromBeforeLetsNoClickThrough) {
    // This marker at alpha 1 means that a line stands whole. A value left over from the story must
    // not count as a line of the scene.
    Screen::child(ui::kTextEnd)->alpha = 1;  // the last story line was whole
    ASSERT_TRUE(Movie::play("Change", {.puzzle = 7}));
    untilLabel("开始");
    click();
    frames(1);
    EXPECT_EQ(text(ui::kMessage).text(), "……") << "the click did not play on and empty the lines";
}

TEST_F(MoviePlayer, ACutSceneAskedWhileOnePlaysDoesNothing) {
    ASSERT_TRUE(Movie::play("WaterUp"));
    frames(5);
    EXPECT_FALSE(Movie::play("WallGo"));
    EXPECT_EQ(movie()["name"], "WaterUp");
    // Started on frame 1 and stepped five times, the first scene stands on frame 6; the refused
    // call neither restarted nor advanced it.
    EXPECT_EQ(movie()["frame"], 6);
    EXPECT_FALSE(Screen::MC->child("WallGo"));
    EXPECT_FALSE(Movie::play("NoSuchScene"));
}

TEST_F(MoviePlayer, ItTakesTheHeldItemAndLaysItsClipUnderTheTextLines) {
    Wpl::now_item = 5;
    Screen::showMessage("手里拿着东西。");
    ASSERT_TRUE(Movie::play("Change", {.puzzle = 7}));
    EXPECT_EQ(Wpl::now_item, -1);
    EXPECT_EQ(text(ui::kMessage).text(), "手里拿着东西。") << "dropped without a word";
    auto& screen = *Screen::MC;
    const int clip = screen.childIndex(movieClip());
    EXPECT_EQ(movieClip()->y, 50);
    // A higher child index is drawn later, so these texts stay readable above the clip.
    for (const std::string name : {ui::kDialogue, ui::kMessage, "s1", "s4"})
        EXPECT_GT(screen.childIndex(screen.child(name).get()), clip) << name;
    // The marker at the end of a line is the exception and lies below the clip.
    EXPECT_LT(screen.childIndex(screen.child(ui::kTextEnd).get()), clip);
}

using MovieInAnEvent = StoryTest;

TEST_F(MovieInAnEvent, ItsEndHandsTheNextClickToTheEventsNextStep) {
    using namespace note;
    // The passage has a second step after the scene, so there is something for the event to go on
    // with once the clip ends.
    run(passage({cmd("movie", "Zhang_3"), say(1, "回去吧。")}));
    step();
    ASSERT_TRUE(Movie::playing());
    EXPECT_EQ(Plot::zt, Story::Busy);
    int lines = 0;
    for (int i = 0; i < 2000 && Movie::playing(); ++i) {
        rt().runFrames(1);
        // Asked again after the frame, because that frame may have ended the scene and left no
        // player to ask.
        if (Movie::playing() && Movie::playing()->player()->waiting()) {
            ++lines;
            click();
        }
    }
    EXPECT_EQ(lines, 4);
    EXPECT_EQ(Plot::zt, Story::WaitsForClick);
    EXPECT_EQ(Plot::now_plot, 0);
    EXPECT_EQ(Main::zt, Input::Blocked) << "the event still has the input";
    // The scene's end does not run the next step by itself: the dialogue stays empty until step()
    // asks for it.
    EXPECT_EQ(dialogue(), "");
    step();
    EXPECT_EQ(dialogue(), "小琪：回去吧。");
}

}  // namespace
}  // namespace veskora::testing
