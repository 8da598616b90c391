// Character 8's skills: the plunger crossing of room 8, the climb of the pool and the chain of
// room 89, the trapdoor of the lift and the cellar below it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/common/autosave.h"
#include "game/common/states.h"
#include "game/shell/game.h"
#include "game/sl/sl.h"
#include "game/juqing/events/story_steps.h"
#include "game/juqing/line.h"
#include "game/juqing/story_tables.h"
#include "game/miti/miti.h"
#include "game/world/door.h"
#include "game/world/room.h"
#include "game/world/aim.h"
#include "game/world/map.h"

namespace veskora::testing {
namespace {

constexpr int kPlungerPath = 43;

// Puts the main game at a chosen path, party and place, then checks what one click starts. clickIn
// and clickOnScene return the running event, so -1 means that the click started none. Most of the
// set-up writes the game's state directly instead of playing up to it.
class Skills : public StorySteps {
protected:
    void SetUp() override { mainGame(); }
    // Hides the base's mainGame so that the flag below is set in each new game; tests that go
    // through several cases call it again at the start of each.
    void mainGame() {
        StorySteps::mainGame();
        plot(6)->done[1] = 1;  // the first lift hall's remarks were heard
    }
    // The path, the party and the place a road left.
    void at(std::vector<int> path, std::initializer_list<int> companions, int room, int cam) {
        Line::arr = std::move(path);
        // Everyone leaves first, because party() adds to those already there; without the loop a
        // companion from the earlier state would stay.
        for (int c = 1; c < kCharacters; ++c) Plot::setParty(c, false);
        party(companions);
        standIn(room, cam);
    }
    static void obtain(std::initializer_list<int> ids) {
        for (int id : ids) item(id)->gt();
    }
    // Looks through the bar's cells instead of at the item's get flag, because the two part ways
    // once an item is used up: after the first crossing, items 65 and 74 still have get at 1 but
    // are in no cell.
    static bool inBar(int id) {
        for (int cell : Wpl::get)
            if (cell == id) return true;
        return false;
    }
    // A click on the room view where nothing of room 8 stands.
    int clickOnScene() {
        clickAt(kSceneX, kSceneY);
        settle();
        return Plot::now_plot;
    }
    Miti& path() { return *miti(kPlungerPath); }
    // The tile path of 8:3 (the player stands there): its safe tile of a row, a wrong one, a step.
    int safe(int row) { return path().re_arr[size_t(row)].asInt(); }
    // Takes the next column of the same row, wrapping round, so it is never the safe tile: with 8
    // safe in row 2, 8 % 3 is 2, (2 + 1) % 3 is 0, and the result is 6.
    int wrong(int row) { return row * 3 + (safe(row) % 3 + 1) % 3; }
    void tread(int tile) {
        clickOnView("m43.k" + std::to_string(tile));
        settle();
    }
    // On the path with character 8, the plungers handed over and module 1 played.
    void onThePath(std::vector<int> line) {
        at(std::move(line), {1, 8}, 8, 3);
        obtain({65, 74});
        plot(27)->done[1] = 1;
    }
};

// --- the plunger crossing ---

TEST_F(Skills, ThePlungerCrossingWaitsForCharacter8AndBothPlungers) {
    at({1, 6, 7, 9, 50, 51}, {1}, 8, 2);
    obtain({65, 74});
    EXPECT_EQ(clickIn(8, 2), -1) << "without character 8";
    party({8});
    item(74)->get = 0;
    EXPECT_EQ(clickIn(8, 2), -1) << "one plunger never obtained";
    item(74)->get = 1;
    EXPECT_EQ(clickIn(8, 1), -1) << "view 1 only re-arms the edge";
    EXPECT_EQ(clickIn(7, 1), -1);
    EXPECT_EQ(clickIn(8, 2), 27);
    EXPECT_EQ(event(27).index, 1);
}

// Passage 1 is the first crossing and passage 3 the repeated one. Starting passage 1 also counts 3
// as done, which holds the question back until a click in view 1 returns that count to 0. The next
// click in view 2 then starts 3, and passage 1 is not played a second time.
TEST_F(Skills, TheFirstCrossingTakesThePlungersAndHandsThePlayerHerViewOnTheFarSide) {
    at({1, 6, 7, 9, 50, 51}, {1, 8}, 8, 2);
    obtain({65, 74});
    ASSERT_EQ(clickIn(8, 2), 27);
    EXPECT_EQ(event(27).doneCount(3), 1) << "the edge's question counts as asked";
    toEnd();
    EXPECT_FALSE(inBar(65));
    EXPECT_FALSE(inBar(74));
    EXPECT_EQ(item(65)->get, 1) << "obtained once stays so";
    EXPECT_EQ(Room::room, 8);
    EXPECT_EQ(Room::cam, 3);
    EXPECT_EQ(clickIn(8, 2), -1) << "in view 2 again straight after, the question was asked";
    EXPECT_EQ(clickIn(8, 1), -1);
    EXPECT_EQ(event(27).doneCount(3), 0) << "view 1 re-arms it";
    EXPECT_EQ(clickIn(8, 2), 27);
    EXPECT_EQ(event(27).index, 3);
    toEnd();
    EXPECT_EQ(Room::cam, 3);
    EXPECT_EQ(event(27).doneCount(1), 1);
}

TEST_F(Skills, TheFarSideAndTheWayBackStartTheirPassagesInTheSecondPassOfTheirClicks) {
    onThePath({5, 8, 9, 50, 52});
    // Rows 0 to 4 start nothing and row 5 is the far side. The way back is trodden on rows 3, 2, 1
    // and 0, without row 4, and its passage comes with row 0.
    for (int row = 0; row < 5; ++row) tread(safe(row));
    EXPECT_EQ(Plot::now_plot, -1);
    // Read before the last tile, so an autosave asked for by the far side's passage would show as
    // a difference.
    const int saves = AutoSaveHook::requests;
    tread(safe(5));
    ASSERT_EQ(Plot::now_plot, 27) << "on the click that reaches the far side";
    EXPECT_EQ(event(27).index, 4);
    toEnd();
    EXPECT_EQ(AutoSaveHook::requests, saves) << "no autosave on the far side";
    for (int row : {3, 2, 1}) tread(safe(row));
    EXPECT_EQ(Plot::now_plot, -1);
    tread(safe(0));
    ASSERT_EQ(Plot::now_plot, 27) << "on the click that completes the way back";
    EXPECT_EQ(event(27).index, 2);
    toEnd();
    EXPECT_EQ(Room::cam, 2);
    EXPECT_TRUE(inBar(63)) << "the earth key reaches the bar";
    EXPECT_EQ(clickIn(8, 3), -1) << "each once";
}

TEST_F(Skills, AWrongTileOnTheWayOutOrBackDropsHerInTheSecondPassOfTheSameClick) {
    // The way out runs first and the profile outlives the new game, so the ending's count at index
    // 11 is 1 after the first case and 2 after the second.
    for (const bool wayBack : {false, true}) {
        SCOPED_TRACE(wayBack);
        mainGame();
        onThePath({5, 8, 9, 50, 52});
        int row = 0;
        if (wayBack) {
            // Treading row 5 starts the far side's passage, which is played out before the way
            // back begins; the first row trodden on the way back is 3.
            for (; row <= 5; ++row) tread(safe(row));
            toEnd();  // the far side's passage
            row = 3;
        }
        tread(wrong(row));
        ASSERT_EQ(Plot::now_plot, 27);
        EXPECT_EQ(event(27).index, 5);
        EXPECT_EQ(Line::arr, (std::vector<int>{5, 8, 9, 50, 52, 53})) << "appended before the passage";
        playThrough(27);
        rt().runFrames(5);
        EXPECT_EQ(Game::zt, Title::Gallery) << "the fall ending is a bad one";
        EXPECT_EQ(SL::profile()["endingGot"][11].asInt(), wayBack ? 2 : 1) << "坠落结局";
    }
}

// --- the climb from the pool and the chain ---

// The ropes have no place in the world: only the chain's passage gives them, so the order is
// the chain, the climb, the return.
TEST_F(Skills, TheChainGivesTheRopesThenTheClimbAndTheReturnToTheLiftHall) {
    at({5, 8, 9, 50, 52}, {1, 8}, 89, 1);
    EXPECT_EQ(clickIn(17, 1), -1) << "no ropes yet";
    standIn(89, 1);
    EXPECT_EQ(clickOnScene(), -1) << "beside the chain";
    clickOnView("m44");
    settle();
    ASSERT_EQ(Plot::now_plot, 29);
    EXPECT_EQ(event(29).index, 3);
    EXPECT_EQ(miti(44)->zt, 1) << "set before the passage";
    toEnd();
    EXPECT_TRUE(inBar(66));

    EXPECT_EQ(clickIn(17, 4), -1) << "not from view 4";
    ASSERT_EQ(clickIn(17, 3), 29);
    EXPECT_EQ(event(29).index, 1);
    toEnd();
    EXPECT_FALSE(inBar(66));
    EXPECT_EQ(Plot::inParty(1), 0) << "character 8 goes alone";
    EXPECT_EQ((std::vector<int>{Room::floor, Room::room, Room::cam}), (std::vector<int>{3, 43, 2}));

    // The climb has left character 1 out of the party, which the return requires, so this click
    // can start passage 2.
    ASSERT_EQ(clickIn(17, 1), 29);
    EXPECT_EQ(event(29).index, 2);
    toEnd();
    EXPECT_EQ(Plot::inParty(1), 1);
    EXPECT_EQ((std::vector<int>{Room::floor, Room::room, Room::cam}), (std::vector<int>{1, 9, 1})) << "the ground-floor lift hall";
    for (int side : {39, 40, 17, 18, 19, 20}) EXPECT_EQ(gameDoors()->state(side), kOpen) << side;
    // Characters 8 and 1 are together again in view 1 of a lift hall, which is what the trapdoor
    // waits for, so the next click there starts event 30.
    EXPECT_EQ(clickIn(9, 1), 30) << "the trapdoor at the next free click";
}

TEST_F(Skills, TheReturnWaitsWhileCharacter1IsInTheParty) {
    at({5, 8, 9, 50, 52}, {1, 8}, 17, 1);
    // Marks the climb as played, so that character 1's presence is what holds the return back in
    // the first click.
    plot(29)->done[1] = 1;
    EXPECT_EQ(clickIn(17, 1), -1);
    Plot::setParty(1, false);
    EXPECT_EQ(clickIn(17, 2), -1) << "view 1 only";
    EXPECT_EQ(clickIn(17, 1), 29);
    EXPECT_EQ(event(29).index, 2);
}

TEST_F(Skills, TheChainWaitsForNode52) {
    at({1, 6, 7, 9, 50, 51}, {1, 8}, 89, 1);
    clickOnView("m44");
    settle();
    EXPECT_EQ(Plot::now_plot, -1);
    EXPECT_EQ(miti(44)->zt, 0);
}

// --- the trapdoor and the cellar ---

TEST_F(Skills, TheTrapdoorNeedsView1OfALiftHallWithCharacters8And1) {
    at({5, 8, 9, 50, 52}, {1}, 9, 1);
    EXPECT_EQ(clickIn(9, 1), -1) << "without character 8";
    // Character 1 is taken out before 8 comes in, so each of the two is tried without the other;
    // adding 1 back afterwards completes the pair.
    Plot::setParty(1, false);
    party({8});
    EXPECT_EQ(clickIn(9, 1), -1) << "without character 1";
    party({1});
    for (const auto& [room, view] : {std::pair{9, 2}, {17, 1}, {28, 2}}) EXPECT_EQ(clickIn(room, view), -1) << room << ":" << view;
    EXPECT_EQ(miti(45)->zt, 0);
    ASSERT_EQ(clickIn(47, 1), 30);
    EXPECT_EQ(event(30).index, 1);
    EXPECT_EQ(miti(45)->zt, 1) << "set before the passage";
    toEnd();
    EXPECT_EQ((std::vector<int>{Room::floor, Room::room, Room::cam}), (std::vector<int>{3, 47, 1})) << "where it started";
    EXPECT_EQ(clickIn(47, 1), -1) << "the trapdoor shut";
    miti(45)->re = 1;
    EXPECT_EQ(clickIn(81, 1), -1) << "not below the first basement";
    ASSERT_EQ(clickIn(75, 1), 30);
    EXPECT_EQ(event(30).index, 2);
    toEnd();
    EXPECT_EQ(clickIn(28, 1), -1) << "once";
}

TEST_F(Skills, OutOfTheCellarLine5GoesOnAndNode51EndsInTheCellar) {
    // The path decides the way out: with 52 in it passage 5 follows and the path stays as it was;
    // with 51 passage 4 follows and 24 is appended, whether the path began with 1 or 2.
    const struct {
        std::vector<int> path, after;
        int passage;
    } rows[] = {
        {{5, 8, 9, 50, 52}, {5, 8, 9, 50, 52}, 5},
        {{1, 6, 7, 9, 50, 51}, {1, 6, 7, 9, 50, 51, 24}, 4},
        {{2, 6, 7, 9, 50, 51}, {2, 6, 7, 9, 50, 51, 24}, 4},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.path[0]);
        mainGame();
        at(r.path, {1, 8}, 90, 1);
        plot(30)->done[1] = 1;
        gameDoors()->setState(265, kOpen);
        gameDoors()->setState(266, kOpen);
        ASSERT_EQ(clickIn(90, 1), 30);
        EXPECT_EQ(event(30).index, 3);
        ASSERT_TRUE(toPassage(r.passage));
        EXPECT_EQ(Line::arr, r.after);
        if (r.passage == 5) {
            toEnd();
            EXPECT_EQ((std::vector<int>{Room::room, Room::cam}), (std::vector<int>{81, 1})) << "through side 266";
            EXPECT_EQ(gameMap()->aim->aim, 29) << "阻止雪儿";
        } else {
            // Steps only while passage 4 runs. The loop stops as soon as the index moves on, so
            // the cut-scene of passage 6 is still playing when it is checked; the limit of 40
            // keeps a passage that never ends from hanging the test.
            for (int i = 0; i < 40 && event(30).index == 4; ++i) step();
            EXPECT_EQ(event(30).index, 6);
            EXPECT_TRUE(Movie::playing()) << "the ending's cut-scene";
            EXPECT_EQ(Line::endingIndex(), 7) << "地窖结局";
        }
    }
}

}  // namespace
}  // namespace veskora::testing
