// Line 4 played from the menu by clicks only: its first stretch, from the girls' toilet to the
// outer walk where character 6 joins; then the hammer, the pane, the key rack of the office
// and the panel's window sign to the pool, or its sign 11 and the card lock to room 21.
#include <gtest/gtest.h>

#include "support/line4_roads.h"

namespace veskora::testing {
namespace {

class Line4Start : public ::testing::TestWithParam<uint64_t> {};

TEST_P(Line4Start, FromTheGirlsToiletTheOrangeKeyOpensTheOuterWalkWhereCharacter6Joins) {
    TempDir dir;
    Driver d(dir, GetParam(), "line 4's first stretch");
    newMainGame(d);
    openSockets(d);
    chooseLine(d, 4);
    line4ToTheOuterWalk(d);
    const nlohmann::json joined = d.look();
    EXPECT_EQ(joined["place"]["room"], 83) << d.where();
    EXPECT_EQ(joined["place"]["cam"], 3) << d.where();
    EXPECT_EQ(joined["story"]["event"], -1) << d.where();
    // Node 8 comes from event 1, which on this line can play at the outer walk instead of the
    // pool. The node replaces nothing: it is appended behind the 4 chosen in the menu.
    EXPECT_EQ(joined["line"], (nlohmann::json{4, 8})) << d.where();
    EXPECT_EQ(joined["party"][6], 1) << "character 6 joins" << d.where();
    // party is indexed by character number. On the other lines the pool's rescue brings 4 and 6
    // together, so this 0 tells the outer walk's scene apart from that one.
    EXPECT_EQ(joined["party"][4], 0) << "alone, without character 4" << d.where();
    EXPECT_EQ(joined["input"], 1) << d.where();
    saveAndLoad(d, 2);
    const nlohmann::json loaded = d.look();
    for (const char* part : {"line", "place", "party", "bar"}) EXPECT_EQ(loaded[part], joined[part]) << part << d.where();
    EXPECT_EQ(d.finish(), 0) << d.err();
}

// googletest runs a TEST_P suite once for each value given here; without an instantiation its
// tests have no seed to run with.
INSTANTIATE_TEST_SUITE_P(Seeds, Line4Start, ::testing::Values(1u, 20270104u));

class Line4Office : public ::testing::TestWithParam<uint64_t> {};

TEST_P(Line4Office, TheHammerBreaksThePaneTheKeyRackIsSolvedByItsLampsAndTheWindowSignOpensTheWayToThePool) {
    TempDir dir;
    Driver d(dir, GetParam(), "line 4's office");
    newMainGame(d);
    openSockets(d);
    chooseLine(d, 4);
    line4ToTheOuterWalk(d);
    line4IntoTheOffice(d);
    const nlohmann::json office = d.look();
    EXPECT_EQ(office["place"]["room"], 35) << d.where();
    EXPECT_EQ(office["puzzles"][20]["zt"], 1) << "the pane broken" << d.where();
    // cellOf gives a position in which 0 counts as a find, so the test is for at least 0 and not
    // for a true value.
    EXPECT_GE(line4::cellOf(d, 38), 0) << "the purple key taken" << d.where();
    line4KeyRack(d);
    const nlohmann::json racked = d.look();
    EXPECT_EQ(racked["puzzles"][21]["zt"], 1) << d.where();
    EXPECT_EQ(racked["input"], 1) << d.where();
    // Keys 33 to 38 make six. The purple key, 38, was already held on entering the office, so the
    // loop also shows that solving the rack leaves it with the player.
    for (int key = 33; key <= 38; ++key) EXPECT_GE(line4::cellOf(d, key), 0) << "key " << key << " carried" << d.where();
    line4ToThePool(d);
    const nlohmann::json pool = d.look();
    EXPECT_EQ(pool["signs"]["6"], 1) << "the window's sign lit" << d.where();
    // Sign 6 is left out because it was just expected lit. The rest of the list guards against the
    // road passing by lighting a trap sign on its way.
    for (const char* trap : {"1", "2", "4", "7", "9", "12", "13"}) EXPECT_EQ(pool["signs"][trap], 0) << trap << d.where();
    EXPECT_EQ(pool["place"]["room"], 17) << d.where();
    EXPECT_EQ(pool["place"]["cam"], 2) << d.where();
    EXPECT_EQ(pool["story"]["event"], -1) << d.where();
    EXPECT_EQ(pool["party"][6], 1) << d.where();
    // Item 51 comes from event 3's pool scene, which starts in views 1 to 3. Finding it here, with
    // no event running, shows that the scene has played to its end.
    EXPECT_GE(line4::cellOf(d, 51), 0) << "the block given by the drowned character 4" << d.where();
    EXPECT_EQ(pool["input"], 1) << d.where();
    EXPECT_EQ(d.finish(), 0) << d.err();
}

class Line4SecondFloor : public ::testing::TestWithParam<uint64_t> {};

TEST_P(Line4SecondFloor, ThePokerLockAndTheRedKeyLeadUpToRoom21WhereNode10IsAppended) {
    TempDir dir;
    Driver d(dir, GetParam(), "line 4 to the second floor");
    // No newMainGame, openSockets or chooseLine is called here: this road covers the way from the
    // menu by itself, so the driver must be fresh.
    line4FromTheMenuToTheKeyRack(d);
    line4ToThePool(d);
    line4ToTheSecondFloor(d);
    const nlohmann::json up = d.look();
    EXPECT_EQ(up["puzzles"][19]["zt"], 1) << "the poker lock open" << d.where();
    EXPECT_EQ(up["signs"]["7"], 1) << "door 4 lights sign 7" << d.where();
    // The list of the pool test without 7, since opening door 4 lights that sign on this road.
    // Sign 6 is not checked again; the window already lit it before the pool.
    for (const char* trap : {"1", "2", "4", "9", "12", "13"}) EXPECT_EQ(up["signs"][trap], 0) << trap << d.where();
    // The road by sign 11 below expects this same list, room and view, so both ways up have to
    // append node 10 exactly once.
    EXPECT_EQ(up["line"], (nlohmann::json{4, 8, 10})) << d.where();
    EXPECT_EQ(up["place"]["room"], 21) << d.where();
    EXPECT_EQ(up["place"]["cam"], 1) << d.where();
    EXPECT_EQ(up["story"]["event"], -1) << d.where();
    EXPECT_EQ(up["input"], 1) << d.where();
    EXPECT_EQ(d.finish(), 0) << d.err();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Line4SecondFloor, ::testing::Values(1u, 20270104u));

INSTANTIATE_TEST_SUITE_P(Seeds, Line4Office, ::testing::Values(1u, 20270104u));

class Line4BySign11 : public ::testing::TestWithParam<uint64_t> {};

TEST_P(Line4BySign11, TheCoinOnSign11AndTheCardLockLeadByTheEastCornerToRoom21WithTheTrapSignsUnlit) {
    TempDir dir;
    Driver d(dir, GetParam(), "line 4 to the second floor by sign 11");
    line4FromTheMenuToTheKeyRack(d);
    line4ToTheSecondFloorBySign11(d);
    const nlohmann::json up = d.look();
    EXPECT_EQ(up["signs"]["11"], 1) << "the coin paid for sign 11" << d.where();
    // Here 6 and 7 belong to the unlit signs too. The road through the pool lights both, so this
    // check proves that room 21 was reached by the other way and not by a mix of the two.
    for (const char* unlit : {"1", "2", "4", "6", "7", "9", "12", "13"}) EXPECT_EQ(up["signs"][unlit], 0) << unlit << d.where();
    // The card lock counts as open at state 2, unlike the poker lock, the pane and the key rack,
    // which are done at 1.
    EXPECT_EQ(up["puzzles"][22]["zt"], 2) << "the card lock open" << d.where();
    // Two pairs of door numbers, 53 with 54 and 89 with 90, all have to stand at 1. The loop
    // streams the number, so a failure names the door.
    for (const char* door : {"53", "54", "89", "90"}) EXPECT_EQ(up["doors"][door], 1) << door << d.where();
    EXPECT_EQ(up["line"], (nlohmann::json{4, 8, 10})) << d.where();
    EXPECT_EQ(up["place"]["room"], 21) << d.where();
    EXPECT_EQ(up["place"]["cam"], 1) << d.where();
    EXPECT_EQ(up["story"]["event"], -1) << d.where();
    EXPECT_EQ(up["input"], 1) << d.where();
    EXPECT_EQ(d.finish(), 0) << d.err();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Line4BySign11, ::testing::Values(1u, 20270104u));

}  // namespace
}  // namespace veskora::testing
