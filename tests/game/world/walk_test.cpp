/*
 * Tests the automatic walk from the player's room to a chosen one, driven by a clock the tests
 * advance by hand. Some tests create the walker directly, others go through the big map and its go
 * button, which can refuse. The walker acts on ticks 500 ms apart: it turns to the door's view if
 * needed, crosses, and at the end frees the input and restarts the game time.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/common/screen.h"
#include "game/common/services.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/juqing/line.h"
#include "game/juqing/plot.h"
#include "game/shell/time.h"
#include "game/world/door.h"
#include "game/world/gd.h"
#include "game/world/map.h"
#include "game/world/move_ai.h"
#include "game/world/room.h"
#include "support/map_fixture.h"

namespace veskora::testing {
namespace {

// Room 32's door 81 leads to the east corridor 56, which was visited.
class WalkTest : public MapGame {
protected:
    // The base builds the game that map() needs. The time is started so that a test can see a walk
    // stop it and start it again.
    void SetUp() override {
        MapGame::SetUp();
        Time::startTime();
        map().visit(56);
    }
    // Skips the map's go button and its refusals. The start is the room at the moment of the call,
    // so a test moves the player first.
    void walk(int to) { map().walk = std::make_unique<Move_Ai>(Room::room, to, *gameRoom(), doors()); }
    // Opens the big map, chooses the room of `marker` and presses `go`.
    void goTo(const std::string& marker) {
        openOrClose();
        clickOn("map.mc." + marker);
        clickOn("map.go");
    }
};

TEST_F(WalkTest, AWalkerInTheFirstDoorsViewCrossesAtTheFirstTick) {
    doors().setState(81, kOpen);
    walk(56);
    EXPECT_EQ(Main::zt, Input::AutoMove);
    EXPECT_EQ(Move_Ai::zt, 1);
    EXPECT_FALSE(Time::running());
    // 499 and then 2 ms enclose the tick at 500 ms. The crossing starts there, so at 501 + 700 +
    // 300 = 1,501 ms the tick at 1,500 has ended the walk.
    rt().advanceMs(499);
    EXPECT_EQ(Gd::zt, 0);
    rt().advanceMs(2);
    EXPECT_EQ(Gd::zt, 1);  // zooming through door 81
    rt().advanceMs(700);  // the crossing's zoom in and out
    EXPECT_EQ(Room::room, 56);
    EXPECT_EQ(Main::zt, Input::AutoMove);
    EXPECT_EQ(doors().state(82), kOpen);  // the far side, locked, opened by the crossing
    EXPECT_EQ(text("tt").text(), "");
    rt().advanceMs(300);  // 1,000 ms after the crossing began
    EXPECT_EQ(Main::zt, Input::Free);
    EXPECT_EQ(Move_Ai::zt, 0);
    EXPECT_EQ(text("tt").text(), "已抵达目的地");
    EXPECT_TRUE(Time::running());
}

TEST_F(WalkTest, ElsewhereTheWalkerTurnsToTheDoorsViewWithAStepThenCrosses) {
    doors().setState(81, kOpen);
    moveTo(32, 2, 2);
    // A value no turn would leave by chance: the walker changes the view without storing the one
    // it left, unlike a clicked arrow.
    Room::s_cam = 5;
    walk(56);
    rt().advanceMs(501);
    EXPECT_EQ(Room::cam, 1);
    EXPECT_EQ(Room::s_cam, 5);
    EXPECT_EQ(Sounds::effect(), "step1");
    EXPECT_EQ(Gd::zt, 0);
    // The first tick went into turning to view 1; the one at 1,000 ms starts the crossing.
    rt().advanceMs(500);
    EXPECT_EQ(Gd::zt, 1);
}

TEST_F(WalkTest, NoOpenRouteShowsTheBlockAndStillCountsTheWalk) {
    doors().setState(81, kBolted);  // a click would open it; the walk does not
    goTo("m56");
    EXPECT_EQ(big().currentFrame(), 1);
    // The walk counts once it is started, even when no route is found.
    EXPECT_EQ(Map::autoMove, 1);
    EXPECT_EQ(Main::zt, Input::Free);
    EXPECT_EQ(Move_Ai::zt, 0);
    EXPECT_TRUE(Time::running());
    EXPECT_EQ(text("tt").text(), "无法抵达该区域，路径中存在阻碍");
    clickAt(kBlankX, kBlankY);
    EXPECT_EQ(text("tt").text(), "") << "it survived the click that started the walk only";
}

TEST_F(WalkTest, AWalkToTheRoomItStandsInEndsAtOnceWithTheInputFree) {
    Main::zt = Input::Blocked;  // as under the open map
    // The walk ends while it is being created, with no tick needed, so it must free the input
    // itself.
    walk(32);
    EXPECT_EQ(Main::zt, Input::Free);
    EXPECT_EQ(Move_Ai::zt, 0);
    EXPECT_EQ(text("tt").text(), "已抵达目的地");
}

TEST_F(WalkTest, ACrossingDuringTheWalkLightsItsDoorsSign) {
    moveTo(32, 2, 2);  // door 79 of sign 9 stands here
    // No walker exists here; this input state alone stands for the walk.
    Main::zt = Input::AutoMove;
    gameRoom()->crossTheDoor(79);
    EXPECT_EQ(doors().letter[9].active, 1);
}

TEST_F(WalkTest, ASituationThatRefusesTheWalkShowsTheNoticeAndChangesNothing) {
    // Each function runs after the destination was chosen and just before go is pressed, so it is
    // the press that gets refused.
    const std::vector<std::pair<const char*, std::function<void()>>> refusals = {
        {"event 22, passage 1", [] { plot(22)->done[1] = 1; }},
        {"event 18, passage 3", [] { plot(18)->done[3] = 1; }},
        {"character 8 without 1", [] { Plot::ranks = {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}; }},
        {"room 61", [] { Room::room = 61; }},
        {"room 78 visited", [] { gameMap()->visit(78); }},
    };
    for (const auto& [why, set] : refusals) {
        // A new game for each row, so that one row's state cannot cause the next refusal. That
        // also drops what SetUp() did, hence the second visit to 56; with door 81 open, the row's
        // own situation is left as the cause.
        start(Mode::MainGame);
        play();
        map().visit(56);
        doors().setState(81, kOpen);
        openOrClose();
        clickOn("map.mc.m56");
        set();
        clickOn("map.go");
        EXPECT_TRUE(Game::MC->child("TipsUnAutoMove")) << why;
        // Frame 2 is the open map; a walk that is accepted closes it to frame 1.
        EXPECT_EQ(big().currentFrame(), 2) << why;
        EXPECT_EQ(Map::autoMove, 0) << why;
        EXPECT_DOUBLE_EQ(clip("map.go.mc").alpha, 0.6) << why;
        rt().mouseDown(kBlankX, kBlankY);
        EXPECT_FALSE(Game::MC->child("TipsUnAutoMove")) << why;
    }
}

TEST_F(WalkTest, TheFirstDestinationOfAMainGameShowsTheMoveTipUntilAWalkWasMade) {
    int tips = 0;
    Services::moveTips = [&] { ++tips; };
    openOrClose();
    clickOn("map.mc.m56");
    clickOn("map.mc.m56");
    EXPECT_EQ(tips, 2);
    Map::autoMove = 1;
    clickOn("map.mc.m56");
    EXPECT_EQ(tips, 2);
    // Set back to 0, so that only the tutorial's line can hold the tip back.
    Map::autoMove = 0;
    Line::arr = {100};  // the tutorial's line
    clickOn("map.mc.m56");
    EXPECT_EQ(tips, 2);
    // The callback refers to the local counter and would outlive it if left in place.
    Services::moveTips = nullptr;
}

}  // namespace
}  // namespace veskora::testing
