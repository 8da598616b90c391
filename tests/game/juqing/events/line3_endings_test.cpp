// Line 3 played from the menu by clicks only: its first stretch out of the classrooms it lands in,
// the pool, the curse, the key scene and the art room (node 16),
// then the heart key, the art room's second door into floor 3's corridor and its spade key,
// which opens the way by the west corridor into the chemistry lab.
#include <gtest/gtest.h>

#include "support/line3_roads.h"

namespace veskora::testing {
namespace {

class Line3Start : public ::testing::TestWithParam<uint64_t> {};

TEST_P(Line3Start, FromTheMenuTheClueTheLockTheWallAndTheBlackboardOpenTheWayToThePoolWhereEvent1PlaysThenTheCurseTheWoodKeyTheArtRoomTheHeartKeyTheSpadeKeyAndTheLab) {
    TempDir dir;
    Driver d(dir, GetParam(), "line 3's first stretch");
    newMainGame(d);
    openSockets(d);
    chooseLine(d, 3);
    line3ToTheWall(d);
    const nlohmann::json at = d.look();
    EXPECT_EQ(at["place"]["room"], 29) << d.where();
    EXPECT_EQ(at["puzzles"][0]["zt"], 1) << d.where();
    EXPECT_EQ(at["input"], 1) << d.where();
    EXPECT_EQ(at["puzzles"][7]["zt"], 1) << d.where();
    EXPECT_EQ(at["doors"]["233"], 1) << d.where();
    line3ToThePool(d);
    const nlohmann::json pool = d.look();
    EXPECT_EQ(pool["puzzles"][16]["zt"], 1) << d.where();
    EXPECT_EQ(pool["place"]["room"], 17) << d.where();
    EXPECT_EQ(pool["story"]["event"], -1) << d.where();
    EXPECT_EQ(pool["line"], (nlohmann::json{3, 8})) << d.where();
    EXPECT_EQ(pool["party"][4], 1) << d.where();
    EXPECT_EQ(pool["party"][6], 1) << d.where();
    EXPECT_EQ(pool["input"], 1) << d.where();
    saveAndLoad(d, 2);
    const nlohmann::json loaded = d.look();
    for (const char* part : {"line", "place", "party", "bar"}) EXPECT_EQ(loaded[part], pool[part]) << part << d.where();
    line3ToTheCurse(d);
    const nlohmann::json cursed = d.look();
    EXPECT_EQ(cursed["place"]["room"], 22) << d.where();
    EXPECT_EQ(cursed["line"], (nlohmann::json{3, 8, 23})) << d.where();
    EXPECT_EQ(cursed["message"], "新目标：调查空置教室") << d.where();
    line3ToTheWoodKey(d);
    const nlohmann::json keyed = d.look();
    EXPECT_EQ(keyed["puzzles"][13]["zt"], 4) << d.where();
    EXPECT_EQ(keyed["bar"][0], 60) << "the wood key, in the piece's place" << d.where();
    EXPECT_EQ(keyed["place"]["room"], 56) << d.where();
    EXPECT_EQ(keyed["story"]["event"], -1) << d.where();
    EXPECT_EQ(keyed["message"], "新目标：钥匙和密码") << d.where();
    line3ToTheArtRoom(d);
    const nlohmann::json art = d.look();
    EXPECT_EQ(art["place"]["room"], 51) << d.where();
    EXPECT_EQ(art["line"], (nlohmann::json{3, 8, 23, 16})) << d.where();
    EXPECT_EQ(art["bar"][3], 51) << "the white block" << d.where();
    EXPECT_EQ(art["input"], 1) << d.where();
    saveAndLoad(d, 3, false);
    const nlohmann::json loaded3 = d.look();
    for (const char* part : {"line", "place", "party", "bar"}) EXPECT_EQ(loaded3[part], art[part]) << part << d.where();
    std::ostringstream err;
    const auto slot = platform::FileStoreBackend(dir.path, err).load("veskora3");
    ASSERT_TRUE(slot) << d.where();
    EXPECT_EQ((*slot)["plot_line"][3].asInt(), 16) << d.where();
    line3ToTheHeartKey(d);
    const nlohmann::json west = d.look();
    EXPECT_EQ(west["place"]["room"], 41) << d.where();
    EXPECT_EQ(west["place"]["floor"], 3) << d.where();
    EXPECT_EQ(west["doors"]["125"], 1) << d.where();
    EXPECT_EQ(west["story"]["event"], -1) << d.where();
    // The seat panel of this corridor is line 1's: the same clicks read its code here.
    line1SpadeKey(d);
    const nlohmann::json spade = d.look();
    EXPECT_EQ(spade["message"], "得到“黑桃钥匙”。") << d.where();
    EXPECT_EQ(spade["place"]["room"], 41) << d.where();
    EXPECT_EQ(spade["place"]["cam"], 5) << d.where();
    // The spade key opens the way to the west corridor and the chemistry lab beside the lift.
    line1IntoTheLab(d);
    const nlohmann::json lab = d.look();
    EXPECT_EQ(lab["place"]["room"], 46) << d.where();
    EXPECT_EQ(lab["doors"]["93"], 1) << d.where();
    EXPECT_EQ(lab["doors"]["103"], 1) << d.where();
    EXPECT_EQ(lab["story"]["event"], -1) << d.where();
    EXPECT_EQ(d.finish(), 0) << d.err();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Line3Start, ::testing::Values(1u, 20270104u));

}  // namespace
}  // namespace veskora::testing
