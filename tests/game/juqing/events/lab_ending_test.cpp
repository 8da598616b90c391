// The laboratory's ending reached from the menu by clicks only, on line 1: key 42 from the seat
// code, the two beakers filled in the chemistry lab and mixed until the mixture explodes; a
// profile's first ending, a bad one, recorded with the player's name and followed by the gallery.
#include <gtest/gtest.h>

#include "support/lab_roads.h"

namespace veskora::testing {
namespace {

constexpr size_t kRow = 9;  // the laboratory's row of the endings table
constexpr int kLaboratory = 28;

class LabEnding : public ::testing::TestWithParam<uint64_t> {};

TEST_P(LabEnding, AMixturePouredBackOntoItsOwnComponentExplodesAndTheBadEndingLeadsToTheGalleryWithThePlayerRecorded) {
    TempDir dir;
    Driver d(dir, GetParam(), "实验室结局");
    newMainGame(d);
    openSockets(d);
    chooseLine(d, 1);
    line1ToTheLab(d);
    ASSERT_EQ(d.look()["place"]["room"], 46) << d.where();
    saveAndLoad(d, 2);
    EXPECT_EQ(d.look()["items"][18]["get"], 1) << "the loaded game keeps beaker 18" << d.where();
    mixTheBeakersToAnExplosion(d);
    const nlohmann::json exploded = d.look();
    EXPECT_EQ(exploded["story"]["event"], 32) << d.where();
    EXPECT_EQ(exploded["line"].back(), kLaboratory) << d.where();
    d.step("the explosion and the bad ending");
    d.playStory();
    d.until("title", "2");
    const nlohmann::json gallery = d.look();
    ASSERT_EQ(gallery["title"], 2) << "a bad ending leads to the gallery" << d.where();
    const nlohmann::json& profile = gallery["profile"];
    EXPECT_EQ(profile["endingGot"][kRow], 1) << d.where();
    EXPECT_EQ(profile["huimu"], 2) << d.where();
    EXPECT_EQ(profile["showTipsBox"], false) << "a profile's first ending switches the tips boxes off";
    EXPECT_EQ(profile["player"][kRow], "小明") << "a bad ending stores the player's name";
    d.step("the gallery's record of the ending");
    d.click("endingList.m" + std::to_string(kRow));
    d.frames(2);
    EXPECT_EQ(d.textOf("t_ending"), "实验室结局") << d.where();
    EXPECT_EQ(d.textOf("t_player"), "小明") << d.where();
    EXPECT_EQ(d.textOf("t_score"), "--") << "a bad ending shows no score" << d.where();
    EXPECT_EQ(d.finish(), 0) << d.err();
}

INSTANTIATE_TEST_SUITE_P(Seeds, LabEnding, ::testing::Values(1u, 20270104u));

}  // namespace
}  // namespace veskora::testing
