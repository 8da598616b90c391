// The road to the flooded door of room 73 played from the menu by clicks only, as far as it is
// built: line 1's spade key, from the seat panel whose code the small hall's chart and seats show,
// opens door 93 towards the third floor's lift car. The car rides down to floor -1, where the lift
// hall's door to room 85 (and beyond it the key's door 203 into room 73) waits for power, or to
// the first floor and the pool, the way towards the battery.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/drowning_roads.h"

namespace veskora::testing {
namespace {

class DrowningRoad : public ::testing::TestWithParam<uint64_t> {};

bool inBar(const nlohmann::json& state, int id) {
    return std::find(state["bar"].begin(), state["bar"].end(), id) != state["bar"].end();
}

// From the menu to line 1's seat panel with the spade key in the bar.
void toTheSpadeKey(Driver& d) {
    newMainGame(d);
    openSockets(d);
    chooseLine(d, 1);
    line1SpadeKey(d);
    const nlohmann::json panel = d.look();
    EXPECT_EQ(panel["message"], "得到“黑桃钥匙”。") << d.where();
    EXPECT_EQ(panel["puzzles"][9]["zt"], 1) << d.where();
    EXPECT_TRUE(inBar(panel, 42)) << d.where();
    EXPECT_EQ(panel["place"], (nlohmann::json{{"cam", 5}, {"floor", 3}, {"room", 41}, {"s_cam", 4}})) << d.where();
}

TEST_P(DrowningRoad, Line1TakesTheSpadeKeyAndRidesTheLiftCarDownToTheBasementsUnpoweredDoor) {
    TempDir dir;
    Driver d(dir, GetParam(), "溺毙结局");
    toTheSpadeKey(d);
    line1ToTheCar(d);
    line1CarToTheBasement(d);
    const nlohmann::json hall = d.look();
    EXPECT_EQ(hall["doors"]["93"], 1) << d.where();
    EXPECT_EQ(hall["place"], (nlohmann::json{{"cam", 1}, {"floor", -1}, {"room", 75}, {"s_cam", 2}})) << d.where();
    d.step("line 1: the lift hall's corridor door");
    line5::act(d, "mc.r.d180");
    const nlohmann::json shut = d.look();
    EXPECT_EQ(shut["message"], "门打不开，需要额外电力……") << d.where();
    EXPECT_EQ(shut["place"]["room"], 75) << "no battery in the lift panel yet" << d.where();
    saveAndLoad(d, 4);
    const nlohmann::json loaded = d.look();
    for (const char* part : {"line", "place", "party", "bar"}) EXPECT_EQ(loaded[part], shut[part]) << part << d.where();
    EXPECT_EQ(loaded["doors"]["93"], 1) << d.where();
    EXPECT_EQ(loaded["doors"]["180"], 5) << "still waiting for power" << d.where();
    EXPECT_EQ(d.finish(), 0) << d.err();
}

TEST_P(DrowningRoad, Line1RidesTheLiftCarToTheFirstFloorThroughThePokerLockToThePoolWhereEvent1Plays) {
    TempDir dir;
    Driver d(dir, GetParam(), "溺毙结局");
    toTheSpadeKey(d);
    line1ToTheCar(d);
    line1CarToThePool(d);
    const nlohmann::json pool = d.look();
    EXPECT_EQ(pool["place"]["room"], 17) << d.where();
    EXPECT_EQ(pool["story"]["event"], -1) << d.where();
    EXPECT_EQ(pool["doors"]["39"], 1) << "the poker lock opened" << d.where();
    EXPECT_EQ(pool["line"], (nlohmann::json{1, 6, 7})) << d.where();
    for (int joined : {4, 6}) EXPECT_EQ(pool["party"][joined], 1) << "character " << joined << d.where();
    EXPECT_TRUE(inBar(pool, 42)) << "the key stays for door 203" << d.where();
    EXPECT_EQ(d.finish(), 0) << d.err();
}

TEST_P(DrowningRoad, Line1GoesOnFromThePoolWithTheSpadeKeyThroughClassroom2To4ToTheEarthquake) {
    TempDir dir;
    Driver d(dir, GetParam(), "溺毙结局");
    toTheSpadeKey(d);
    line1ToTheCar(d);
    line1CarToThePool(d);
    line1PoolToTheQuake(d);
    const nlohmann::json quake = d.look();
    EXPECT_EQ(quake["place"]["room"], 21) << d.where();
    EXPECT_EQ(quake["story"]["event"], -1) << d.where();
    EXPECT_EQ(quake["line"], (nlohmann::json{1, 6, 7, 9})) << "the earthquake's node" << d.where();
    for (int joined : {4, 6, 7}) EXPECT_EQ(quake["party"][joined], 1) << "character " << joined << d.where();
    EXPECT_EQ(quake["doors"]["69"], 1) << "opened with the spade key" << d.where();
    EXPECT_EQ(d.finish(), 0) << d.err();
}

INSTANTIATE_TEST_SUITE_P(Seeds, DrowningRoad, ::testing::Values(1u, 20270104u));

}  // namespace
}  // namespace veskora::testing
