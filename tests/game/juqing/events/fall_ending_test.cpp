// The fall ending reached from the menu by clicks only, on line 5 after following character 8:
// through the cellar for the moon key to the flower walk, the two plungers gathered (the metal
// key of the art room opens the shower toilets, the physics lab gives the last cloud tile), and
// on the plunger path under the ceiling a wrong tile.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/line5_fall_roads.h"

namespace veskora::testing {
namespace {

constexpr size_t kRow = 11;  // the fall's row of the endings table
constexpr int kFall = 53;
constexpr int kPlungers = 27;

bool inBar(const nlohmann::json& state, int id) {
    const nlohmann::json& bar = state["bar"];
    return std::find(bar.begin(), bar.end(), id) != bar.end();
}

// Menu → the flower walk with four of the cloud tiles, as line 5's road plays it.
void toTheFlowerWalk(Driver& d) {
    line5FollowingToEvent13(d);
    line5ToTheEmptyClassroom(d);
    line5ToTheSecretPassage(d);
    line5ToTheLiftHall(d);
    line5ThroughTheCellar(d);
    line5ToTheFlowerWalk(d);
    line5TheSportsStoresTile(d);
}

class FallEnding : public ::testing::TestWithParam<uint64_t> {};

TEST_P(FallEnding, BothPlungersGatheredCharacter8StepsOnAWrongTileOfThePlungerPathAndFalls) {
    TempDir dir;
    Driver d(dir, GetParam(), "坠落结局");
    toTheFlowerWalk(d);

    line5TheMetalKey(d);
    const nlohmann::json art = d.look();
    EXPECT_EQ(art["place"]["room"], 51) << d.where();
    EXPECT_EQ(art["doors"]["163"], 1) << "the screen lowered by the panel" << d.where();
    EXPECT_EQ(art["puzzles"][26]["zt"], 1) << "the plaque answered" << d.where();
    EXPECT_TRUE(inBar(art, 59)) << "the metal key" << d.where();
    EXPECT_EQ(art["input"], 1) << d.where();

    line5TheShowerToiletsPlunger(d);
    const nlohmann::json corridor = d.look();
    EXPECT_EQ(corridor["place"]["room"], 36) << d.where();
    EXPECT_TRUE(inBar(corridor, 65)) << d.where();
    for (const char* side : {"217", "218", "209", "210"}) EXPECT_EQ(corridor["doors"][side], 1) << side << d.where();

    line5ThePhysicsLabsTile(d);
    const nlohmann::json walk = d.look();
    EXPECT_EQ(walk["place"]["room"], 8) << d.where();
    EXPECT_EQ(walk["place"]["cam"], 1) << d.where();
    for (int tile : {12, 13, 14, 15, 16}) EXPECT_TRUE(inBar(walk, tile)) << "tile " << tile << d.where();
    EXPECT_EQ(walk["story"]["event"], -1) << "event 27 waits for both plungers" << d.where();

    saveAndLoad(d, 4);
    const nlohmann::json loaded = d.look();
    for (const char* part : {"line", "place", "party", "bar", "doors"}) EXPECT_EQ(loaded[part], walk[part]) << part << d.where();
    EXPECT_EQ(loaded["input"], 1) << d.where();

    line5TheCloudTiles(d);
    const nlohmann::json clouds = d.look();
    EXPECT_EQ(clouds["puzzles"][4]["zt"], 1) << d.where();
    EXPECT_TRUE(inBar(clouds, 74)) << d.where();
    const std::vector<int> safe = line5::safeTiles(d);
    ASSERT_EQ(safe.size(), 6u) << d.where();

    line5UnderTheCeiling(d);
    const nlohmann::json path = d.look();
    EXPECT_EQ(path["place"]["room"], 8) << d.where();
    EXPECT_EQ(path["place"]["cam"], 3) << "the player in character 8's place" << d.where();
    EXPECT_EQ(path["profile"]["plot_done"][kPlungers][1], 1) << d.where();
    for (int plunger : {65, 74}) EXPECT_FALSE(inBar(path, plunger)) << "handed to her: " << plunger << d.where();
    EXPECT_EQ(path["story"]["event"], -1) << d.where();

    d.step("fall: the safe tile of the first row");
    d.click("mc.r.m43.k" + std::to_string(safe[0]));
    d.frames(5);
    EXPECT_EQ(d.frameOf("mc.r.m43.k" + std::to_string(safe[0])), 3) << "stepped on" << d.where();
    EXPECT_EQ(d.look()["story"]["event"], -1) << "a safe tile holds" << d.where();
    d.step("fall: a wrong tile of the second row");
    const int wrong = safe[1] == 3 ? 4 : 3;
    d.click("mc.r.m43.k" + std::to_string(wrong));
    d.frames(5);
    const nlohmann::json fell = d.look();
    EXPECT_EQ(fell["story"]["event"], kPlungers) << d.where();
    EXPECT_EQ(fell["line"], (nlohmann::json{5, 8, 9, 50, 52, kFall})) << "the node is appended before the scene" << d.where();
    d.step("the fall and the bad ending");
    d.playStory();
    expectFirstBadEnding(d, kRow, "坠落结局");
    EXPECT_EQ(d.finish(), 0) << d.err();
}

INSTANTIATE_TEST_SUITE_P(Seeds, FallEnding, ::testing::Values(1u, 20270104u));

}  // namespace
}  // namespace veskora::testing
