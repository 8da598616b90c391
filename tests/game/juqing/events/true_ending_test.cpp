// Line 5's true ending played from the menu by clicks only.
#include <gtest/gtest.h>

#include "support/line5_roads.h"

namespace veskora::testing {
namespace {

class TrueEnding : public ::testing::TestWithParam<uint64_t> {};

TEST_P(TrueEnding, FollowingCharacter8FromTheMenuReachesEvent13sSceneBehindDoor45) {
    TempDir dir;
    Driver d(dir, GetParam(), "the road to 主线结局B（真结局）");
    line5FollowingToEvent13(d);
    const nlohmann::json corridor = d.look();
    EXPECT_EQ(corridor["line"], (nlohmann::json{5, 8, 9, 50, 52})) << d.where();
    EXPECT_EQ(corridor["party"], (nlohmann::json{0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0})) << d.where();
    EXPECT_EQ(corridor["place"]["room"], 18) << d.where();
    EXPECT_EQ(corridor["place"]["cam"], 2) << d.where();
    EXPECT_EQ(corridor["profile"]["plot_done"][13][2], 1) << "event 13's scene on her route" << d.where();
    EXPECT_EQ(corridor["profile"]["plot_done"][3][2], 0) << "event 3's search with her never played" << d.where();
    EXPECT_EQ(corridor["aim"]["title"], "前往地下区域") << d.where();
    EXPECT_EQ(corridor["story"]["event"], -1) << d.where();
    EXPECT_EQ(corridor["input"], 1) << d.where();
    for (int tile : {12, 15, 16}) EXPECT_EQ(corridor["items"][tile]["get"], 1) << "tile " << tile << d.where();
    EXPECT_EQ(d.finish(), 0) << d.err();
}

INSTANTIATE_TEST_SUITE_P(Seeds, TrueEnding, ::testing::Values(1u, 20270104u));

}  // namespace
}  // namespace veskora::testing
