// Line 4's fire road played from the menu by clicks only: past the zodiac trap by sign 11 into
// room 21, the empty classroom's scenes, the picture piece and the wood key, the door control
// panel's screen and the art room, its gold key, the taps' water key, the pool, the showers and
// the direction disc to the platform; back to floor 3 for the spade key and the lift car, down
// to the main control room, where the fire ends the game: the credits, then the score.
#include <gtest/gtest.h>

#include "support/line4_fire_roads.h"

namespace veskora::testing {
namespace {

constexpr size_t kFireRow = 3;  // 火焰结局 in the endings table
constexpr int kFireBonus = 12;

class FireRoad : public ::testing::TestWithParam<uint64_t> {};

TEST_P(FireRoad, PastTheTrapThePictureTheArtRoomThePlatformAndTheControlRoomEndInTheFireThenTheCreditsAndTheScore) {
    TempDir dir;
    Driver d(dir, GetParam(), "火焰结局");
    line4FromTheMenuToTheKeyRack(d);
    line4ToTheSecondFloorBySign11(d);
    line4FireToThePicture(d);
    const nlohmann::json picture = d.look();
    EXPECT_EQ(picture["line"], (nlohmann::json{4, 8, 10, 11})) << d.where();
    EXPECT_EQ(picture["place"]["room"], 32) << d.where();
    EXPECT_EQ(picture["puzzles"][13]["zt"], 4) << "the piece in the picture" << d.where();
    EXPECT_EQ(picture["signs"]["9"], 1) << "door 80 lights sign 9" << d.where();
    for (const char* trap : {"1", "2", "4", "7", "12", "13"}) EXPECT_EQ(picture["signs"][trap], 0) << trap << d.where();
    EXPECT_GE(line4::cellOf(d, 8), 0) << "the heart key taken" << d.where();
    EXPECT_EQ(picture["story"]["event"], -1) << d.where();
    EXPECT_EQ(picture["input"], 1) << d.where();
    saveAndLoad(d, 2);
    const nlohmann::json loaded = d.look();
    for (const char* part : {"line", "place", "bar", "signs"}) EXPECT_EQ(loaded[part], picture[part]) << part << d.where();
    line4FireToTheArtRoom(d);
    const nlohmann::json art = d.look();
    EXPECT_EQ(art["line"], (nlohmann::json{4, 8, 10, 11, 16})) << "event 15 in the art room" << d.where();
    EXPECT_EQ(art["place"]["room"], 51) << d.where();
    EXPECT_EQ(art["story"]["event"], -1) << d.where();
    EXPECT_EQ(art["input"], 1) << d.where();
    EXPECT_EQ(art["signs"]["7"], 0) << d.where();
    line4FireGoldKey(d);
    EXPECT_EQ(d.look()["puzzles"][26]["zt"], 1) << "the bumps puzzle solved" << d.where();
    EXPECT_EQ(d.look()["input"], 1) << d.where();
    fire::Clues clues;
    line4FireWaterKey(d, clues);
    EXPECT_GE(line4::cellOf(d, 61), 0) << "the water key taken" << d.where();
    line4FireToTheShowerToilets(d, clues);
    EXPECT_EQ(d.look()["place"]["room"], 88) << d.where();
    line4FireToThePlatform(d, clues);
    const nlohmann::json platform = d.look();
    EXPECT_EQ(platform["line"], (nlohmann::json{4, 8, 10, 11, 16, 19})) << "event 16 on the platform" << d.where();
    EXPECT_EQ(platform["place"]["room"], 27) << d.where();
    EXPECT_GE(line4::cellOf(d, 6), 0) << "the basement map found" << d.where();
    EXPECT_EQ(platform["party"][6], 1) << d.where();
    EXPECT_EQ(platform["input"], 1) << d.where();
    line4FireToTheCar(d);
    line4FireToTheControlRoom(d);
    const nlohmann::json control = d.look();
    EXPECT_EQ(control["place"]["room"], 72) << d.where();
    EXPECT_EQ(control["story"]["event"], -1) << "the fire waits for the first click in the room" << d.where();

    d.step("the fire in the main control room");
    d.click("602 440");
    d.frames(5);
    EXPECT_EQ(d.look()["line"], (nlohmann::json{4, 8, 10, 11, 16, 19, 27})) << d.where();
    d.playStory();
    expectScoredEnding(d, kFireRow, kFireBonus);
    EXPECT_EQ(d.finish(), 0) << d.err();
}

INSTANTIATE_TEST_SUITE_P(Seeds, FireRoad, ::testing::Values(1u, 20270104u));

}  // namespace
}  // namespace veskora::testing
