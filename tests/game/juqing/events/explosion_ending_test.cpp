// The explosion's ending reached from the menu by clicks only, on line 4: the road up to room 21
// lights sign 7 at door 4, and door 80 lights sign 9 with sign 4 still unlit, which arms the
// building's trap; a free click after the classroom's scene blows it up.
#include <gtest/gtest.h>

#include "support/line4_roads.h"

namespace veskora::testing {
namespace {

constexpr size_t kRow = 12;  // the explosion's row of the endings table
constexpr int kExplosion = 81;
constexpr int kExplosionEvent = 31;

class ExplosionEnding : public ::testing::TestWithParam<uint64_t> {};

TEST_P(ExplosionEnding, Signs7And9LitWithSign4UnlitBlowTheBuildingUpAtTheNextFreeClick) {
    TempDir dir;
    Driver d(dir, GetParam(), "爆炸结局");
    line4FromTheMenuToTheKeyRack(d);
    line4ToThePool(d);
    line4ToTheSecondFloor(d);
    d.step("door 80 into the classroom, its sign lit");
    d.click("mc.r.d80");
    d.frames(2);
    d.playStory({1});
    d.until("input", "1");
    const nlohmann::json armed = d.look();
    EXPECT_EQ(armed["signs"]["9"], 1) << d.where();
    EXPECT_EQ(armed["signs"]["7"], 1) << d.where();
    EXPECT_EQ(armed["signs"]["4"], 0) << d.where();
    d.step("free clicks until the building blows up");
    for (int k = 0; k < 6 && d.look()["story"]["event"] != kExplosionEvent; ++k) {
        d.click("300 300");
        d.frames(30);
        const nlohmann::json now = d.look();
        if (now["story"]["event"] != -1 && now["story"]["event"] != kExplosionEvent) d.playStory();
    }
    const nlohmann::json blown = d.look();
    ASSERT_EQ(blown["story"]["event"], kExplosionEvent) << d.where();
    EXPECT_EQ(blown["line"].back(), kExplosion) << "the node is appended before the scene starts" << d.where();
    d.step("the explosion and the bad ending");
    d.playStory();
    expectFirstBadEnding(d, kRow, "爆炸结局");
    EXPECT_EQ(d.finish(), 0) << d.err();
}

INSTANTIATE_TEST_SUITE_P(Seeds, ExplosionEnding, ::testing::Values(1u, 20270104u));

}  // namespace
}  // namespace veskora::testing
