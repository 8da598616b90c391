/*
 * Drives the room screen through the world fixture and reads the outcome from static state, clip
 * frames and the sound log. A test places the player, which redraws the room, then clicks: the
 * click goes to camTurn for arrows and hotspots, and on to roomTurn for doors when the view did
 * not change. Tests that alter doors, signs or the story line redraw again, since the clips take
 * their state from a redraw. The rest draw into a separate preview clip or ask for the music
 * directly.
 */
#include "world_fixture.h"

namespace veskora::testing {
namespace {

using RoomTest = WorldTest;

// One click: back is s_cam before it, expectBack is s_cam after it. In {32, 2, 2, 1, 3, 1, 2},
// arrow 3 leads from view 2 to view 1 and s_cam becomes 2, the view just left.
struct ArrowCase {
    int room, floor, view, back, arrow;
    int expectView, expectBack;
};

TEST_F(RoomTest, ArrowsTurnTheViewAsTheTableSays) {
    const ArrowCase cases[] = {
        {32, 2, 1, 1, 4, 2, 1},  // start room: a4 -> view 2
        {32, 2, 2, 1, 3, 1, 2},
        {32, 2, 2, 1, 4, 3, 2},
        {1, 1, 1, 1, 3, 2, 1},
        {35, 2, 2, 3, 1, 3, 3},  // back arrow: to s_cam, which stays
        {44, 3, 6, 2, 1, 2, 2},
    };
    for (const ArrowCase& c : cases) {
        place(c.room, c.floor, c.view, c.back);
        // Cleared after place(), so the log holds the sound of the click alone.
        clearSounds();
        clickArrow(c.arrow);
        EXPECT_EQ(Room::cam, c.expectView) << c.room << " view " << c.view;
        EXPECT_EQ(Room::s_cam, c.expectBack) << c.room << " view " << c.view;
        EXPECT_EQ(sounds(), std::vector<std::string>{"S_step1"}) << c.room;
    }
}

TEST_F(RoomTest, ArrowsShowOnlyThoseOfTheViewAndTheTitleNamesTheRoom) {
    place(1, 1, 3);
    // Frame 1 is an arrow the view offers, frame 2 one it does not; view 3 of room 1 offers arrows
    // 1 and 4.
    EXPECT_EQ(arrow(1)->currentFrame(), 1);
    EXPECT_EQ(arrow(4)->currentFrame(), 1);
    EXPECT_EQ(arrow(2)->currentFrame(), 2);
    EXPECT_EQ(arrow(3)->currentFrame(), 2);
    EXPECT_EQ(dynamic_cast<rt::TextField*>(screen->find("mc.t_room").get())->text(), "一楼·中廊");
    clickArrow(2);  // not offered here
    EXPECT_EQ(Room::cam, 3);
    EXPECT_EQ(arrow(1)->child<rt::Clip>("fw")->currentFrame(), 1);
    // AND is static, so the test sets it back itself at the end. camShow() alone is enough to move
    // the inner clip from frame 1 to 2.
    Game::AND = true;
    room().camShow();
    EXPECT_EQ(arrow(1)->child<rt::Clip>("fw")->currentFrame(), 2);
    Game::AND = false;
}

TEST_F(RoomTest, HotspotsOpenTheirCloseUpSilently) {
    place(32, 2, 1);
    clearSounds();
    clickInView("h2");
    EXPECT_EQ(Room::cam, 6);
    // The hotspot stores the view it left, 1, and the back arrow below returns to it.
    EXPECT_EQ(Room::s_cam, 1);
    EXPECT_TRUE(sounds().empty());
    clickArrow(1);  // back out
    EXPECT_EQ(Room::cam, 1);
}

TEST_F(RoomTest, HotspotBeyondTheSceneAreaIsIgnored) {
    place(32, 2, 1);
    // pointAt() aims at the centre of the clip's bounds, so the pointer follows the clip to its
    // new place.
    inView("h5")->x = 620;
    clickInView("h5");
    EXPECT_EQ(Room::cam, 1);
}

TEST_F(RoomTest, OnlyTheBeakersCloseUpOpensInTheLab) {
    item(17).p = rt::Value::Array{46, 13};
    // The target is compared only where opens is true. The row {1, 3, 5, false} clicks h3 in view
    // 1 and expects view 1 to stay, not view 5.
    struct Case {
        int view, hotspot, target;
        bool opens;
    } cases[] = {{2, 1, 3, true}, {1, 2, 4, true}, {2, 7, 9, true}, {1, 15, 17, true},
                 {1, 3, 5, false}, {1, 10, 12, false}, {2, 9, 11, false}, {2, 14, 16, false}};
    for (const Case& c : cases) {
        // Placed again for each row, because a close-up that opened has changed the view.
        place(46, 3, c.view);
        clickInView(clipName("h", c.hotspot));
        EXPECT_EQ(Room::cam, c.opens ? c.target : c.view) << "h" << c.hotspot;
    }
}

TEST_F(RoomTest, FullPoolKeepsTwoCloseUpsShut) {
    GameObjects::_miti->at(28)->zt = 0;
    place(17, 1, 1);
    clickInView("h2");
    EXPECT_EQ(Room::cam, 1);
    clickInView("h1");
    EXPECT_EQ(Room::cam, 3);
    // h1 moved the view to 3, so the player is put back by hand before h3 of view 2 is tried.
    place(17, 1, 2);
    clickInView("h3");
    EXPECT_EQ(Room::cam, 2);
    GameObjects::_miti->at(28)->zt = 1;  // drained
    // The refused click left the view at 2, and nothing is redrawn here, so the state of puzzle 28
    // is read at the click itself.
    clickInView("h3");
    EXPECT_EQ(Room::cam, 5);
}

TEST_F(RoomTest, OfTwoDoorClipsUnderThePointerTheLowerSideIsTaken) {
    place(1, 1, 1);
    // Both clips now lie under the pointer. The click names d47 and still gets door 23, so the
    // choice goes by the pointer's position and not by the clicked object.
    inView("d47")->x = inView("d23")->x;
    clickDoor(47);
    EXPECT_EQ(doors().door, 23);
    EXPECT_EQ(message(), "锁住了。");
}

TEST_F(RoomTest, AClickOnNoDoorOnlyForgetsTheDoor) {
    doors().door = 5;
    runtime.mouseMove(300, 420);
    // A null target goes straight to roomTurn(); the stale door 5 becomes -1 and the input state
    // stays 1.
    room().roomTurn({300, 420, nullptr});
    EXPECT_EQ(doors().door, -1);
    EXPECT_EQ(Main::zt, 1);
}

TEST_F(RoomTest, AnOpenDoorIsNotCrossedWithAnItemHeld) {
    place(1, 1, 1);
    Wpl::now_item = 3;
    clickDoor(47);
    EXPECT_EQ(Gd::zt, 0);
    EXPECT_EQ(Main::zt, 1);
    EXPECT_EQ(Room::room, 1);
}

TEST_F(RoomTest, RedrawMarksTheRoomVisitedExceptOutsideAndWhenAskedNot) {
    place(5, 1, 1);
    EXPECT_EQ(GameObjects::_map->room[5], 1);
    Room::room = 6;
    // The last argument keeps the room from being marked visited; the turn() inside place(5, 1, 1)
    // left it at its default and marked room 5.
    room().turn(false, nullptr, -1, -1, false);
    EXPECT_EQ(GameObjects::_map->room[6], 0);
    EXPECT_EQ(arrow(4)->currentFrame(), 1);  // the arrows are drawn all the same
    Room::room = 103;
    Room::floor = 0;
    room().turn();
    EXPECT_EQ(scene()->currentFrame(), 103);
    EXPECT_EQ(dynamic_cast<rt::TextField*>(screen->find("mc.t_room").get())->text(), "一楼·高一3班课室");
}

TEST_F(RoomTest, PreviewDrawsAnotherPlaceAndLeavesThePlayerWhereTheyAre) {
    auto preview = runtime.library().create<rt::Clip>("WorldTestScreen");
    place(21, 2, 1);
    // The preview has its own scene and title, so room 44, view 3 can be drawn there. The checks
    // below cover both sides: the preview shows the new place without a title, while the player's
    // room, view, screen and visited marks stay as they were.
    room().turn(false, preview, 44, 3);
    EXPECT_EQ(preview->child<rt::Clip>("mc")->currentFrame(), 44);
    EXPECT_EQ(dynamic_cast<rt::Clip*>(preview->find("mc.r").get())->currentFrame(), 3);
    EXPECT_EQ(dynamic_cast<rt::TextField*>(preview->find("mc.t_room").get())->text(), "");
    EXPECT_EQ(Room::room, 21);
    EXPECT_EQ(Room::cam, 1);
    EXPECT_EQ(Main::MC, screen);
    EXPECT_EQ(GameObjects::_map->room[44], 0);
    EXPECT_EQ(scene()->currentFrame(), 21);
}

// A puzzle that notes what the redraw asked it to draw, and which screen was shown meanwhile.
struct DrawProbe : Miti {
    ViewDraw seen{};
    std::shared_ptr<rt::Clip> shownMeanwhile;
    void showMiti(const ViewDraw& drawing) override {
        // Copied, because the test looks at it after the redraw has returned.
        seen = drawing;
        shownMeanwhile = Screen::MC;
    }
};

TEST_F(RoomTest, APreviewIsDrawnIntoItsClipWhileTheScreenStays) {
    auto preview = runtime.library().create<rt::Clip>("WorldTestScreen");
    // The probe replaces the whole catalogue, which puts it at index 0 and leaves no real puzzle
    // to draw.
    GameObjects::_miti = std::make_shared<MitiArray>();
    GameObjects::_miti->push(std::make_unique<DrawProbe>());
    // push() takes ownership, so the probe is reached through the array and lives as long as the
    // array does.
    auto& probe = dynamic_cast<DrawProbe&>(*GameObjects::_miti->at(0));
    room().turn(false, preview, 44, 3);
    EXPECT_EQ(probe.seen.screen, preview.get());
    EXPECT_EQ(probe.seen.room, 44);
    EXPECT_EQ(probe.seen.cam, 3);
    EXPECT_TRUE(probe.seen.preview);
    EXPECT_EQ(probe.shownMeanwhile, screen);
    room().turn();
    EXPECT_EQ(probe.seen.screen, screen.get());
    EXPECT_EQ(probe.seen.room, Room::room);
    EXPECT_FALSE(probe.seen.preview);
}

TEST_F(RoomTest, StateClipsFollowSignsAndDoors) {
    place(72, -1, 1);
    EXPECT_EQ(dynamic_cast<rt::Clip*>(inView("r").get())->currentFrame(), 1);
    doors().setState(145, kHotHandle);
    // Setting a state does not touch the clip; the redraw picks the new frame. Here side 145 moves
    // it from 1 to 2, while below a lit sign 7 moves another from 2 to 1.
    room().turn();
    EXPECT_EQ(dynamic_cast<rt::Clip*>(inView("r").get())->currentFrame(), 2);
    place(35, 2, 3);
    EXPECT_EQ(dynamic_cast<rt::Clip*>(inView("r").get())->currentFrame(), 2);
    doors().letter[7].active = 1;
    room().turn();
    EXPECT_EQ(dynamic_cast<rt::Clip*>(inView("r").get())->currentFrame(), 1);
    place(43, 3, 1);
    EXPECT_EQ(inView("f_rope")->alpha, 0);
    Line::arr = {1, 5};
    room().turn();
    EXPECT_EQ(inView("f_rope")->alpha, 1);
}

// Input and expected sound of one bgm() call; a runningPlot of -1 means no story event. Room and
// story line decide together: with 13 in the line, room 41 gets its own music, room 43 keeps m_bgm
// and room 50 has none.
struct MusicCase {
    int room;
    double volume;
    int runningPlot;
    std::vector<int> line;
    const char* music;     // null: none playing
    const char* ambience;  // null: none playing
};

TEST_F(RoomTest, MusicAndAmbienceByRoomAndStoryLine) {
    const MusicCase cases[] = {
        {32, 0.5, -1, {1}, "m_bgm", nullptr},
        {17, 0.5, -1, {1}, "m_bgm", "outside"},
        {72, 0.5, -1, {1}, "m_bgm", "under1"},
        {73, 0.5, -1, {1}, "m_bgm", "under2"},
        {41, 0.5, -1, {1, 13}, "m_忧伤2", nullptr},
        {57, 0.5, -1, {1, 13}, "m_忧伤2", nullptr},
        {50, 0.5, -1, {1, 13}, nullptr, nullptr},
        {43, 0.5, -1, {1, 13}, "m_bgm", "outside"},
        {17, 0, -1, {1}, nullptr, nullptr},
        {41, 0.5, 3, {1, 13}, nullptr, nullptr},  // a story event keeps the music it has
    };
    for (const MusicCase& c : cases) {
        // Silence first, or the music of the row before could pass for this row's. It is also why
        // the story event row expects nothing: it keeps the music it has, and it has none.
        Sounds::reset();
        Sounds::setBgmVol(c.volume);
        Plot::now_plot = c.runningPlot;
        Line::arr = c.line;
        Room::room = c.room;
        room().bgm();
        // No music and a null expectation both become an empty string, so silence compares equal.
        EXPECT_EQ(Sounds::music().value_or(""), c.music ? c.music : "") << c.room;
        EXPECT_EQ(Sounds::ambience().value_or(""), c.ambience ? c.ambience : "") << c.room;
    }
}

}  // namespace
}  // namespace veskora::testing
