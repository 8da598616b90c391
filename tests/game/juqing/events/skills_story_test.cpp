// Character 8's skills: the plunger crossing of room 8, the climb of the pool and the chain of
// room 89, the trapdoor of the lift and the cellar below it.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/common/autosave.h"
#include "game/juqing/events/story_steps.h"
#include "game/juqing/line.h"
#include "game/juqing/story_tables.h"
#include "game/miti/miti.h"
#include "game/world/door.h"
#include "game/world/room.h"

namespace veskora::testing {
namespace {

constexpr int kPlungerPath = 43;

// A tile path whose next click on the room view is a wrong tile.
class WrongTile : public Miti {
public:
    void solve(const Click&, bool) override { gameover = true; }
};

class Skills : public StorySteps {
protected:
    void SetUp() override { mainGame(); }
    // The path, the party and the place a road left.
    void at(std::vector<int> path, std::initializer_list<int> companions, int room, int cam) {
        Line::arr = std::move(path);
        for (int c = 1; c < kCharacters; ++c) Plot::setParty(c, false);
        party(companions);
        standIn(room, cam);
    }
    static void obtain(std::initializer_list<int> ids) {
        for (int id : ids) item(id)->gt();
    }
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

TEST_F(Skills, TheFarSideSkipsTheAutosaveAndTheWayBackGivesTheEarthKey) {
    at({1, 6, 7, 9, 50, 51}, {1, 8}, 8, 3);
    obtain({65, 74});
    plot(27)->done[1] = 1;
    path().re = true;
    ASSERT_EQ(clickIn(8, 3), 27);
    EXPECT_EQ(event(27).index, 4);
    const int saves = AutoSaveHook::requests;
    toEnd();
    EXPECT_EQ(AutoSaveHook::requests, saves) << "no autosave on the far side";
    path().zt = 1;
    ASSERT_EQ(clickIn(8, 3), 27);
    EXPECT_EQ(event(27).index, 2);
    toEnd();
    EXPECT_EQ(Room::cam, 2);
    EXPECT_TRUE(inBar(63)) << "the earth key reaches the bar";
    EXPECT_EQ(clickIn(8, 3), -1) << "each once";
}

TEST_F(Skills, AWrongTileDropsHerInTheSecondPassOfTheSameClick) {
    for (const bool wayBack : {false, true}) {
        SCOPED_TRACE(wayBack);
        mainGame();
        auto tiles = std::make_shared<MitiArray>();
        for (int id = 0; id < int(GameObjects::_miti->size()); ++id) {
            auto m = id == kPlungerPath ? std::make_unique<WrongTile>() : std::make_unique<Miti>();
            m->index = id;
            tiles->push(std::move(m));
        }
        GameObjects::_miti = tiles;
        at({1, 6, 7, 9, 50, 51}, {1, 8}, 8, 3);
        obtain({65, 74});
        plot(27)->done[1] = 1;
        if (wayBack) {
            plot(27)->done[4] = 1;
            path().re = true;
        }
        EXPECT_EQ(clickOnScene(), 27);
        EXPECT_EQ(event(27).index, 5);
        EXPECT_EQ(Line::arr, (std::vector<int>{1, 6, 7, 9, 50, 51, 53})) << "appended before the passage";
    }
}

}  // namespace
}  // namespace veskora::testing
