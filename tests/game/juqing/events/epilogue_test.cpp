// The epilogue's lock played from the menu by clicks only: in one profile, the main-line endings
// are reached one after another, and the menu's epilogue button only tells what it needs while
// any of the three is missing.
#include <gtest/gtest.h>

#include "support/line4_c_roads.h"
#include "support/line5_b_roads.h"

namespace veskora::testing {
namespace {

// The epilogue's button asked while it is locked: its notice, closed again, leaves the menu.
void expectEpilogueLocked(Driver& d) {
    d.step("the epilogue's button, locked");
    d.click("t_hrt");
    d.frames(10);
    const nlohmann::json asked = d.look();
    EXPECT_EQ(asked["dialog"], "TipsForHouRiTan") << "the notice of what the epilogue needs" << d.where();
    EXPECT_TRUE(asked["story"].is_null() || asked["story"]["event"] != 40) << d.where();
    d.click("TipsForHouRiTan.back");
    d.frames(10);
    EXPECT_EQ(d.look()["title"], 0) << d.where();
}

class EpilogueRoad : public ::testing::TestWithParam<uint64_t> {};

TEST_P(EpilogueRoad, StaysLockedAfterMainEndingsCAndBInOneProfile) {
    TempDir dir;
    Driver d(dir, GetParam(), "the epilogue");
    line4CFromThePictureLockToTheCredits(d, line4CFromTheMenuToThePictureLock(d));
    skipCredits(d);
    backToTheMenu(d);
    expectEpilogueLocked(d);

    line5TrueEndingToRoom79(d);
    line5HeldUpInRoom79(d);
    line5TheLastDoor(d);
    skipCredits(d);
    const nlohmann::json score = d.look();
    ASSERT_EQ(score["title"], 4) << d.where();
    EXPECT_EQ(score["profile"]["endingGot"], (nlohmann::json{0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})) << d.where();
    EXPECT_EQ(score["profile"]["huimu"], 3) << "two endings reached" << d.where();
    backToTheMenu(d);
    expectEpilogueLocked(d);
    EXPECT_EQ(d.finish(), 0) << d.err();
}

INSTANTIATE_TEST_SUITE_P(Seeds, EpilogueRoad, ::testing::Values(1u, 20270104u));

}  // namespace
}  // namespace veskora::testing
