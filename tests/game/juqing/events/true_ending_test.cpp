// Line 5's true ending played from the menu by clicks only.
#include <gtest/gtest.h>

#include "support/line5_b_roads.h"

namespace veskora::testing {
namespace {

// The parameter is the seed handed to the Driver, so the road has to lead to the same states
// whatever the seed. A test drives the game along a shared road from the menu, reads the whole
// state with look() and compares it at the stops that matter. Each road picks up where the one
// before it left the game, so their order is fixed. d.where() is added to the messages to show how
// far the drive had come.
class TrueEnding : public ::testing::TestWithParam<uint64_t> {};

TEST_P(TrueEnding, FollowingCharacter8FromTheMenuReachesEvent13sSceneBehindDoor45) {
    TempDir dir;
    Driver d(dir, GetParam(), "the road to 主线结局B（真结局）");
    line5FollowingToEvent13(d);
    const nlohmann::json corridor = d.look();
    EXPECT_EQ(corridor["line"], (nlohmann::json{5, 8, 9, 50, 52})) << d.where();
    // The position in the array is the character's number: the ones at 1 and 8 mean that only
    // those two are in the party.
    EXPECT_EQ(corridor["party"], (nlohmann::json{0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0})) << d.where();
    EXPECT_EQ(corridor["place"]["room"], 18) << d.where();
    EXPECT_EQ(corridor["place"]["cam"], 2) << d.where();
    // plot_done is indexed by event and then by passage, so this is passage 2 of event 13. The
    // next line checks that the other meeting, in event 3, was not played on the way.
    EXPECT_EQ(corridor["profile"]["plot_done"][13][2], 1) << "event 13's scene on her route" << d.where();
    EXPECT_EQ(corridor["profile"]["plot_done"][3][2], 0) << "event 3's search with her never played" << d.where();
    EXPECT_EQ(corridor["aim"]["title"], "前往地下区域") << d.where();
    EXPECT_EQ(corridor["story"]["event"], -1) << d.where();
    EXPECT_EQ(corridor["input"], 1) << d.where();
    for (int tile : {12, 15, 16}) EXPECT_EQ(corridor["items"][tile]["get"], 1) << "tile " << tile << d.where();
    EXPECT_EQ(d.finish(), 0) << d.err();
}

bool inBar(const nlohmann::json& state, int id) {
    for (const nlohmann::json& slot : state["bar"])
        if (slot == id) return true;
    return false;
}

constexpr size_t kRow = 1;  // the true ending's row of the endings table
constexpr int kBonus = 15;

TEST_P(TrueEnding, TheGoldCoinOfTheCellarOpensTheWayToRoom79AndTheThreeCoinsTheLastDoorCreditsThenScore) {
    TempDir dir;
    Driver d(dir, GetParam(), "主线结局B（真结局）");
    line5TrueEndingToRoom79(d);
    const nlohmann::json corridor = d.look();
    EXPECT_EQ(corridor["place"]["room"], 79) << d.where();
    EXPECT_EQ(corridor["place"]["cam"], 2) << d.where();
    EXPECT_EQ(corridor["doors"]["273"], 1) << "the coin taken back leaves door 273 open" << d.where();
    EXPECT_TRUE(inBar(corridor, 73)) << d.where();
    // Checked before saving, so that the save is made while event 22 has not yet begun.
    EXPECT_EQ(corridor["profile"]["plot_done"][22][1], 0) << "event 22 waits for a click" << d.where();
    saveAndLoad(d, 3);
    const nlohmann::json loaded = d.look();
    // The loaded game is compared with the state read just before the save, part by part, so a
    // part lost in the save is named in the failure.
    for (const char* part : {"line", "place", "party", "bar", "doors"}) EXPECT_EQ(loaded[part], corridor[part]) << part << d.where();
    EXPECT_EQ(loaded["input"], 1) << d.where();

    line5HeldUpInRoom79(d);
    const nlohmann::json joined = d.look();
    EXPECT_EQ(joined["place"]["cam"], 1) << d.where();
    // Characters 3, 4 and 7 stand beside 1 and 8 now: the ones are at 1, 3, 4, 7 and 8.
    EXPECT_EQ(joined["party"], (nlohmann::json{0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0})) << d.where();
    for (int coin : {71, 72, 73}) EXPECT_TRUE(inBar(joined, coin)) << "coin " << coin << d.where();
    EXPECT_EQ(joined["doors"]["153"], 4) << "the way to the secret room jammed" << d.where();
    EXPECT_EQ(joined["doors"]["219"], 1) << "the security room open" << d.where();
    EXPECT_EQ(joined["aim"]["title"], "最后一道门") << d.where();
    EXPECT_EQ(joined["story"]["event"], -1) << d.where();

    line5TheLastDoor(d);
    const nlohmann::json credits = d.look();
    // Asserted, because the scoring check below goes on from the credits and would only fail
    // confusingly from another screen.
    ASSERT_EQ(credits["title"], 3) << "the credits" << d.where();
    // The same five nodes as after event 13, so nothing on the way from there to the ending adds
    // to the line.
    EXPECT_EQ(credits["line"], (nlohmann::json{5, 8, 9, 50, 52})) << d.where();
    EXPECT_EQ(credits["doors"]["151"], 1) << d.where();
    EXPECT_EQ(credits["profile"]["plot_done"][22][3], 1) << "the dawn behind the last door" << d.where();
    expectScoredEnding(d, kRow, kBonus);
    EXPECT_EQ(d.finish(), 0) << d.err();
}

// Both tests run once for each seed, four runs in all.
INSTANTIATE_TEST_SUITE_P(Seeds, TrueEnding, ::testing::Values(1u, 20270104u));

}  // namespace
}  // namespace veskora::testing
