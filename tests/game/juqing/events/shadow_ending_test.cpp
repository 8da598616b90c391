// Line 3's two endings in the basement, played from the menu by clicks only: the road to the
// control room of the first basement (72), saved there; event 18's desperate rescue leaves
// character 1 alone, and back in the corridor corner the shadow takes her (黑影结局); then the
// control room loaded again from the menu, the hesitation keeps character 4 and gives the silver
// coin, whose lock opens the secret room where the ceiling comes down (宝藏结局B).
#include <gtest/gtest.h>

#include "support/line3_platform_roads.h"

namespace veskora::testing {
namespace {

constexpr size_t kShadowRow = 4, kTreasureRow = 6;  // in the endings table
constexpr int kBranchBonus = 12;
constexpr int kSilverCoin = 72;

// From the menu to the control room by line 3's stretches.
void line3ToTheControlRoom(Driver& d) {
    line3FromTheMenuToTheLab(d);
    ChairLayouts layouts;
    line3LabToTheCar(d);
    line3CarToClassroom7(d, layouts);
    line3CarToClassroom26(d, layouts);
    line3Classroom26ToClassroom11(d, layouts);
    line3Classroom11ToTheTrap(d, layouts);
    line3ToClassroom25(d, layouts);
    line3ToTheBlocks(d);
    line3ColourGrooves(d);
    line3ToThePaperclip(d);
    line3ToClassroom6(d, layouts);
    line3ChairBoard(d, layouts);
    line3PlatformToTheControlRoom(d);
}

class Line3Endings : public ::testing::TestWithParam<uint64_t> {};

TEST_P(Line3Endings, TheDesperateRescueInTheControlRoomEndsInTheShadowThenTheControlRoomLoadedAgainTheHesitationEndsInTheSecretRoom) {
    TempDir dir;
    Driver d(dir, GetParam(), "黑影结局");
    line3ToTheControlRoom(d);
    const nlohmann::json control = d.look();
    ASSERT_EQ(control["place"]["room"], 72) << d.where();
    EXPECT_EQ(control["line"], (nlohmann::json{3, 8, 23, 16, 19})) << d.where();
    saveAndLoad(d, 2);

    d.step("event 18: the desperate rescue");
    d.click("602 440");
    d.frames(2);
    d.playStory({2});
    const nlohmann::json alone = d.look();
    EXPECT_EQ(alone["line"], (nlohmann::json{3, 8, 23, 16, 19, 22})) << d.where();
    EXPECT_EQ(alone["place"]["room"], 71) << "out by door 148, not into the front corridor" << d.where();
    for (int gone : {4, 6}) EXPECT_EQ(alone["party"][gone], 0) << "character " << gone << d.where();
    line3AloneToTheCorridorCorner(d);
    EXPECT_EQ(d.look()["place"]["room"], 22) << d.where();
    d.step("event 24: the shadow");
    playEndingScene(d, "");
    expectScoredEnding(d, kShadowRow, kBranchBonus);
    const int shadowScore = d.look()["score"]["score"];
    d.step("the gallery's record of the ending");
    d.click("back");
    d.frames(10);
    ASSERT_EQ(d.look()["title"], 2) << "the score screen leads to the gallery" << d.where();
    d.click("endingList.m" + std::to_string(kShadowRow));
    d.frames(2);
    EXPECT_EQ(d.textOf("t_ending"), "黑影结局") << d.where();
    EXPECT_EQ(d.textOf("t_player"), "小明") << d.where();
    EXPECT_EQ(d.textOf("t_score"), std::to_string(shadowScore)) << d.where();

    d.click("t_menu");
    d.frames(10);
    loadFromTheMenu(d, 2);
    const nlohmann::json loaded = d.look();
    for (const char* part : {"line", "place", "party", "bar"}) EXPECT_EQ(loaded[part], control[part]) << part << d.where();
    d.step("event 18: the hesitation");
    d.click("602 440");
    d.frames(2);
    d.playStory({1});
    const nlohmann::json kept = d.look();
    EXPECT_EQ(kept["line"], (nlohmann::json{3, 8, 23, 16, 19, 20})) << d.where();
    EXPECT_EQ(kept["party"][4], 1) << d.where();
    EXPECT_TRUE(line3::carried(d).count(kSilverCoin)) << d.where();
    line3ToTheSecretRoom(d);
    d.step("event 19: the treasure chest");
    playEndingScene(d, "");
    EXPECT_EQ(d.look()["line"].back(), 26) << d.where();
    expectScoredEnding(d, kTreasureRow, kBranchBonus, 1);
    EXPECT_EQ(d.look()["profile"]["endingGot"][kShadowRow], 1) << "the first ending stays counted" << d.where();
    EXPECT_EQ(d.finish(), 0) << d.err();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Line3Endings, ::testing::Values(1u, 20270104u));

}  // namespace
}  // namespace veskora::testing
