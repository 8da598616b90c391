/*
 * Checks what single cut-scenes do to the game around them: where the player lands, what the view
 * shows, which music plays, what is counted and what is put back. Most tests start a scene, run to
 * a named label of its clip, step one more frame so that the label's effect is in place, and
 * compare the shared static state of room, map, doors, sounds and screen. Others look right after
 * Movie::play, with no frame between, to pin down what happens at the start itself. Loops over
 * several scenes mostly begin a new game per round, since a scene may move the player or end the
 * game.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "game/common/screen.h"
#include "game/common/services.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/item/item.h"
#include "game/juqing/line.h"
#include "game/juqing/plot.h"
#include "game/miti/miti.h"
#include "game/sl/sl.h"
#include "game/world/door.h"
#include "game/world/map.h"
#include "game/world/room.h"
#include "game/world/room_table.h"
#include "platform/file_store.h"
#include "support/movie_fixture.h"

namespace veskora::testing {
namespace {

using MovieScenes = MovieTest;

// Each of the four pictures of room 32 shows its own picture.
void expectPicturesDressed(rt::Clip& view) {
    // Picture k has to stand on frame k of its own nested clip; both counts start at 1.
    for (int k = 1; k <= 4; ++k) {
        auto pic = std::dynamic_pointer_cast<rt::Clip>(view.find("m13_" + std::to_string(k) + ".mc.pic"));
        ASSERT_TRUE(pic) << k;
        EXPECT_EQ(pic->currentFrame(), k) << k;
    }
}

// At view 2 the teleport shows the four pictures as the opening does; from a picture's own
// view it turns back to them.
TEST_F(MovieScenes, TheTeleportShowsEachPictureForWhatItIs) {
    // View 2 shows all four pictures, view 7 is the third picture's own.
    for (int from : {2, 7}) {
        SCOPED_TRACE(from);
        start(Mode::MainGame);
        play();
        Room::cam = from;
        ASSERT_TRUE(Movie::play("ChuanSong"));
        // Fetched anew at each use, so the checks look at the clip that the scene holds at that
        // moment.
        auto view = [] { return Movie::playing()->mc->child<rt::Clip>("mc"); };
        untilLabel("开始");
        frames(1);
        EXPECT_EQ(view()->currentFrame(), from);
        // From view 7 the pictures are not checked yet; they have to be dressed after the turn to
        // view 2 below.
        if (from == 2) expectPicturesDressed(*view());
        untilLabel("转向");
        frames(1);
        EXPECT_EQ(view()->currentFrame(), 2);
        expectPicturesDressed(*view());
        // The title is taken as the last thing drawn in the view. The pictures' bounds are
        // measured relative to the same view, so the rectangles can be compared directly.
        const rt::Rect title = view()->frameDrawing().back().rect;  // the room's name
        for (int k = 1; k <= 4; ++k)
            EXPECT_FALSE(title.overlaps(view()->child("m13_" + std::to_string(k))->bounds(view().get()))) << k;
        playThrough();
    }
}

TEST_F(MovieScenes, TheTeleportLandsWhereThePictureChosenLeads) {
    struct Row {
        int picture;  // 0: none chosen
        int node, floor, room;
        bool keyInRoom16;
    } rows[] = {{0, 5, 1, 19, false}, {1, 1, 3, 41, true}, {2, 2, 3, 45, true}, {3, 3, 2, 30, false}, {4, 4, 2, 34, false}};
    // Row 3 traced: picture 3 is looked at from view 7 and marked in re_arr[3]; the path becomes
    // {3} and the player lands on floor 2 in room 30, with item 63 left in its place.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.picture);
        start(Mode::MainGame);
        play();
        // Picture k has its own view k + 4, so 1 to 4 give views 5 to 8; with none chosen the
        // player stands at view 2.
        Room::cam = r.picture ? r.picture + 4 : 2;
        Miti& eyes = *miti(13);
        // Index 0 belongs to no picture, so the row without a choice can still read re_arr[0]
        // below and find 0.
        eyes.re_arr = rt::Value::Array{0, 0, 0, 0, 0};
        if (r.picture) eyes.re_arr[r.picture] = 1;
        const rt::Value keyPlace = item(63)->p;
        ASSERT_TRUE(Movie::play("ChuanSong"));
        // The 17 lines include one that is a single space; it waits for a click as the others do.
        EXPECT_EQ(playThrough().size(), 17u);
        EXPECT_EQ(Line::arr, std::vector<int>{r.node});
        EXPECT_EQ(Room::floor, r.floor);
        EXPECT_EQ(Room::room, r.room);
        EXPECT_EQ(Room::cam, 1);
        EXPECT_EQ(gameMap()->room[size_t(r.room)], 1) << "the landing room is visited";
        EXPECT_EQ(eyes.re_arr[r.picture].asInt(), 0) << "the mark is cleared";
        if (r.keyInRoom16) {
            EXPECT_EQ(item(63)->p, (rt::Value::Array{16, 1}));
            // Taken by hand where it lies now.
            Room::room = 16;
            Room::floor = roomInfo(16)->floor;
            // Tries the views of room 16 in turn until one shows the item. turn() has to follow
            // each change of cam, as the field alone does not bring the new view up.
            for (int v = 1; v <= roomViewCount(16) && !item(63)->getPath(false); ++v) {
                Room::cam = v;
                gameRoom()->turn();
            }
            auto spot = item(63)->getPath(false);
            ASSERT_TRUE(spot) << "no view of room 16 shows it";
            // The click goes to the middle of the item's bounds, through the same input as a
            // player's click, so this also proves that nothing covers it there.
            const rt::Rect b = spot->bounds();
            clickAt(b.x + b.w / 2, b.y + b.h / 2);
            EXPECT_EQ(item(63)->get, 1);
        } else {
            EXPECT_EQ(item(63)->p, keyPlace);
        }
    }
}

TEST_F(MovieScenes, TheEarthquakeSwingsTheRoomViewAndLeavesItAt50) {
    ASSERT_TRUE(Movie::play("DiZhen"));
    auto view = Screen::child(ui::kView);
    untilLabel("地震");
    std::vector<double> swing;
    for (int i = 0; i < 10; ++i) {
        // The height is noted before the frame is run, so the first entry is the place the view
        // already has at the label: 35, one step of 15 away from 50.
        swing.push_back(view->y);
        frames(1);
        // A line that comes up during the quake would hold the clip, so it is clicked away.
        if (movie()["waiting"] == true) click();
    }
    const double r = 50;
    // One full cycle in numbers: 35, 20, 20, 35, 50, 65, 80, 80, 65, 50. The view rests one extra
    // frame at each extreme.
    EXPECT_EQ(swing, (std::vector<double>{r - 15, r - 30, r - 30, r - 15, r, r + 15, r + 30, r + 30, r + 15, r}));
    untilLabel("进一步加强");
    frames(3);
    EXPECT_NE(view->y, r) << "still shaking, harder";
    untilLabel("黑屏");
    // Whatever point of the swing the blackout interrupts, the view has to be back at 50 exactly,
    // or the room would stay shifted.
    EXPECT_EQ(view->y, 50);
    // Twenty frames are two cycles of the swing, enough to show a quake that still runs.
    frames(20);
    EXPECT_EQ(view->y, 50) << "the quake is over";
}

TEST_F(MovieScenes, TheAftershockOnlyChangesTheMusic) {
    ASSERT_TRUE(Movie::play("DiZhen2"));
    auto view = Screen::child(ui::kView);
    untilLabel("地震");
    EXPECT_EQ(Sounds::music(), "m_危险2");
    // Stops at the first movement or at the blackout, whichever comes first; the next check tells
    // which it was.
    playUntil([&](rt::Clip& c) { return view->y != 50 || c.currentLabel() == "黑屏"; });
    EXPECT_EQ(view->y, 50) << "nothing shakes";
    EXPECT_FALSE(Sounds::music());
}

TEST_F(MovieScenes, TheTrapDropsThePlayerIntoTheRoomBelowAsItStarts) {
    ASSERT_TRUE(Movie::play("XianJing"));
    // No frame has run yet, so the move, the visited mark, the open doors and the music all belong
    // to the start of the scene.
    EXPECT_EQ(Room::floor, 1);
    EXPECT_EQ(Room::room, 10);
    EXPECT_EQ(Room::cam, 2);
    EXPECT_EQ(gameMap()->room[10], 1);
    EXPECT_EQ(gameDoors()->state(229), kOpen);
    EXPECT_EQ(gameDoors()->state(230), kOpen);
    EXPECT_EQ(Sounds::music(), "m_危险1");
    EXPECT_EQ(playThrough().size(), 6u);
}

TEST_F(MovieScenes, TheEarthquakeSpeaksByTheStoryLine) {
    const struct {
        std::vector<int> path;
        int variant;
    } rows[] = {{{4, 8}, 0}, {{1, 6, 7}, 1}, {{2, 6, 7}, 1}, {{3, 8}, 2}, {{5, 8}, 2}};
    for (const auto& r : rows) {
        start(Mode::MainGame);
        play();
        Line::arr = r.path;
        ASSERT_TRUE(Movie::play("DiZhen"));
        EXPECT_EQ(Movie::playing()->t, movieLines("DiZhen", r.variant)) << r.path[0];
    }
}

TEST_F(MovieScenes, AnEndingIsCountedWhenItsCutSceneIsMadeAndWrittenToDiskAtOnce) {
    // Reads the record through a new backend, so it sees what has reached the disk and not what
    // the game holds in memory. Without a record it gives -1, which no count can equal.
    auto onDisk = [this] {
        std::ostringstream err;
        auto record = platform::FileStoreBackend(dir_.path, err).load("veskora0");
        return record ? (*record)["endingGot"][2].asInt() : -1;
    };
    const int before = SL::profile()["endingGot"][2].asInt();
    // The profile outlives a new game, so the second round has to find before + 2. The loop
    // variable hides the fixture's play(), hence this->play() below.
    for (int play = 1; play <= 2; ++play) {
        SCOPED_TRACE(play);
        start(Mode::MainGame);
        this->play();
        Line::arr = {4, 8, 10, 11, 16, 19, 80};  // the third main line's end
        ASSERT_TRUE(Movie::play("SuSuXian"));
        EXPECT_EQ(SL::profile()["endingGot"][2].asInt(), before + play) << "before the clip has played";
        EXPECT_EQ(onDisk(), before + play);
        // Entry 18 is empty in the line table; the ending's name is put in when the scene is made.
        EXPECT_EQ(Movie::playing()->t[18], "“主线结局C”达成！");
    }
}

TEST_F(MovieScenes, EndingScenesSwitchFastForwardOffAsTheyStart) {
    const struct {
        const char* scene;
        bool off;
    } rows[] = {{"BadEnding", true}, {"ZhenGongXian", true}, {"LingZiXian", true},
                {"XinShouXian", true}, {"LingZiDie_1", false}, {"SuSuXian", false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.scene);
        start(Mode::MainGame);
        play();
        // Switched on just before the scene starts and read with no frame between, so the change
        // can come from Movie::play alone.
        Plot::auto_ = true;
        ASSERT_TRUE(Movie::play(r.scene));
        EXPECT_EQ(Plot::auto_, !r.off);
    }
}

TEST_F(MovieScenes, TheViewChangeShowsAndPutsThePlayerBackMarkingNothing) {
    struct Row {
        int puzzle, room, cam;
        int shownRoom, shownView;
        const char* message;
    } rows[] = {
        {21, 30, 1, 57, 2, "某处门锁发生了改变。"},
        {39, 24, 1, 24, 3, "柜子移开了。"},
        {39, 50, 1, 50, 2, "门锁解除。"},
        {7, 29, 3, 29, 1, "墙体出现了变化。"},
        {32, 36, 1, 36, 2, "阳台铁门门锁解除。"},
    };
    // First row traced: puzzle 21 solved in room 30 at view 1 shows room 57 at view 2, then
    // returns to 30 and 1. Puzzle 39 stands twice because the room the player is in decides what
    // is shown and said.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.puzzle);
        start(Mode::MainGame);
        play();
        Room::room = r.room;
        Room::cam = r.cam;
        const int floor = Room::floor;
        // Brings the screen to the place just written into the fields. The visited marks are taken
        // after it, so a difference at the end can come from the scene alone.
        gameRoom()->turn(false, nullptr, -1, -1, false);
        const auto visited = gameMap()->room;
        ASSERT_TRUE(Movie::play("Change", {.puzzle = r.puzzle}));
        untilLabel("change");
        frames(1);
        EXPECT_EQ(Room::room, r.shownRoom);
        EXPECT_EQ(Room::cam, r.shownView);
        EXPECT_EQ(Room::floor, floor);
        EXPECT_EQ(text(ui::kMessage).text(), r.message);
        // Sixty frames on, the message must not have timed out or been replaced.
        frames(60);
        EXPECT_EQ(text(ui::kMessage).text(), r.message) << "it stays while the scene plays";
        playThrough();
        EXPECT_EQ(Room::room, r.room);
        EXPECT_EQ(Room::cam, r.cam);
        // The fields and the picture are checked separately: the view layer's frame has to go back
        // as well, or the screen would show one view while the player stands at another.
        EXPECT_EQ(Screen::clip(ui::kViewLayer)->currentFrame(), r.cam);
        EXPECT_EQ(gameMap()->room, visited) << "no room shown was marked visited";
        EXPECT_EQ(text(ui::kMessage).text(), "");
    }
}

TEST_F(MovieScenes, AfterALadderTheAutosaveHoldsTheNewPlace) {
    struct Place {
        int floor = 0, room = 0, cam = 0;
        bool operator==(const Place&) const = default;
    } saved;
    // Notes the place at the moment of the save. A save asked before the move would catch the old
    // room and fail below.
    Services::autoSave = [&saved] { saved = {Room::floor, Room::room, Room::cam}; };
    ASSERT_TRUE(Movie::play("LadderDown"));
    playThrough();
    EXPECT_EQ(saved, (Place{-3, 90, 1}));
    ASSERT_TRUE(Movie::play("LadderUp"));
    playThrough();
    EXPECT_EQ(saved, (Place{1, 7, 3}));
    EXPECT_EQ(gameMap()->room[7], 1);
    // The hook holds a reference to a local of this test and must be gone before that local is.
    Services::autoSave = nullptr;
}

TEST_F(MovieScenes, TheScreenDoorIsShownElsewhereWithoutMovingThePlayer) {
    ASSERT_TRUE(Movie::play("DoorControlSystem", {.place = {2, 56, 1}, .side = 163}));
    untilLabel("change");
    frames(1);
    // The frame of the view is the room's number and the frame of its layer the number of the
    // view, so 56 and 1 are the place handed over above.
    EXPECT_EQ(Screen::clip(ui::kView)->currentFrame(), 56);
    EXPECT_EQ(Screen::clip(ui::kViewLayer)->currentFrame(), 1);
    EXPECT_EQ(Room::room, 32) << "the player stays where they are";
    EXPECT_EQ(Screen::child(ui::kViewTitle)->alpha, 0);
    playThrough();
    // As the player never moved, the end has to draw room 32 again and bring back the title that
    // was hidden.
    EXPECT_EQ(Screen::clip(ui::kView)->currentFrame(), 32);
    EXPECT_EQ(Screen::child(ui::kViewTitle)->alpha, 1);
}

TEST_F(MovieScenes, TheWaterClipChangesOnceAtChange) {
    auto water = std::make_shared<rt::Clip>();
    for (const char* scene : {"WaterDown", "WaterUp"}) {
        SCOPED_TRACE(scene);
        // Half visible is neither of the two outcomes, 0 for WaterDown and 1 for WaterUp, so a
        // scene that did nothing would show.
        water->alpha = 0.5;
        ASSERT_TRUE(Movie::play(scene, {.water = water}));
        untilLabel("change");
        frames(1);
        const double changed = water->alpha;
        EXPECT_EQ(changed, std::string(scene) == "WaterDown" ? 0 : 1);
        EXPECT_EQ(Sounds::effect(), "pool");
        // Set back to the middle after the change: if the scene wrote the value again later, it
        // would not be 0.5 at the end.
        water->alpha = 0.5;
        playThrough();
        EXPECT_EQ(water->alpha, 0.5) << "looked at once only";
    }
}

TEST_F(MovieScenes, WindowPortraitsFollowTheirCues) {
    ASSERT_TRUE(Movie::play("Zhang_1"));
    auto window = [](int k) {
        return Movie::playing()->mc->find("wrw.mc" + std::to_string(k));
    };
    untilLabel("显示佩芝");
    frames(1);
    // Indexed by window, not by person: window 1 shows frame 5, window 2 frame 2. Frame 1 is the
    // empty portrait, so windows 5 and 6 are free.
    const int expected[] = {5, 2, 7, 6, 1, 1};  // 珍弓, 小琪, 素素, 佩芝, none, none
    for (int k = 1; k <= 6; ++k) {
        auto portrait = std::dynamic_pointer_cast<rt::Clip>(window(k));
        ASSERT_TRUE(portrait) << k;
        EXPECT_EQ(portrait->currentFrame(), expected[k - 1]) << k;
    }
    untilLabel("隐藏窗口人物");
    frames(1);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(std::dynamic_pointer_cast<rt::Clip>(window(k))->currentFrame(), 1) << k;
}

TEST_F(MovieScenes, TheLastEndingWaitsForItsAnimationsAndTakesTheBarAway) {
    Line::arr = {80};
    ASSERT_TRUE(Movie::play("SuSuXian"));
    for (const char* part : {ui::kBar, ui::kSmallMap, ui::kRanks}) EXPECT_EQ(Screen::child(part)->alpha, 0) << part;
    int held = 0;  // frames on which a whole line waited for the animation
    std::vector<std::string> lines;
    for (int i = 0; i < 5000 && Movie::playing(); ++i) {
        frames(1);
        if (!Movie::playing()) break;
        auto inner = movieClip()->child<rt::Clip>("movie");
        const bool whole = Screen::child(ui::kTextEnd)->alpha == 1;
        // The inner clip exists on part of the frames only, so it is tested for null first. While
        // it has frames left, a line that stands whole still does not take a click.
        if (inner && whole && inner->currentFrame() < inner->totalFrames()) {
            ++held;
            const int frame = movieClip()->currentFrame();
            click();
            frames(1);
            EXPECT_EQ(movieClip()->currentFrame(), frame) << "no click while the animation runs";
        } else if (movie()["waiting"] == true) {
            lines.push_back(movie()["line"]);
            click();
        }
    }
    // Guards the check inside the loop, which would pass unseen if no line ever had to wait for an
    // animation.
    EXPECT_GT(held, 0);
    std::vector<std::string> expected(movieLines("SuSuXian").begin() + 1, movieLines("SuSuXian").end());
    expected[17] = "“主线结局C”达成！";
    EXPECT_EQ(lines, expected);
}

TEST_F(MovieScenes, TheLastEndingFastForwardsUpToLine17ThenWaits) {
    // Event, passage and seen mark have to agree, or fast-forward would not be allowed to stay on
    // during the scene.
    Plot::now_plot = 23;
    plot(23)->index = 2;
    SL::profile()["plot_done"][23][2] = 1;  // seen in an earlier play: the button leaves fast-forward on
    Line::arr = {80};
    Plot::auto_ = true;
    ASSERT_TRUE(Movie::play("SuSuXian"));
    EXPECT_TRUE(Plot::auto_) << "this ending leaves fast-forward as it is";
    // Runs over the earlier lines without a click; by the first line that waits, 17, the scene has
    // switched fast-forward off itself.
    ASSERT_TRUE(untilWaiting());
    EXPECT_FALSE(Plot::auto_);
    EXPECT_EQ(movie()["line"], movieLines("SuSuXian")[17]) << "the first line that waits";
}

TEST_F(MovieScenes, TheOpeningKeepsTheMusicOffUnderTheWaitingScreenAndStartsItAtItsEnd) {
    start(Mode::MainGame);  // the opening starts while the game is built, under the waiting screen
    ASSERT_TRUE(Movie::playing());
    // Long enough for play to begin while the opening still runs: begin is true, yet the music is
    // silent and the input blocked.
    frames(70);
    EXPECT_TRUE(Main::begin);
    EXPECT_FALSE(Sounds::music()) << "no room music under the opening";
    EXPECT_FALSE(Sounds::ambience());
    EXPECT_EQ(Main::zt, Input::Blocked);
    auto view = [] { return Movie::playing()->mc->child<rt::Clip>("mc"); };
    untilFrame(300);
    // The opening turns the view by itself, to 3, then 2, then 1, and each turn has to be in place
    // when the line that speaks of it comes up.
    EXPECT_EQ(view()->currentFrame(), 3) << "turned to the back of the room";
    untilLabel("11");  // "墙上挂着几幅画……"
    EXPECT_EQ(view()->currentFrame(), 2) << "the line speaks of the pictures";
    expectPicturesDressed(*view());
    untilLabel("12");  // "门上有个奇怪的标记。"
    ASSERT_EQ(view()->currentFrame(), 1) << "the line speaks of the door";
    EXPECT_EQ(std::dynamic_pointer_cast<rt::Clip>(view()->child("l9"))->currentFrame(), 2) << "its sign not lit";
    untilLabel("end");
    // The cue at the label takes effect with the next frame: the music starts and the opening is
    // noted in the profile, before the scene is over.
    frames(1);
    EXPECT_EQ(Sounds::music(), "m_bgm");
    EXPECT_EQ(SL::profile()["seekaichangbai"].asInt(), 1);
    playThrough();
    EXPECT_FALSE(Movie::playing());
}

}  // namespace
}  // namespace veskora::testing
