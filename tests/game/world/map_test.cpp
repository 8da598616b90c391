/*
 * Plays the big map and the small map through clicks, frames and direct calls: paging between
 * floors, flags, door icons, room previews, zoom and drag, destinations and objectives. Clips are
 * looked up by path, and clicks go through the screen as a player's would. Objectives are set by
 * f_newAim or by a direct assignment, then announced on a later frame and coloured when a map is
 * drawn. The last tests check that a finished game's map stays quiet and that a slot record
 * restores the map.
 */
#include <gtest/gtest.h>

#include "game/common/game_state.h"
#include "game/common/screen.h"
#include "game/common/services.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/item/item.h"
#include "game/juqing/line.h"
#include "game/juqing/plot.h"
#include "game/shell/shuangji.h"
#include "game/world/aim.h"
#include "game/world/clip_name.h"
#include "game/world/door.h"
#include "game/world/map.h"
#include "game/world/room.h"
#include "support/map_fixture.h"

namespace veskora::testing {
namespace {

// open() and close() are the same toggle under two names, so a test has to call them in turn.
class MapTest : public MapGame {
protected:
    rt::Clip& plan() { return clip("map.mc"); }
    void open() { openOrClose(); }
    void close() { openOrClose(); }
    rt::Clip& part(const std::string& path) { return clip("map." + path); }
    // The face of a door icon, not the sign glyph beside it.
    void clickIcon(int side) {
        // Converted through the icon itself, so the click lands on it wherever the plan stands.
        const rt::Point at = part(clipName("mc.d", side)).localToGlobal({7, 6});
        clickAt(at.x, at.y);
    }
    // A point of the plan, in its own coordinates at its normal place and size.
    void clickPlan(double x, double y) { clickAt(10 + x, 40 + y); }
};

TEST_F(MapTest, ANewGameHasItsStartRoomVisitedInEveryMode) {
    for (int mode : {Mode::Tutorial, Mode::MainGame, Mode::Epilogue}) {
        start(mode);
        int visited = 0;
        // Rooms count from 1, and entry 0 is left out of the sum.
        for (int r = 1; r <= Room::total; ++r) visited += map().room[size_t(r)];
        EXPECT_EQ(visited, 1) << mode;
        EXPECT_EQ(map().room[32], 1) << mode;
        EXPECT_EQ(Map::autoMove, 0);
    }
}

TEST_F(MapTest, PagingSkipsTheGroundAndStopsAtTheLowestFloorOpen) {
    open();
    EXPECT_EQ(map().floor, 2);
    // There is no floor 0: down from 1 leads to -1. A step beyond 4, or below -2 for now, leaves
    // the floor as it is.
    const struct {
        bool up;
        int floor;
    } steps[] = {{true, 3}, {true, 4}, {true, 4}, {false, 3}, {false, 2}, {false, 1}, {false, -1},
                 {false, -2}, {false, -2}, {true, -1}, {true, 1}};
    for (const auto& step : steps) {
        step.up ? map().mapUp(doors()) : map().mapDown(doors());
        EXPECT_EQ(map().floor, step.floor);
        // Floor -3 falls on frame 1 and floor 4 on frame 8.
        EXPECT_EQ(plan().currentFrame(), step.floor + 4);
    }
    EXPECT_EQ(text("map.t").text(), "1F");
    // A visit to room 90 opens floor -3. From floor 1 three steps reach it, and the fourth shows
    // that it is the last.
    map().visit(90);
    for (int k = 0; k < 4; ++k) map().mapDown(doors());
    EXPECT_EQ(map().floor, -3);
    EXPECT_EQ(text("map.t").text(), "B3");
}

TEST_F(MapTest, TheTwentiethFlagIsPlacedTheTwentyFirstIsNotEvenWithTheRestElsewhere) {
    open();
    clickOn("map.flag.c2");
    ASSERT_EQ(map().nowFlag, 1);
    EXPECT_EQ(part("flag.c2").currentFrame(), 2);
    // The flags stand 20 apart so that no click hits one already placed, which would remove it.
    for (int k = 0; k < 10; ++k) clickPlan(20 + 20 * k, 400);
    map().mapUp(doors());
    for (int k = 0; k < 10; ++k) clickPlan(20 + 20 * k, 400);
    ASSERT_EQ(map().flag_x.size(), 20u);
    EXPECT_EQ(map().flag_f[19], 3);
    // The palette counts colours from 0 and the flag record from 1, so c2 gives nowFlag 1 but a
    // stored 2.
    EXPECT_EQ(map().flag_c[19], 2);
    map().mapUp(doors());
    clickPlan(300, 400);
    EXPECT_EQ(map().flag_x.size(), 20u);  // on floor 4, whose plan holds none
    map().mapDown(doors());
    // A little right of the flag's point and 10 above it, where its picture is.
    clickPlan(20 + 2, 400 - 10);  // on the first flag of floor 3: it goes
    EXPECT_EQ(map().flag_x.size(), 19u);
    map().mapUp(doors());
    clickPlan(300, 400);
    EXPECT_EQ(map().flag_x.size(), 20u);
    // Removing a flag on floor 3 made room for one on floor 4, so the limit of twenty is shared by
    // all floors.
    EXPECT_EQ(map().flag_f.back(), 4);
}

TEST_F(MapTest, ThePaletteTogglesAndSwitchesItsColour) {
    open();
    clickOn("map.flag.c1");
    // A second click on the chosen colour puts it down again; a click on another colour, as below,
    // switches at once.
    clickOn("map.flag.c1");
    EXPECT_EQ(map().nowFlag, -1);
    EXPECT_EQ(part("flag.c1").currentFrame(), 1);
    clickPlan(300, 400);
    EXPECT_TRUE(map().flag_x.empty());  // no colour: nothing placed
    clickOn("map.flag.c1");
    clickOn("map.flag.c4");
    EXPECT_EQ(map().nowFlag, 3);
    EXPECT_EQ(part("flag.c1").currentFrame(), 1);
    EXPECT_EQ(part("flag.c4").currentFrame(), 2);
}

TEST_F(MapTest, DoorIconsAndTheirLockTextsFollowBothSides) {
    doors().setState(1, kOpen);
    doors().setState(2, kBrokenHandle);
    doors().setState(9, kBolted);  // its key hangs on the other side
    item(7)->name = {"", "厨房钥匙"};
    // Shows the icons of doors whose rooms were not visited, so that they can be clicked.
    map().canshow1 = true;
    open();
    map().mapDown(doors());
    EXPECT_EQ(part("mc.d1").currentFrame(), 3);
    EXPECT_EQ(part("mc.d9").currentFrame(), 7);
    clickIcon(1);
    // Side 1 is open, but its partner's broken handle is enough to make the text report a fault,
    // in yellow.
    EXPECT_EQ(text("map.t_lock").text(), "门锁状态：异常");
    EXPECT_EQ(text("map.t_lock").textColor, 0xFFFF00u);
    clickIcon(9);
    // Side 9 is only bolted; the name of the key comes from its partner.
    EXPECT_EQ(text("map.t_lock").text(), "门锁状态：锁定 \n解锁钥匙：厨房钥匙");
    EXPECT_EQ(text("map.t_lock").textColor, 0xFF66FFu);
    clickIcon(3);  // sign 7's door
    EXPECT_EQ(text("map.t_note").text(), "符号门状态：未激活 \n符号：天秤座");
    doors().letter[7].active = 1;
    // Leaving the floor and coming back draws it anew with the sign lit.
    map().mapUp(doors());
    map().mapDown(doors());
    clickIcon(3);
    EXPECT_EQ(text("map.t_note").text(), "符号门状态：已激活 \n符号：天秤座");
}

TEST_F(MapTest, IconsShowForDoorsOfVisitedRoomsUntilAMapItemRevealsTheFloor) {
    open();
    EXPECT_EQ(part("mc.d79").alpha, 1);  // a door of room 32
    EXPECT_EQ(part("mc.d53").alpha, 0);
    EXPECT_EQ(part("mc.map").alpha, 1);
    EXPECT_EQ(part("mc.di").alpha, 0);
    close();
    map().canshow1 = true;
    open();
    EXPECT_EQ(part("mc.d53").alpha, 1);
    // The revealed plan is laid over the normal one, which fades to 0.6 behind it.
    EXPECT_DOUBLE_EQ(part("mc.map").alpha, 0.6);
    // Three steps from floor 2: to 1, to -1 and to -2.
    for (int k = 0; k < 3; ++k) map().mapDown(doors());
    ASSERT_EQ(map().floor, -2);
    EXPECT_EQ(part("mc.d149").alpha, 0);  // below ground takes the other plan
}

TEST_F(MapTest, AnUnvisitedRoomIsUnknownOnlyWhileThePlanIsHidden) {
    open();
    clickOn("map.mc.m21");
    EXPECT_EQ(text("map.t_room").text(), "未知区域");
    close();
    map().canshow1 = true;
    open();
    clickOn("map.mc.m21");
    EXPECT_EQ(text("map.t_room").text(), "");
}

TEST_F(MapTest, ThePreviewShowsTheCurrentViewHereAndTheFirstViewElsewhere) {
    moveTo(32, 2, 2);
    map().visit(21);
    open();
    EXPECT_EQ(text("map.t_room").text(), "二楼·空置教室");
    EXPECT_EQ(part("pic.mc").currentFrame(), 32);
    // The player stands in view 2 of room 32, so the preview shows that view; room 21 below gets
    // its view 1.
    EXPECT_EQ(part("pic.mc.r").currentFrame(), 2);
    clickOn("map.mc.m21");
    EXPECT_EQ(text("map.t_room").text(), "二楼·中廊");
    EXPECT_EQ(part("pic.mc").currentFrame(), 21);
    EXPECT_EQ(part("pic.mc.r").currentFrame(), 1);
    // Looking at another room on the map must not move the player.
    EXPECT_EQ(Room::room, 32);
    EXPECT_EQ(clip("mc").currentFrame(), 32);  // the player's own view stays
}

TEST_F(MapTest, ADoubleClickOnTheSmallMapOpensTheBigMapExceptInOneCloseUp) {
    // No time passes between the two clicks, so they make a double click.
    clickOn("s_map");
    clickOn("s_map");
    EXPECT_EQ(big().currentFrame(), 2);
    EXPECT_EQ(Main::zt, Input::Blocked);
    EXPECT_EQ(Sounds::effect(), "on");
    clickOn("map.back");
    EXPECT_EQ(big().currentFrame(), 1);
    EXPECT_EQ(Main::zt, Input::Free);
    EXPECT_EQ(Sounds::effect(), "off");
    // Time passes so that the next two clicks stand apart from the pair above.
    rt().advanceMs(400);
    moveTo(8, 1, 3);
    clickOn("s_map");
    clickOn("s_map");
    EXPECT_EQ(big().currentFrame(), 1);
}

TEST_F(MapTest, TheSmallMapShowsAndTakesClicksOnlyInsideItsWindow) {
    auto& small = screen("s_map");
    const rt::Rect window = screen("s_map.window").bounds();
    const rt::Rect b = small.bounds();
    // The bounds are the window's own although the plan inside is larger, so the part outside
    // neither counts nor takes clicks.
    EXPECT_EQ(b.x, window.x);
    EXPECT_EQ(b.w, window.w);
    EXPECT_EQ(b.h, window.h);
    EXPECT_LT(screen("s_map.mc").x, 0);  // the plan reaches beyond the window
    EXPECT_FALSE(small.hitTestPoint(window.x - 5, window.y + 10, true));
    EXPECT_TRUE(small.hitTestPoint(window.x + 5, window.y + 10, true));
}

TEST_F(MapTest, AZoomedPlanCentresOnTheCurrentViewWhenItShowsThePlayersFloor) {
    open();
    const double x = plan().x, y = plan().y;
    clickOn("map.fd");
    ASSERT_TRUE(Map::bigger);
    // Gives the screen position of the current view's dot. The plan is at twice its size, so the
    // offsets inside it count double: a dot at 100 in a plan standing at 10 shows at 210.
    auto centre = [&] {
        auto& marker = part("mc.m32");
        auto dot = marker.child("c1");
        return rt::Point{plan().x + 2 * (marker.x + dot->x), plan().y + 2 * (marker.y + dot->y)};
    };
    EXPECT_DOUBLE_EQ(centre().x, 425);
    EXPECT_DOUBLE_EQ(centre().y, 250);
    map().mapDown(doors());
    // Pushed aside while another floor is shown, so the check after the return holds only if the
    // plan was centred again.
    plan().x += 40;
    map().mapUp(doors());
    EXPECT_DOUBLE_EQ(centre().x, 425);
    clickOn("map.sx");
    EXPECT_FALSE(Map::bigger);
    EXPECT_EQ(plan().scaleX, 1);
    // Zooming out brings back the place the plan had before, not the one it was moved to.
    EXPECT_EQ(plan().x, x);
    EXPECT_EQ(plan().y, y);
}

TEST_F(MapTest, DraggingTheZoomedPlanMovesItAndTheReleaseDoesNothingElse) {
    map().visit(21);
    open();
    clickOn("map.fd");
    const rt::Rect m21 = part("mc.m21").bounds();
    const double px = m21.x + 5, py = m21.y + 5, startX = plan().x;
    // The drag starts and ends over room 21, which is visited and would be offered as a
    // destination by a plain click.
    rt().mouseMove(px, py);
    rt().mouseDown(px, py);
    rt().mouseMove(px + 30, py + 10);
    // The plan follows the mouse when frames run, not on the move event itself.
    rt().runFrames(2);
    EXPECT_TRUE(Map::drag);
    EXPECT_DOUBLE_EQ(plan().x, startX + 30);
    rt().mouseUp(px + 30, py + 10);
    EXPECT_FALSE(Map::drag);
    EXPECT_EQ(map().end, -1);  // the release over a room chose nothing
    EXPECT_EQ(part("go.mc").alpha, 0);
}

TEST_F(MapTest, AVisitedRoomIsOfferedAsADestination) {
    map().visit(21);
    open();
    clickOn("map.mc.m32");  // where the player stands
    // The room the player is already in is no destination.
    EXPECT_EQ(part("go.mc").alpha, 0);
    clickOn("map.mc.m21");
    EXPECT_EQ(map().end, 21);
    EXPECT_DOUBLE_EQ(part("go.mc").alpha, 0.6);
    clickPlan(300, 400);
    EXPECT_EQ(part("go.mc").alpha, 0);  // the offer lasts one click
}

// --- objectives ----------------------------------------------------------------------------

TEST_F(MapTest, AMainGameAnnouncesItsFirstObjective) {
    // s_aim holds the objective last announced; -1 matches none, so the next frame has to announce
    // the current one.
    map().aim->s_aim = -1;
    rt().runFrames(1);
    EXPECT_EQ(text("tt").text(), "新目标：探索房间");
    EXPECT_NE(text("tt").htmlText().find("#00ff00"), std::string::npos);
    EXPECT_EQ(map().aim->s_aim, 0);
    EXPECT_EQ(Sounds::effect(), "on");
    // Emptied so that a second announcement would show up.
    text("tt").setText("");
    rt().runFrames(1);
    EXPECT_EQ(text("tt").text(), "") << "announced once";
}

TEST_F(MapTest, ChangesBeforeFreePlayAreAnnouncedOnceWithTheLast) {
    // Connects Services::newAim to this map; a story event reports its end through that call.
    wireServices();  // as the root screen does
    Main::zt = Input::Blocked;
    Services::newAim(18, 1);  // what the end of a story event tells
    // The objective itself changes at once, even while the input is blocked; only its announcement
    // waits.
    EXPECT_EQ(map().aim->aim, 10);
    Services::newAim(18, 3);
    rt().runFrames(2);
    EXPECT_EQ(text("tt").text(), "");
    Main::zt = Input::Free;
    rt().runFrames(1);
    // Row 18 is announced and row 10 never is, because it was replaced before the input came free.
    EXPECT_EQ(text("tt").text(), "新目标：返回地上");
    Line::arr = {4};
    map().aim->f_newAim(3, 2);  // node 4 on the path: passage 2 changes nothing
    EXPECT_EQ(map().aim->aim, 18);
}

TEST_F(MapTest, AnObjectivesRoomOpensTheMapOnItsFloorOnceAndShowsMagenta) {
    // Chooses row 3, which names room 82 on floor 1, while the player is on floor 2.
    map().aim->f_newAim(37, 3);
    rt().runFrames(1);
    open();
    EXPECT_EQ(map().floor, 1);
    EXPECT_EQ(part("mc.m82").alpha, 1);  // never visited
    EXPECT_EQ(part("mc.m82.r").tint->rgb, 0xFF00FFu);
    EXPECT_EQ(text("map.t_aim").text(), "当前目标：找到大铁门的钥匙，逃离教学楼，进入粉色区域。");
    close();
    open();
    // The jump to the objective's floor happened once; from then on the map opens on the player's
    // floor.
    EXPECT_EQ(map().floor, 2);
}

TEST_F(MapTest, ObjectiveFloorsShowTheOverlayAndItsRoomWinsOverTheCurrentRoom) {
    // Row 18 names floors 1 to 4 and no single room, so the overlay is shown instead of a coloured
    // marker.
    map().aim->aim = 18;
    gameRoom()->turn();
    EXPECT_EQ(clip("s_map.mc._map").alpha, 1);
    map().aim->aim = 12;  // room 32, where the player stands
    // The objective was assigned directly, so turn() is called to draw the small map again.
    gameRoom()->turn();
    EXPECT_EQ(clip("s_map.mc._map").alpha, 0);
    EXPECT_EQ(clip("s_map.mc.m32.r").tint->rgb, 0xFF00FFu);
    map().aim->aim = 36;
    open();
    EXPECT_EQ(map().floor, -2);
    EXPECT_EQ(part("mc.m77.r").tint->rgb, 0xFF00FFu);
}

TEST_F(MapTest, OnlyTheMarkerOfTheRoomThePlayerIsInPulsesOnBothMaps) {
    // A second visited room, whose marker is there too and must stay still.
    map().visit(33);
    gameRoom()->turn();
    open();
    for (const char* map : {"s_map.mc", "map.mc"}) {
        std::vector<std::string> pulsing;
        // Children that are no containers, or have no clip named r, are passed over.
        for (const rt::Ptr& marker : clip(map).children())
            if (auto body = marker->asContainer() ? marker->asContainer()->child<rt::Clip>("r") : nullptr;
                body && body->isPlaying())
                pulsing.push_back(marker->name);
        EXPECT_EQ(pulsing, std::vector<std::string>{"m32"}) << map;
    }
}

TEST_F(MapTest, AFinishedGamesMapNeverActsInTheNext) {
    // Holding the pointer keeps the first map alive after its game, which is the case under test.
    std::shared_ptr<Map> first = GameObjects::_map;
    Main::begin = false;
    rt().runFrames(61);
    newGame(Mode::MainGame);
    play();
    first->aim->s_aim = -1;  // the old objectives would announce
    text("tt").setText("第二局");
    rt().runFrames(1);
    EXPECT_EQ(text("tt").text(), "第二局");
    // Lets go of the old map and runs one more frame, which must not reach into it.
    first.reset();
    rt().runFrames(1);
}

TEST_F(MapTest, TheSlotRecordKeepsTheMapAndTheObjectives) {
    map().visit(55);
    map().canshow2 = true;
    open();
    clickOn("map.flag.c3");
    clickPlan(300, 400);
    clickPlan(340, 400);
    map().aim->aim = 7;
    Map::autoMove = 2;
    const rt::Value record = GameState::save();
    // Rooms count from 1, so entry 0 of the record stays absent rather than 0.
    EXPECT_EQ(record["r_room"][0].isAbsent(), true);
    EXPECT_EQ(record["r_room"][55].asInt(), 1);
    EXPECT_EQ(record["flag_lg"].asInt(), 2);

    // A new game replaces the map first, so the values checked below come from the record.
    newGame(Mode::None);
    GameState::load(record);
    EXPECT_EQ(map().room[55], 1);
    EXPECT_TRUE(map().canshow2);
    EXPECT_EQ(map().flag_mc.size(), 2u);
    // Loading brings back the flags' data with an empty entry for each clip; the entries keep the
    // lists equally long.
    EXPECT_EQ(map().flag_mc[0], nullptr);
    EXPECT_EQ(map().flag_c[1], 3);
    EXPECT_EQ(map().aim->aim, 7);
    EXPECT_EQ(map().aim->s_aim, 0);
    EXPECT_EQ(Map::autoMove, 2);
}

}  // namespace
}  // namespace veskora::testing
