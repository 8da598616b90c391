#include <gtest/gtest.h>

#include "game/item/item.h"
#include "game/juqing/line.h"
#include "game/juqing/plot.h"
#include "game/miti/miti.h"
#include "game/world/door.h"
#include "game/world/room.h"
#include "game/shell/main_fixture.h"

namespace veskora::testing {
namespace {

using MainBuild = InGame;

template <class T, class Id>
void expectIdsInOrder(const ObjectArray<T>& array, size_t count, Id id) {
    ASSERT_EQ(array.size(), count);
    for (size_t i = 0; i < count; ++i) EXPECT_EQ(id(*array.at(int(i))), int(i));
}

TEST_F(MainBuild, EveryModeBuildsTheWholeCatalogueInIdOrder) {
    for (int mode : {0, 1, 2, -1}) {
        SCOPED_TRACE(mode);
        start(mode);
        expectIdsInOrder(*GameObjects::_item, 76, [](const Item& o) { return o.index; });
        expectIdsInOrder(*GameObjects::_miti, 63, [](const Miti& o) { return o.index; });
        expectIdsInOrder(*GameObjects::_plot, 44, [](const Plot& o) { return o.plot_index; });
        EXPECT_TRUE(GameObjects::_room && GameObjects::_door && GameObjects::_map);
    }
}

TEST_F(MainBuild, PassageCountsStartAtZeroWithOneSlotPerPassage) {
    start(1);
    const Plot& doorHelp = *GameObjects::_plot->at(0);
    EXPECT_EQ(doorHelp.m_total, 30);
    EXPECT_EQ(doorHelp.done, std::vector<int>(31, 0));
    EXPECT_EQ(doorHelp.doneCount(31), 0);  // past the end reads as never started
    EXPECT_EQ(doorHelp.doneCount(-1), 0);
}

TEST_F(MainBuild, TheTutorialStartsFromItsOwnState) {
    start(0);
    const ItemArray& items = *GameObjects::_item;
    EXPECT_TRUE(items.at(69)->p.arr().empty());
    EXPECT_EQ(items.at(26)->zt, 1);
    EXPECT_EQ(items.at(26)->p, rt::Value(rt::Value::Array{32, 1}));
    EXPECT_EQ(items.at(27)->p, rt::Value(rt::Value::Array{32, 2}));
    EXPECT_EQ(items.at(21)->get, 1);
    EXPECT_EQ(items.at(55)->get, 1);
    EXPECT_EQ(GameObjects::_door->state(33), kLocked);
    EXPECT_EQ(GameObjects::_door->state(34), kLocked);
    EXPECT_EQ(GameObjects::_door->state(59), kOpen);
    EXPECT_EQ(GameObjects::_door->state(60), kOpen);
    EXPECT_EQ(GameObjects::_door->letter[12].active, 1);
}

TEST_F(MainBuild, PartyAndKnownNamesByMode) {
    const std::vector<int> someNames = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1};
    struct Case {
        int mode;
        std::vector<int> ranks, knowName;
    } cases[] = {
        {0, std::vector<int>(12, 0), someNames},
        {1, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, someNames},
        {2, std::vector<int>(12, 0), std::vector<int>(12, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        start(c.mode);
        EXPECT_EQ(Plot::ranks, c.ranks);
        EXPECT_EQ(Plot::knowName, c.knowName);
    }
}

TEST_F(MainBuild, ALoadStyleBuildStartsNothingAndAppliesNoModeState) {
    start(1);
    Plot::ranks = {7};
    Line::arr = {3, 8};
    newGame(-1);
    EXPECT_EQ(Plot::now_plot, -1);
    EXPECT_TRUE(GameObjects::_item->at(26)->p.arr().empty());
    EXPECT_EQ(GameObjects::_door->letter[12].active, 0);
    EXPECT_TRUE(Plot::ranks.empty()) << "a fresh game's party, no mode's";
    EXPECT_EQ(Line::arr, (std::vector<int>{3, 8})) << "the story line is the title flow's and the record's";
}

TEST_F(MainBuild, AGameStartsInRoom32WithItsScreenReady) {
    start(1);
    EXPECT_EQ(Room::room, 32);
    EXPECT_EQ(Room::floor, 2);
    EXPECT_EQ(Room::cam, 1);
    EXPECT_EQ(clip("mc").currentFrame(), 32);
    for (const char* hidden : {"gt_btn", "t_gt", "ck_btn", "time_mc"}) EXPECT_FALSE(screen(hidden).visible) << hidden;
    EXPECT_EQ(Main::t_t, 1);
    EXPECT_EQ(Time::s, 0);
}

TEST_F(MainBuild, TwoGamesGetFreshObjectsWithTheirOwnRandomSetUps) {
    start(1);
    const auto firstGame = GameObjects::_miti;
    newGame(1);
    EXPECT_NE(firstGame, GameObjects::_miti);
    EXPECT_NE(firstGame->at(11), GameObjects::_miti->at(11));
    const rt::Value first = firstGame->at(11)->re_arr;
    const rt::Value second = GameObjects::_miti->at(11)->re_arr;
    for (const rt::Value& cabinets : {first, second}) {
        EXPECT_GE(cabinets[1].asInt(), 1);
        EXPECT_LE(cabinets[1].asInt(), 5);
        EXPECT_GE(cabinets[3].asInt(), 16);
        EXPECT_LE(cabinets[3].asInt(), 30);
    }
}

}  // namespace
}  // namespace veskora::testing
