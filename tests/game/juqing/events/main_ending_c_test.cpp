// Main ending C (character 6's line) played from the menu by clicks only: line 4 by the panel's
// sign 11 to room 21, the empty classroom and the picture lock (node 80), sign 7, the grey block
// and the Ophiuchus door to the terrace, where the ending plays; then the credits and the score.
#include <gtest/gtest.h>

#include "game/shell/score.h"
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
    const nlohmann::json credits = d.look();
    ASSERT_EQ(credits["title"], 3) << "the credits follow a main ending" << d.where();
    const nlohmann::json& profile = credits["profile"];
    EXPECT_EQ(profile["endingGot"][kEndingCRow], 1) << d.where();
    EXPECT_EQ(profile["huimu"], 2) << d.where();
    EXPECT_EQ(profile["showTipsBox"], false) << "a profile's first ending switches the tips boxes off";
    skipCredits(d);
    const nlohmann::json score = d.look();
    ASSERT_EQ(score["title"], 4) << "the score screen after the credits" << d.where();
    const int seconds = score["profile"]["time_s"][kEndingCRow];
    const PlayScore expected = scorePlay(seconds, 0, kEndingCBonus, false);
    EXPECT_EQ(score["score"]["score"], expected.score) << d.where();
    EXPECT_EQ(score["score"]["grade"], expected.grade) << d.where();
    EXPECT_EQ(score["score"]["best"], true) << d.where();
    EXPECT_EQ(score["profile"]["score"][kEndingCRow], expected.score);
    EXPECT_EQ(score["profile"]["level"][kEndingCRow], expected.grade);
    EXPECT_EQ(score["profile"]["player"][kEndingCRow], "小明");
    EXPECT_EQ(d.finish(), 0) << d.err();
}

INSTANTIATE_TEST_SUITE_P(Seeds, MainEndingC, ::testing::Values(1u, 20270104u));

}  // namespace
}  // namespace veskora::testing
