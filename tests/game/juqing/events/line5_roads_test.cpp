// Line 5 played from the menu by clicks only beyond its first stretch, on the road that the true
// ending and the fall ending share.
#include <gtest/gtest.h>

#include "support/line5_roads.h"

namespace veskora::testing {
namespace {

// Menu → the pool on line 5, as its first stretch plays it.
void toThePool(Driver& d) {
    newMainGame(d);
    openSockets(d);
    chooseLine(d, 5);
    std::vector<bool> shown(line5::kPaintings + 1, false);
    line5ToTheSecretDoor(d, shown);
    line5ToThePool(d, shown);
}

class Line5Road : public ::testing::TestWithParam<uint64_t> {};

TEST_P(Line5Road, FromThePoolUpToFloor2WhereEvent10BringsTheEarthquakeAndNode9) {
    TempDir dir;
    Driver d(dir, GetParam(), "line 5's shared road");
    toThePool(d);
    line5ToTheEarthquake(d);
    const nlohmann::json after = d.look();
    EXPECT_EQ(after["place"]["room"], 22) << d.where();
    EXPECT_EQ(after["line"], (nlohmann::json{5, 8, 9})) << d.where();
    EXPECT_EQ(after["story"]["event"], -1) << d.where();
    EXPECT_EQ(after["input"], 1) << d.where();
    EXPECT_EQ(after["profile"]["plot_done"][10][1], 1) << "event 10 played its line-5 module" << d.where();
    EXPECT_EQ(d.finish(), 0) << d.err();
}

TEST_P(Line5Road, AfterTheEarthquakeDownThroughFloor1sEastCorridorAndTheOuterWalkIntoTheSportsStoreWhereEvent12Starts) {
    TempDir dir;
    Driver d(dir, GetParam(), "line 5's shared road");
    toThePool(d);
    line5ToTheEarthquake(d);
    line5ToTheSportsStore(d);
    const nlohmann::json store = d.look();
    EXPECT_EQ(store["place"]["room"], 12) << d.where();
    EXPECT_EQ(store["story"]["event"], 12) << d.where();
    EXPECT_EQ(store["story"]["passage"], 1) << "event 3's second scene never played: the search with character 8" << d.where();
    EXPECT_EQ(store["profile"]["plot_done"][4][1], 1) << "event 4 played in the east corridor" << d.where();
    EXPECT_EQ(store["doors"]["194"], 1) << d.where();
    EXPECT_EQ(store["doors"]["187"], 1) << d.where();
    EXPECT_EQ(d.finish(), 0) << d.err();
}

TEST_P(Line5Road, FollowingCharacter8InEvent12LeavesTheCompanionsAndEvent13SendsThePairUnderground) {
    TempDir dir;
    Driver d(dir, GetParam(), "line 5's shared road");
    toThePool(d);
    line5ToTheEarthquake(d);
    line5ToTheSportsStore(d);
    line5FollowingCharacter8(d);
    const nlohmann::json after = d.look();
    EXPECT_EQ(after["line"], (nlohmann::json{5, 8, 9, 50, 52})) << d.where();
    EXPECT_EQ(after["party"], (nlohmann::json{0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0})) << d.where();
    EXPECT_EQ(after["place"]["room"], 18) << d.where();
    EXPECT_EQ(after["place"]["cam"], 2) << d.where();
    EXPECT_EQ(after["profile"]["plot_done"][13][2], 1) << "event 13's scene on character 8's route" << d.where();
    EXPECT_EQ(after["aim"]["title"], "前往地下区域") << d.where();
    EXPECT_EQ(after["story"]["event"], -1) << d.where();
    EXPECT_EQ(d.finish(), 0) << d.err();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Line5Road, ::testing::Values(1u, 20270104u));

}  // namespace
}  // namespace veskora::testing
