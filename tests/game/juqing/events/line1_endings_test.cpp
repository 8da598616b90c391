// The roads of lines 1 and 2, played from the menu by clicks only: the first stretch to the pool,
// where the game is saved and loaded again.
#include <gtest/gtest.h>

#include "support/line1_roads.h"

namespace veskora::testing {
namespace {

class Line2Start : public ::testing::TestWithParam<uint64_t> {};

TEST_P(Line2Start, FromTheMenuThroughThePhysicsLabTheLiftAndThePokerLockThePoolsRescueFormsTheParty) {
    TempDir dir;
    Driver d(dir, GetParam(), "the first stretch of line 2");
    newMainGame(d);
    openSockets(d);
    chooseLine(d, 2);
    line2ToThePool(d);
    const nlohmann::json pool = d.look();
    EXPECT_EQ(pool["place"]["room"], 17) << d.where();
    EXPECT_EQ(pool["line"], (nlohmann::json{2, 6, 7})) << d.where();
    EXPECT_EQ(pool["puzzles"][19]["zt"], 1) << d.where();
    for (int joined : {4, 6}) EXPECT_EQ(pool["party"][joined], 1) << "character " << joined << d.where();
    EXPECT_EQ(pool["story"]["event"], -1) << d.where();
    EXPECT_EQ(pool["input"], 1) << d.where();
    saveAndLoad(d, 2);
    const nlohmann::json loaded = d.look();
    for (const char* part : {"line", "place", "party", "bar"}) EXPECT_EQ(loaded[part], pool[part]) << part << d.where();
    EXPECT_EQ(d.finish(), 0) << d.err();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Line2Start, ::testing::Values(1u, 20270104u));

class Line2Middle : public ::testing::TestWithParam<uint64_t> {};

TEST_P(Line2Middle, FromThePoolThePaperclipOpensClassroom24WhereCharacter7JoinsAndTheStatueMovesThenTheEarthquake) {
    TempDir dir;
    Driver d(dir, GetParam(), "the middle of line 2");
    newMainGame(d);
    openSockets(d);
    chooseLine(d, 2);
    line2ToThePool(d);
    line2PoolToTheQuake(d);
    const nlohmann::json quake = d.look();
    EXPECT_EQ(quake["place"]["room"], 21) << d.where();
    EXPECT_EQ(quake["place"]["cam"], 1) << d.where();
    EXPECT_EQ(quake["line"], (nlohmann::json{2, 6, 7, 9})) << d.where();
    for (int joined : {4, 6, 7}) EXPECT_EQ(quake["party"][joined], 1) << "character " << joined << d.where();
    EXPECT_EQ(quake["puzzles"][59]["zt"], 1) << d.where();
    EXPECT_EQ(quake["input"], 1) << d.where();
    EXPECT_EQ(d.finish(), 0) << d.err();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Line2Middle, ::testing::Values(1u, 20270104u));

}  // namespace
}  // namespace veskora::testing
