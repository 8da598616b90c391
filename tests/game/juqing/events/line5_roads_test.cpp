// Line 5 played from the menu by clicks only beyond its first stretch, on the road that the true
// ending and the fall ending share.
#include <gtest/gtest.h>

#include "support/line5_roads.h"

namespace veskora::testing {
namespace {

// Menu → the pool on line 5, as its first stretch plays it, with the tiles of its first rooms
// taken on the way.
void toThePool(Driver& d) {
    newMainGame(d);
    openSockets(d);
    chooseLine(d, 5);
    // One element more than kPaintings, so that kPaintings itself is a valid index. The same
    // vector goes to the roads before and after the tiles, so it has to live across that detour.
    std::vector<bool> shown(line5::kPaintings + 1, false);
    line5ToTheSecretDoor(d, shown);
    line5TheTilesOfTheFirstRooms(d);
    const nlohmann::json showers = d.look();
    // Checked before going on because the road to the pool is played by clicks from this room and
    // view; a tile detour that ended elsewhere would send its clicks to the wrong place.
    EXPECT_EQ(showers["place"]["room"], 38) << d.where();
    EXPECT_EQ(showers["place"]["cam"], 2) << d.where();
    for (int tile : {12, 15, 16}) EXPECT_EQ(showers["items"][tile]["get"], 1) << "tile " << tile << d.where();
    line5ToThePool(d, shown);
}

// Scans the bar from its first cell and stops at the first match, so an empty bar gives false and
// a doubled item still gives true. The state must have a "bar" entry, since operator[] on a const
// json does not add a missing key.
bool inBar(const nlohmann::json& state, int id) {
    for (const nlohmann::json& slot : state["bar"])
        if (slot == id) return true;
    return false;
}

// The road the true ending and the fall ending share, from the pool to floor -2's lift hall after
// the cellar, each stretch checked where it ends; saved and loaded at its end.
void sharedRoad(Driver& d) {
    // The driver's finish() is left to the calling test, because the game has to keep running when
    // this road ends.
    toThePool(d);
    line5ToTheEarthquake(d);
    const nlohmann::json corner = d.look();
    // These are EXPECTs, so a failed check does not stop the road and later stretches may fail in
    // its wake. The first failure is the one to look at.
    EXPECT_EQ(corner["place"]["room"], 22) << d.where();
    EXPECT_EQ(corner["line"], (nlohmann::json{5, 8, 9})) << d.where();
    EXPECT_EQ(corner["story"]["event"], -1) << d.where();
    EXPECT_EQ(corner["input"], 1) << d.where();
    // plot_done is indexed by event and then by passage: [10][1] is passage 1 of event 10.
    EXPECT_EQ(corner["profile"]["plot_done"][10][1], 1) << "event 10 played its line-5 module" << d.where();

    line5ToTheSportsStore(d);
    const nlohmann::json store = d.look();
    EXPECT_EQ(store["place"]["room"], 12) << d.where();
    // Unlike the other stops, this one lies inside a running event. The next road takes it up from
    // passage 1 of event 12, so nothing may click between the two.
    EXPECT_EQ(store["story"]["event"], 12) << d.where();
    EXPECT_EQ(store["story"]["passage"], 1) << "event 3's second scene never played: the search with character 8" << d.where();
    EXPECT_EQ(store["profile"]["plot_done"][4][1], 1) << "event 4 played in the east corridor" << d.where();
    EXPECT_EQ(store["doors"]["194"], 1) << d.where();
    EXPECT_EQ(store["doors"]["187"], 1) << d.where();

    line5FollowingCharacter8(d);
    const nlohmann::json corridor = d.look();
    EXPECT_EQ(corridor["line"], (nlohmann::json{5, 8, 9, 50, 52})) << d.where();
    // The whole array is compared, indices 0 to 12, with 1 at 1 and 8. So 4 and 6, who joined at
    // the pool, must have left, and any unexpected companion fails the check.
    EXPECT_EQ(corridor["party"], (nlohmann::json{0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0})) << d.where();
    EXPECT_EQ(corridor["place"]["room"], 18) << d.where();
    EXPECT_EQ(corridor["place"]["cam"], 2) << d.where();
    EXPECT_EQ(corridor["profile"]["plot_done"][13][2], 1) << "event 13's scene on character 8's route" << d.where();
    EXPECT_EQ(corridor["aim"]["title"], "前往地下区域") << d.where();
    EXPECT_EQ(corridor["story"]["event"], -1) << d.where();

    line5ToTheEmptyClassroom(d);
    const nlohmann::json classroom = d.look();
    EXPECT_EQ(classroom["place"]["room"], 32) << d.where();
    EXPECT_EQ(classroom["puzzles"][60]["zt"], 1) << "the code event 4 found opens door 82" << d.where();
    EXPECT_TRUE(inBar(classroom, 9)) << d.where();

    line5ToTheSecretPassage(d);
    const nlohmann::json passage = d.look();
    EXPECT_EQ(passage["place"]["room"], 89) << d.where();
    // State 4 of this puzzle is also what event 3's key scene waits for on other routes. With
    // character 8 along it must stay silent, which the check on passage 2 of event 3 below
    // confirms.
    EXPECT_EQ(passage["puzzles"][13]["zt"], 4) << "the piece completes picture 2" << d.where();
    EXPECT_EQ(passage["puzzles"][30]["zt"], 2) << "the wall moved" << d.where();
    EXPECT_EQ(passage["profile"]["plot_done"][29][3], 1) << "event 29's scene at the chain" << d.where();
    // Held here and gone by the lift hall: the pair of checks shows that the ropes were spent on
    // the climb and not missing from the start.
    EXPECT_TRUE(inBar(passage, 66)) << "the ropes" << d.where();
    EXPECT_EQ(passage["line"], (nlohmann::json{5, 8, 9, 50, 52})) << d.where();
    EXPECT_EQ(passage["profile"]["plot_done"][3][2], 0) << "the classroom's scenes stay out on her route" << d.where();
    EXPECT_EQ(passage["story"]["event"], -1) << d.where();

    line5ToTheLiftHall(d);
    const nlohmann::json hall = d.look();
    EXPECT_EQ(hall["place"]["room"], 9) << d.where();
    EXPECT_EQ(hall["place"]["cam"], 1) << d.where();
    EXPECT_EQ(hall["party"], (nlohmann::json{0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0})) << d.where();
    // Passages 1, 2 and 3 have each played once. Passage 3 was already counted at the chain, so a
    // 2 in its place would mean that it had played again.
    EXPECT_EQ(hall["profile"]["plot_done"][29], (nlohmann::json{0, 1, 1, 1})) << "the climb and the return" << d.where();
    EXPECT_EQ(hall["profile"]["plot_done"][30][1], 1) << d.where();
    EXPECT_EQ(hall["puzzles"][45]["zt"], 1) << "the trapdoor found" << d.where();
    EXPECT_EQ(hall["puzzles"][19]["zt"], 1) << "the poker lock solved from the drawn cards" << d.where();
    EXPECT_FALSE(inBar(hall, 66)) << "the ropes used for the climb" << d.where();
    EXPECT_EQ(hall["story"]["event"], -1) << d.where();

    line5ThroughTheCellar(d);
    const nlohmann::json below = d.look();
    EXPECT_EQ(below["place"]["room"], 81) << d.where();
    EXPECT_EQ(below["place"]["cam"], 1) << d.where();
    // Read by index, passages 1, 2, 3 and 5 have played once, and 4 and 6 have not. Passage 1 was
    // already counted in the lift hall; the others came with the cellar.
    EXPECT_EQ(below["profile"]["plot_done"][30], (nlohmann::json{0, 1, 1, 1, 0, 1, 0})) << "the cellar, then the talk" << d.where();
    EXPECT_EQ(below["line"], (nlohmann::json{5, 8, 9, 50, 52})) << "no cellar ending on this line" << d.where();
    EXPECT_EQ(below["aim"]["title"], "阻止雪儿") << d.where();
    EXPECT_EQ(below["doors"]["265"], 1) << d.where();
}

// Two tests and two seeds make four runs. Each plays the shared road anew in its own directory, so
// neither ending's way depends on the other's save.
class Line5Road : public ::testing::TestWithParam<uint64_t> {};

TEST_P(Line5Road, FromThePoolFollowingCharacter8ThroughTheSecretPassageTheLiftAndTheCellarToFloorMinus2SavedAndLoaded) {
    TempDir dir;
    Driver d(dir, GetParam(), "the road to 主线结局B（真结局）");
    sharedRoad(d);
    const nlohmann::json hall = d.look();
    saveAndLoad(d, 4);
    const nlohmann::json loaded = d.look();
    for (const char* part : {"line", "place", "party", "bar", "aim"}) EXPECT_EQ(loaded[part], hall[part]) << part << d.where();
    // Compares the trapdoor puzzle's whole object, not just its zt, so any field of it lost in the
    // save shows up.
    EXPECT_EQ(loaded["puzzles"][45], hall["puzzles"][45]) << d.where();
    EXPECT_EQ(loaded["input"], 1) << d.where();
    EXPECT_EQ(d.finish(), 0) << d.err();
}

TEST_P(Line5Road, OnTheFallEndingsWayTheCellarsKeyOpensDoor263FromThePoolToTheFlowerWalk) {
    TempDir dir;
    Driver d(dir, GetParam(), "the road to 坠落结局");
    sharedRoad(d);
    line5ToTheFlowerWalk(d);
    const nlohmann::json walk = d.look();
    EXPECT_EQ(walk["place"]["room"], 8) << d.where();
    EXPECT_EQ(walk["place"]["cam"], 1) << d.where();
    EXPECT_EQ(walk["doors"]["263"], 1) << d.where();
    EXPECT_EQ(walk["items"][58]["get"], 1) << d.where();
    EXPECT_EQ(walk["party"], (nlohmann::json{0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0})) << d.where();
    EXPECT_EQ(walk["line"], (nlohmann::json{5, 8, 9, 50, 52})) << d.where();
    EXPECT_EQ(walk["story"]["event"], -1) << "event 27 waits for both plungers" << d.where();
    // A detour that has to come back to where it began: room 8, view 1 is expected both before and
    // after it.
    line5TheSportsStoresTile(d);
    const nlohmann::json back = d.look();
    EXPECT_EQ(back["place"]["room"], 8) << d.where();
    EXPECT_EQ(back["place"]["cam"], 1) << d.where();
    // 12, 15 and 16 were collected in the first rooms and must have lasted the whole road; 14 is
    // the one the detour adds.
    for (int tile : {12, 14, 15, 16}) EXPECT_TRUE(inBar(back, tile)) << "tile " << tile << d.where();
    EXPECT_EQ(d.finish(), 0) << d.err();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Line5Road, ::testing::Values(1u, 20270104u));

}  // namespace
}  // namespace veskora::testing
