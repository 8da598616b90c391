// Line 5's first stretch played from the menu by clicks only, its puzzles read from what they
// show: the marked cabinets and the butterfly paintings of both showers rooms, the handle that
// opens the secret door, the code box and the digits carved in the shower toilets, and key 25
// to the pool, where the line's first event brings characters 4 and 6.
#include <gtest/gtest.h>

#include "support/roads.h"

namespace veskora::testing {
namespace {

class Line5Start : public ::testing::TestWithParam<uint64_t> {};

bool inBar(const nlohmann::json& state, int id) {
    for (const nlohmann::json& slot : state["bar"])
        if (slot == id) return true;
    return false;
}

TEST_P(Line5Start, FromTheTeleportThroughTheSecretDoorAndTheCodeBoxToThePoolWhereEvent1Plays) {
    TempDir dir;
    Driver d(dir, GetParam(), "line 5's first stretch");
    newMainGame(d);
    openSockets(d);
    chooseLine(d, 5);
    std::vector<bool> shown(line5::kPaintings + 1, false);
    line5ToTheSecretDoor(d, shown);
    const nlohmann::json behind = d.look();
    EXPECT_EQ(behind["place"]["room"], 38) << d.where();
    EXPECT_EQ(behind["puzzles"][12]["zt"], 2) << d.where();
    EXPECT_EQ(behind["doors"]["211"], 1) << d.where();
    EXPECT_FALSE(inBar(behind, 22) || inBar(behind, 23)) << "the handle's halves joined and fitted";
    line5ToThePool(d, shown);
    const nlohmann::json pool = d.look();
    EXPECT_EQ(pool["place"]["room"], 17) << d.where();
    EXPECT_EQ(pool["story"]["event"], -1) << d.where();
    EXPECT_EQ(pool["line"], (nlohmann::json{5, 8})) << d.where();
    EXPECT_EQ(pool["party"][4], 1) << d.where();
    EXPECT_EQ(pool["party"][6], 1) << d.where();
    EXPECT_TRUE(inBar(pool, 25)) << d.where();
    EXPECT_EQ(pool["items"][24]["zt"], 3) << "the box opened with the carved digits";
    saveAndLoad(d, 3);
    const nlohmann::json loaded = d.look();
    for (const char* part : {"line", "place", "party", "bar"}) EXPECT_EQ(loaded[part], pool[part]) << part << d.where();
    EXPECT_EQ(d.finish(), 0) << d.err();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Line5Start, ::testing::Values(1u, 20270104u, 7u, 99u));

}  // namespace
}  // namespace veskora::testing
