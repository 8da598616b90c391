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
    expectFirstBadEnding(d, kRow, "实验室结局");
    EXPECT_EQ(d.finish(), 0) << d.err();
}

INSTANTIATE_TEST_SUITE_P(Seeds, LabEnding, ::testing::Values(1u, 20270104u));

}  // namespace
}  // namespace veskora::testing
