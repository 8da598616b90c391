/*
 * Checks what building a game produces: the object arrays, the starting state for each mode and
 * the reset of shared state. start() sets up and builds a game, and newGame() builds another over
 * it. Mode 0 is the tutorial, 1 the main game, and -1 the build used for loading, which leaves out
 * the modes' own set-up. The results sit in the static members of GameObjects, Plot, Line, Room
 * and Main, so a later build replaces what an earlier one left there. The catalogue's class names
 * are checked without a game.
 */
#include <gtest/gtest.h>

#include "game/item/item.h"
#include "game/item/items.h"
#include "game/juqing/events/plots.h"
#include "game/juqing/line.h"
#include "game/juqing/plot.h"
#include "game/miti/miti.h"
#include "game/miti/mitis.h"
#include "game/sl/sl.h"
#include "game/world/door.h"
#include "game/world/room.h"
#include "support/main_fixture.h"

namespace veskora::testing {
namespace {

using MainBuild = InGame;

// The id is read through a function because items and puzzles call it index and events plot_index.
// A wrong size ends this helper before at() could go past the end, but the calling test goes on.
template <class T, class Id>
void expectIdsInOrder(const ObjectArray<T>& array, size_t count, Id id) {
    ASSERT_EQ(array.size(), count);
    for (size_t i = 0; i < count; ++i) EXPECT_EQ(id(*array.at(int(i))), int(i));
}

TEST_F(MainBuild, EveryModeBuildsTheWholeCatalogueInIdOrder) {
    // The load-style build, -1, must give the same complete arrays as the playable modes, because
    // ids are used as positions.
    for (int mode : {0, 1, 2, -1}) {
        SCOPED_TRACE(mode);
        start(mode);
        expectIdsInOrder(*GameObjects::_item, 76, [](const Item& o) { return o.index; });
        expectIdsInOrder(*GameObjects::_miti, 63, [](const Miti& o) { return o.index; });
        expectIdsInOrder(*GameObjects::_plot, 44, [](const Plot& o) { return o.plot_index; });
        EXPECT_TRUE(GameObjects::_room && GameObjects::_door && GameObjects::_map);
    }
}

// Works for the item, puzzle and event rows alike; a row type needs no more than a className that
// converts to a string.
template <class Row>
std::vector<std::string> classNames(const std::vector<Row>& rows) {
    std::vector<std::string> names;
    for (const Row& row : rows) names.push_back(row.className);
    return names;
}

// Position in a list is the id, and a name that starts with a number carries that same id, as
// _28_Pazzle does at position 28. A row inserted in the middle would shift all later ids and fail
// here. Spelling is compared exactly, so the odd names must stay as they are.
TEST(Catalogue, EveryClassByNameInIdOrder) {
    const std::vector<std::string> items = {
        "Item0", "Item1", "Item2", "_3_YunNanBaiYao", "_4_IronWire", "_5_Map", "_6_Map", "Item7", "Item8",
        "_9_Battery", "_10_TipsPaper", "_11_Block", "_12_Block", "_13_Block", "_14_Block", "_15_Block", "_16_Block",
        "_17_Beaker", "_18_Beaker", "_19_Reagent", "_20_Reagent", "_21_Beaker", "_22_Bar", "_23_Bar", "_24_Box",
        "Item25", "_26_Part", "_27_Part", "_28_Pazzle", "_29_FenBi", "_30_HeiBanCa", "_31_YuanZhouLv", "_32_ChuiZi",
        "_33_SmallKey", "_34_SmallKey", "_35_SmallKey", "_36_SmallKey", "_37_SmallKey", "_38_SmallKey", "_39_Card",
        "_40_Object", "_41_DiLi", "Item42", "_43_FangDaJing", "_44_Block", "_45_Block", "_46_Block", "_47_Block",
        "_48_Block", "_49_Block", "_50_Block", "_51_Block", "_52_Block", "_53_Block", "_54_Block", "_55_Block",
        "_56_HandWheel", "_57_SunKey", "_58_MoonKey", "_59_MetalKey", "_60_WoodKey", "_61_WaterKey", "_62_FireKey",
        "_63_EarthKey", "_64_Book", "_65_TolietPlunger", "_66_Chain", "_67_Lighter", "_68_Ga", "_69_Eye",
        "_70_StarKey", "_71_Coin", "_72_Coin", "_73_Coin", "_74_TolietPlunger", "_75_HandWheel"};
    const std::vector<std::string> puzzles = {
        "Miti0", "Miti1", "_2_Lift", "Miti3", "_4_Cloud", "Miti5", "Miti6", "_7_Wall", "_8_WaterTap", "_9_Chair",
        "_10_Mix", "_11_Butterfly", "_12_AnMen", "_13_Eyes", "_14_BaiBanMen", "_15_XianJing", "_16_Draw",
        "_17_LiShiHua", "_18_YuanZhouLv", "_19_Poker", "_20_ChuiZi", "_21_Keys", "_22_ASCII", "_23_TuXingTuiLi",
        "_24_DiLi", "_25_Color", "_26_AoTu", "_27_RGB", "_28_HandWheel", "_29_HandWheelDoor", "_30_MoveWall",
        "_31_Chair", "_32_FindDifferent_1", "_33_FindDifferent_2", "_34_DoubleBlock", "_35_DoorControlSystem",
        "_36_XiaoXingXing", "_37_Picture", "_38_Morse", "_39_Books", "_40_Nail", "_41_Block", "_42_FangWei",
        "_43_TolietPlunge", "_44_GetChain", "_45_LiftAnMen", "_46_Ga", "_47_TuXingTuiLi", "_48_Password",
        "_49_ColorKey", "_50_BlockAndNumber", "_51_SingleBlock", "_52_XingZuo", "_53_DoorControl", "_54_Coin",
        "_55_Coin", "_56_Coin", "_57_Password", "_58_HandWheel", "_59_DiaoXiang", "_60_Password",
        "_61_SingleBlock", "_62_SingleBlock"};
    const std::vector<std::string> events = {
        "_0_Door", "_1_Zhen", "_2_MeetXuer", "_3_CDE", "_4_FindOutTheDoorPassword", "_5_XingZuoMen", "_6_Lift",
        "_7_MitiPlot", "_8_ManWC", "_9_MeetXuer", "_10_Liu", "_11_SuSuXian", "_12_LingZiXian", "_13_XianJing",
        "_14_MuiscRoom", "_15_MeetXuer", "_16_Zhang", "_17_MeetXuer_2", "_18_Yi", "_19_Xing", "_20_DeadEnd_2",
        "_21_End_1", "_22_End_2", "_23_End_3", "_24_Shadow", "_25_ChuanSong", "_26_XianJing",
        "_27_LingZiJiNeng_1", "_28_LingZiJiNeng_2", "_29_LingZiJiNeng_3", "_30_LingZiJiNeng_4", "_31_Boom",
        "_32_MixBoom", "_33_BaoAnShi", "_34_Drowning", "_35_DiJiao", "_36_Tips", "_37_XinShouXian",
        "_38_DiaoXiang", "_39_Test", "_40_HouRiTan", "_41_KaiChangBai", "_42_Scream", "_43_Eyes"};
    EXPECT_EQ(classNames(itemRows()), items);
    EXPECT_EQ(classNames(mitiRows()), puzzles);
    EXPECT_EQ(classNames(plotRows()), events);
}

TEST_F(MainBuild, PassageCountsStartAtZeroWithOneSlotPerPassageButTheOpenings) {
    // m_total of events 0 to 43.
    const std::vector<int> passages = {30, 4, 2, 16, 1, 2, 3, 25, 1, 2, 3, 2, 9, 3, 3, 1, 5, 1, 8, 4, 1, 2,
                                       6,  2, 2, 1, 5, 5, 1, 3, 6, 1, 1, 2, 2, 2, 10, 5, 1, 1, 4, 1, 1, 1};
    start(1);
    // Stops the test on a wrong count, since the loop below uses the positions of this table as
    // event ids.
    ASSERT_EQ(GameObjects::_plot->size(), passages.size());
    for (size_t id = 0; id < passages.size(); ++id) {
        SCOPED_TRACE(id);
        const Plot& event = *GameObjects::_plot->at(int(id));
        EXPECT_EQ(event.m_total, passages[id]);
        // One slot more than m_total, so that a passage number can serve directly as index. Event
        // 0 has 30 passages and 31 slots, 0 to 30; event 41 has one passage and, after its start,
        // the counts 0 and 1.
        std::vector<int> counts(size_t(passages[id]) + 1, 0);
        if (id == 41) counts[1] = 1;  // the main game's opening started with its build
        EXPECT_EQ(event.done, counts);
        EXPECT_EQ(event.doneCount(passages[id] + 1), 0);  // past the end reads as never started
        // A negative passage number also reads as 0 and must not index the vector.
        EXPECT_EQ(event.doneCount(-1), 0);
    }
}

// Items, doors and signs are checked for values that the tutorial sets on top of the catalogue.
// The load-style build is the counterpart: there item 26 keeps the p of its row and sign 12 is
// unlit.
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

// Thirteen entries each: the scripts speak as character 12 too.
TEST_F(MainBuild, PartyKnownNamesAndThePlayersNameByMode) {
    // Entries 0, 1, 10 and 11 are set. The tutorial and the main game share this list, while mode
    // 2 starts with all thirteen names known.
    const std::vector<int> someNames = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0};
    struct Case {
        int mode;
        std::vector<int> ranks, knowName;
    } cases[] = {
        {0, std::vector<int>(13, 0), someNames},
        {1, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, someNames},
        {2, std::vector<int>(13, 0), std::vector<int>(13, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        start(c.mode);
        // The name is changed after start() and before a second build, so the check proves that
        // the build reads it from the profile. The mode is part of the name, which keeps a value
        // left by the previous case from passing.
        SL::profile()["ID"] = "小明" + std::to_string(c.mode);
        newGame(c.mode);
        EXPECT_EQ(Plot::ranks, c.ranks);
        EXPECT_EQ(Plot::knowName, c.knowName);
        EXPECT_EQ(Plot::name[0], "小明" + std::to_string(c.mode));
    }
}

TEST_F(MainBuild, ALoadStyleBuildStartsNothingAndAppliesNoModeState) {
    start(1);
    // Both lists get values that no fresh game would have. The build must clear the first and
    // leave the second alone, which tells what it owns from what it only finds.
    Plot::ranks = {7};
    Line::arr = {3, 8};
    newGame(-1);
    EXPECT_EQ(Plot::now_plot, -1);
    // Compared with the catalogue row itself, so the test holds if the row is edited.
    EXPECT_EQ(GameObjects::_item->at(26)->p, itemRow(26)->p) << "where the catalogue lays it, not the tutorial";
    EXPECT_EQ(GameObjects::_door->letter[12].active, 0);
    EXPECT_TRUE(Plot::ranks.empty()) << "a fresh game's party, no mode's";
    EXPECT_EQ(Line::arr, (std::vector<int>{3, 8})) << "the story line is the title flow's and the record's";
}

TEST_F(MainBuild, AGameStartsInRoom32WithItsScreenReady) {
    start(1);
    EXPECT_EQ(Room::room, 32);
    EXPECT_EQ(Room::floor, 2);
    EXPECT_EQ(Room::cam, 1);
    // The scene clip has to show the frame with the number of the current room, here 32.
    EXPECT_EQ(clip("mc").currentFrame(), 32);
    for (const char* hidden : {"gt_btn", "t_gt", "ck_btn", "time_mc"}) EXPECT_FALSE(screen(hidden).visible) << hidden;
    EXPECT_EQ(Main::t_t, 1);
    EXPECT_EQ(Time::s, 0);
}

TEST_F(MainBuild, TwoGamesGetFreshObjectsWithTheirOwnRandomSetUps) {
    start(1);
    // Keeps hold of the first game's puzzles, because they are read again after the second build
    // has replaced GameObjects::_miti.
    const auto firstGame = GameObjects::_miti;
    newGame(1);
    EXPECT_NE(firstGame, GameObjects::_miti);
    EXPECT_NE(firstGame->at(11), GameObjects::_miti->at(11));
    const rt::Value first = firstGame->at(11)->re_arr;
    const rt::Value second = GameObjects::_miti->at(11)->re_arr;
    // Only the ranges are checked, 1 to 5 and 16 to 30, and not that the games differ: two random
    // draws may give the same numbers.
    for (const rt::Value& cabinets : {first, second}) {
        EXPECT_GE(cabinets[1].asInt(), 1);
        EXPECT_LE(cabinets[1].asInt(), 5);
        EXPECT_GE(cabinets[3].asInt(), 16);
        EXPECT_LE(cabinets[3].asInt(), 30);
    }
}

}  // namespace
}  // namespace veskora::testing
