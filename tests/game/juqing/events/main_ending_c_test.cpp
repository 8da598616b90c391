// Main ending C (character 6's line) played from the menu by clicks only: line 4 by the panel's
// sign 11 to room 21, the empty classroom and the picture lock (node 80), sign 7, the grey block
// and the Ophiuchus door to the terrace, where the ending plays; then the credits and the score.
#include <gtest/gtest.h>

#include "support/line4_c_roads.h"

namespace veskora::testing {
namespace {

constexpr size_t kEndingCRow = 2;  // 主线结局C in the endings table
constexpr int kEndingCBonus = 15;

class MainEndingC : public ::testing::TestWithParam<uint64_t> {};

TEST_P(MainEndingC, Line4LightsSign7WithoutTheTrapCrossesTheOphiuchusDoorAndEndsOnTheTerraceThenCreditsAndScore) {
    TempDir dir;
    Driver d(dir, GetParam(), "主线结局C");
    const std::string screenCode = line4CFromTheMenuToThePictureLock(d);
    const nlohmann::json locked = d.look();
    EXPECT_EQ(locked["puzzles"][48]["zt"], 2) << "the piece in the picture lock" << d.where();
    EXPECT_EQ(locked["line"], (nlohmann::json{4, 8, 10, 80})) << d.where();
    saveAndLoad(d, 2);
    const nlohmann::json loaded = d.look();
    for (const char* part : {"line", "place", "party", "bar", "signs"}) EXPECT_EQ(loaded[part], locked[part]) << part << d.where();
    line4CFromThePictureLockToTheCredits(d, screenCode);
    expectScoredEnding(d, kEndingCRow, kEndingCBonus);
    EXPECT_EQ(d.finish(), 0) << d.err();
}

INSTANTIATE_TEST_SUITE_P(Seeds, MainEndingC, ::testing::Values(1u, 20270104u));

}  // namespace
}  // namespace veskora::testing
