// The roads of lines 1 and 2, played from the menu by clicks only: the first stretch to the pool,
// where the game is saved and loaded again; the middle to the sports store, saved there; from
// there the cellar's ending, and after it the store loaded again for the other choice, on to
// the drop trap behind door 45.
#include <gtest/gtest.h>

#include "support/line1_roads.h"

namespace veskora::testing {
namespace {

// Takes the uint64_t seed that goes to Driver, so the same clicks and the same expected values
// have to hold for each seed listed in the instantiation below.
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
    // "line" is the path of story nodes so far: the menu's choice gave 2, and the rescue at the
    // pool appended 6 and 7. Later tests extend this same list, so its order matters.
    EXPECT_EQ(pool["line"], (nlohmann::json{2, 6, 7})) << d.where();
    EXPECT_EQ(pool["puzzles"][19]["zt"], 1) << d.where();
    for (int joined : {4, 6}) EXPECT_EQ(pool["party"][joined], 1) << "character " << joined << d.where();
    // An event of -1 means that no story event is running. Together with input at 1 it shows the
    // road has stopped where the player can click again, which saveAndLoad and the next road need.
    EXPECT_EQ(pool["story"]["event"], -1) << d.where();
    EXPECT_EQ(pool["input"], 1) << d.where();
    saveAndLoad(d, 2);
    const nlohmann::json loaded = d.look();
    // pool was copied out before saving, so this compares the state read back with the one before
    // it, part by part; the streamed name tells which part differs.
    for (const char* part : {"line", "place", "party", "bar"}) EXPECT_EQ(loaded[part], pool[part]) << part << d.where();
    EXPECT_EQ(d.finish(), 0) << d.err();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Line2Start, ::testing::Values(1u, 20270104u));

class Line2Middle : public ::testing::TestWithParam<uint64_t> {};

TEST_P(Line2Middle, FromThePoolThePaperclipOpensClassroom24WhereCharacter7JoinsTheEarthquakeThenTheHeartKeyAndASecondPickLeadToTheSportsStore) {
    TempDir dir;
    Driver d(dir, GetParam(), "the middle of line 2");
    newMainGame(d);
    openSockets(d);
    chooseLine(d, 2);
    line2ToThePool(d);
    // Every road starts where the one before it stopped. This test has its own TempDir, so it
    // replays from the menu instead of relying on a save from Line2Start.
    line2PoolToTheQuake(d);
    const nlohmann::json quake = d.look();
    EXPECT_EQ(quake["place"]["room"], 21) << d.where();
    EXPECT_EQ(quake["place"]["cam"], 1) << d.where();
    EXPECT_EQ(quake["line"], (nlohmann::json{2, 6, 7, 9})) << d.where();
    for (int joined : {4, 6, 7}) EXPECT_EQ(quake["party"][joined], 1) << "character " << joined << d.where();
    EXPECT_EQ(quake["puzzles"][59]["zt"], 1) << d.where();
    EXPECT_EQ(quake["input"], 1) << d.where();
    line2QuakeToTheStore(d);
    const nlohmann::json store = d.look();
    EXPECT_EQ(store["place"]["room"], 12) << d.where();
    // Still the list seen at the quake: the walk to the store appends no node, so the choice of
    // event 12 is open when it ends.
    EXPECT_EQ(store["line"], (nlohmann::json{2, 6, 7, 9})) << d.where();
    EXPECT_EQ(store["input"], 1) << d.where();
    EXPECT_EQ(d.finish(), 0) << d.err();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Line2Middle, ::testing::Values(1u, 20270104u));

constexpr size_t kCellarRow = 7;  // 地窖结局 in the endings table
constexpr int kCellarBonus = 5;

class Line2Endings : public ::testing::TestWithParam<uint64_t> {};

TEST_P(Line2Endings, FollowingCharacter8FromTheStoreEndsInTheCellarThenTheStoreLoadedAgainDeclinesGetsThePlanAndOpensDoor45ToTheTrap) {
    TempDir dir;
    Driver d(dir, GetParam(), "地窖结局");
    newMainGame(d);
    openSockets(d);
    chooseLine(d, 2);
    line2ToThePool(d);
    line2PoolToTheQuake(d);
    line2QuakeToTheStore(d);
    // Slot 2 keeps the moment before the choice. The second half of the test loads this same slot,
    // so the save must come before the click that starts event 12.
    saveAndLoad(d, 2);
    const nlohmann::json store = d.look();

    d.step("event 12: following character 8");
    d.click("602 440");
    d.frames(2);
    // The argument picks the answer. The click at 602 440 is the same in both halves; {1} follows
    // character 8 and appends 50 and 51, while {2} further down declines and appends 12.
    d.playStory({1});
    const nlohmann::json followed = d.look();
    EXPECT_EQ(followed["line"], (nlohmann::json{2, 6, 7, 9, 50, 51})) << d.where();
    EXPECT_EQ(followed["party"][8], 1) << d.where();
    for (int side : {91, 92, 123, 124}) EXPECT_EQ(followed["doors"][std::to_string(side)], 12) << side << d.where();
    line2FollowedToTheTrapdoor(d);
    EXPECT_EQ(d.look()["puzzles"][45]["zt"], 1) << "the trapdoor found" << d.where();
    line2TrapdoorToTheCellar(d);
    expectScoredEnding(d, kCellarRow, kCellarBonus);

    backToTheMenu(d);
    loadFromTheMenu(d, 2);
    const nlohmann::json loaded = d.look();
    // Compared with the snapshot from before the choice. After the ending, the line must have lost
    // 50 and 51 again and the party character 8, or the second choice would start from the first
    // one's state.
    for (const char* part : {"line", "place", "party", "bar"}) EXPECT_EQ(loaded[part], store[part]) << part << d.where();
    d.step("event 12: declining, the floor plan");
    d.click("602 440");
    d.frames(2);
    d.playStory({2});
    const nlohmann::json declined = d.look();
    // 12 follows 9 directly, with no 50 or 51 between them, so the two answers really are separate
    // branches from one save.
    EXPECT_EQ(declined["line"], (nlohmann::json{2, 6, 7, 9, 12})) << d.where();
    EXPECT_EQ(declined["items"][5]["get"], 1) << "the building map" << d.where();
    EXPECT_EQ(declined["input"], 1) << d.where();
    line2DeclinedToTheTrap(d);
    const nlohmann::json trap = d.look();
    EXPECT_EQ(trap["line"], (nlohmann::json{2, 6, 7, 9, 12, 13})) << d.where();
    EXPECT_EQ(trap["puzzles"][17]["zt"], 1) << d.where();
    EXPECT_EQ(trap["puzzles"][62]["zt"], 1) << d.where();
    // Character 7 joined on the road to the quake, so this 0 is a loss and not a companion never
    // met; 4 and 6 are checked next to show that they stay.
    EXPECT_EQ(trap["party"][7], 0) << "the drop trap took character 7" << d.where();
    for (int left : {4, 6}) EXPECT_EQ(trap["party"][left], 1) << "character " << left << d.where();
    EXPECT_EQ(d.finish(), 0) << d.err();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Line2Endings, ::testing::Values(1u, 20270104u));

}  // namespace
}  // namespace veskora::testing
