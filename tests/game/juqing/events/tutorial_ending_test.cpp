// The tutorial's ending reached from the menu by clicks only, twice in one profile: what the
// first ending of a profile records, and the best-result rule when a slower run follows.
#include <gtest/gtest.h>

#include "game/shell/score.h"
#include "support/roads.h"

namespace veskora::testing {
namespace {

constexpr size_t kRow = 8;    // the tutorial's row of the endings table
constexpr int kBonus = 5;

// The parameter is the seed handed to the Driver. The test needs both endings in the same profile,
// so one Driver plays the two runs, and the second begins from the menu without a new directory.
class TutorialEnding : public ::testing::TestWithParam<uint64_t> {};

TEST_P(TutorialEnding, TheFirstEndingRecordsItsBestAndSwitchesTheTipsOffASlowerSecondRunKeepsTheBest) {
    TempDir dir;
    Driver d(dir, GetParam(), "新手线结局");
    tutorialRoad(d);
    const nlohmann::json first = d.look();
    ASSERT_EQ(first["title"], 4) << "the score screen at once" << d.where();
    const nlohmann::json& profile = first["profile"];
    EXPECT_EQ(profile["endingGot"][kRow], 1) << d.where();
    EXPECT_EQ(profile["huimu"], 2) << d.where();
    EXPECT_EQ(profile["showTipsBox"], false) << "a profile's first ending switches the tips boxes off";
    // The time is read back from the profile and the expected score worked out from it with the
    // game's own scorePlay. The test thus checks what is shown and recorded, not the scoring
    // formula.
    const int seconds = profile["time_s"][kRow];
    const PlayScore expected = scorePlay(seconds, 0, kBonus, true);
    EXPECT_EQ(first["score"]["score"], expected.score) << d.where();
    EXPECT_EQ(first["score"]["grade"], "S") << "the tutorial's grade stops at S even this fast";
    // Makes sure the run is fast enough for the limit to matter; with a lower score, the S above
    // would not show that the grade is held back.
    EXPECT_GT(expected.score, 1004) << "fast enough for SSS elsewhere";
    EXPECT_EQ(first["score"]["best"], true);
    EXPECT_EQ(profile["score"][kRow], expected.score);
    EXPECT_EQ(profile["level"][kRow], "S");
    EXPECT_EQ(profile["player"][kRow], "小明");

    d.step("back to the menu through the gallery");
    d.click("back");
    d.frames(10);
    d.click("t_menu");
    d.frames(10);
    // The last argument makes this run 60000 ms, one minute, longer than the first.
    tutorialRoad(d, false, 60000);
    const nlohmann::json second = d.look();
    ASSERT_EQ(second["title"], 4) << d.where();
    EXPECT_EQ(second["score"]["score"], expected.score - 2) << "a minute longer costs two points";
    EXPECT_EQ(second["score"]["best"], false);
    // The score and the time of the better run stay together in the row, while endingGot and huimu
    // still go up by one: from 1 to 2 and from 2 to 3.
    EXPECT_EQ(second["profile"]["score"][kRow], expected.score) << "the better first run stays the best";
    EXPECT_EQ(second["profile"]["time_s"][kRow], seconds);
    EXPECT_EQ(second["profile"]["endingGot"][kRow], 2);
    EXPECT_EQ(second["profile"]["huimu"], 3);
    EXPECT_EQ(d.finish(), 0) << d.err();
}

INSTANTIATE_TEST_SUITE_P(Seeds, TutorialEnding, ::testing::Values(1u, 20270104u));

}  // namespace
}  // namespace veskora::testing
