// Line 1's road towards 主线结局A and 宝藏结局A, played from the menu by clicks only, as far as it
// is built: from the earthquake the jigsaw piece's key into the sports store, the floor plan
// taken instead of following character 8, and the drop trap behind door 45.
#include <gtest/gtest.h>

#include "support/line12_late_roads.h"

namespace veskora::testing {
namespace {

class Line1Late : public ::testing::TestWithParam<uint64_t> {};

// From the menu to line 1's earthquake in the second floor's corridor.
void toTheQuake(Driver& d) {
    newMainGame(d);
    openSockets(d);
    chooseLine(d, 1);
    line1SpadeKey(d);
    line1ToTheCar(d);
    line1CarToThePool(d);
    line1PoolToTheQuake(d);
}

TEST_P(Line1Late, AfterTheQuakeKey60FromTheJigsawOpensTheWayToTheStoreWhereDecliningGivesThePlanThenDoor45AndTheTrap) {
    TempDir dir;
    Driver d(dir, GetParam(), "主线结局A");
    toTheQuake(d);
    line1QuakeToTheStore(d);
    const nlohmann::json store = d.look();
    EXPECT_EQ(store["place"]["room"], 12) << d.where();
    EXPECT_EQ(store["items"][60]["get"], 1) << "key 60 from the completed picture" << d.where();
    EXPECT_EQ(store["doors"]["1"], 1) << d.where();
    EXPECT_EQ(store["line"], (nlohmann::json{1, 6, 7, 9})) << d.where();
    saveAndLoad(d, 3);
    const nlohmann::json loaded = d.look();
    for (const char* part : {"line", "place", "party", "bar"}) EXPECT_EQ(loaded[part], store[part]) << part << d.where();

    d.step("event 12: declining, the floor plan");
    d.click("602 440");
    d.frames(2);
    d.playStory({2});
    const nlohmann::json declined = d.look();
    EXPECT_EQ(declined["line"], (nlohmann::json{1, 6, 7, 9, 12})) << d.where();
    EXPECT_EQ(declined["items"][5]["get"], 1) << "the building map" << d.where();
    for (int side : {91, 123}) EXPECT_EQ(declined["doors"][std::to_string(side)], 0) << side << d.where();
    line2DeclinedToTheTrap(d);
    const nlohmann::json trap = d.look();
    EXPECT_EQ(trap["place"]["room"], 18) << d.where();
    EXPECT_EQ(trap["line"], (nlohmann::json{1, 6, 7, 9, 12, 13})) << d.where();
    EXPECT_EQ(trap["party"][7], 0) << "the drop trap took character 7" << d.where();
    for (int left : {4, 6}) EXPECT_EQ(trap["party"][left], 1) << "character " << left << d.where();
    EXPECT_EQ(trap["input"], 1) << d.where();
    EXPECT_EQ(d.finish(), 0) << d.err();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Line1Late, ::testing::Values(1u, 20270104u));

}  // namespace
}  // namespace veskora::testing
