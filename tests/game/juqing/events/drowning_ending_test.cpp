// The drowning's ending reached from the menu by clicks only, on line 3: the battery taken on the
// way through the e-reading room powers the lift halls' doors from the car on floor 3; on floor
// -1 the spade key opens the front corridor, whose door 202 holds back the full pool. Opening it
// is a profile's first ending, a bad one, recorded with the player's name and followed by the
// gallery.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/drowning_ending_roads.h"

namespace veskora::testing {
namespace {

constexpr size_t kRow = 10;  // the drowning's row of the endings table
constexpr int kDrowned = 29;
constexpr int kDrowningEvent = 34;
constexpr int kWaterDoor = 9;
constexpr int kBattery = 9;

class DrowningEnding : public ::testing::TestWithParam<uint64_t> {};

bool inBar(const nlohmann::json& state, int id) {
    return std::find(state["bar"].begin(), state["bar"].end(), id) != state["bar"].end();
}

// The lift halls' corridor doors, which the battery powers.
void expectLiftDoorsPowered(Driver& d, const nlohmann::json& state) {
    for (int side = 173; side <= 182; ++side) EXPECT_EQ(state["doors"][std::to_string(side)], 1) << "side " << side << d.where();
}

// The story's text boxes clicked on until it asks its question.
nlohmann::json toTheQuestion(Driver& d) {
    for (int k = 0; k < 10; ++k) {
        const nlohmann::json now = d.look();
        if (now["choices"][0].is_string() && !now["choices"][0].get<std::string>().empty()) return now;
        d.click("602 440");
        d.send("wait 1500");
    }
    ADD_FAILURE() << "no question asked" << d.where();
    return d.look();
}

TEST_P(DrowningEnding, Line3PowersTheLiftWithTheBatteryAndTheSpadeKeyOpensTheWayToDoor202WhichDrownsThePlayerWhenOpened) {
    TempDir dir;
    Driver d(dir, GetParam(), "溺毙结局");
    newMainGame(d);
    openSockets(d);
    chooseLine(d, 3);
    line3ToTheWall(d);
    line3ToThePool(d);
    line3ToTheCurse(d);
    line3TheBattery(d);
    const nlohmann::json corner = d.look();
    EXPECT_TRUE(inBar(corner, kBattery)) << d.where();
    EXPECT_EQ(corner["place"]["room"], 22) << d.where();
    line3ToTheWoodKey(d);
    line3ToTheArtRoom(d);
    line3ToTheHeartKey(d);
    line1SpadeKey(d);
    line1IntoTheLab(d);
    labToTheCar(d);
    powerTheLifts(d);
    const nlohmann::json powered = d.look();
    EXPECT_EQ(powered["message"], "装上蓄电池，电梯门电力恢复。") << d.where();
    EXPECT_FALSE(inBar(powered, kBattery)) << d.where();
    expectLiftDoorsPowered(d, powered);
    saveAndLoad(d, 4);
    const nlohmann::json loaded = d.look();
    for (const char* part : {"line", "place", "party", "bar"}) EXPECT_EQ(loaded[part], powered[part]) << part << d.where();
    EXPECT_EQ(loaded["puzzles"][2]["zt"], 1) << "the battery stays in the panel" << d.where();
    expectLiftDoorsPowered(d, loaded);
    poweredCarToTheFloodedDoor(d);
    const nlohmann::json corridor = d.look();
    EXPECT_EQ(corridor["place"], (nlohmann::json{{"cam", 1}, {"floor", -1}, {"room", 73}, {"s_cam", 2}})) << d.where();
    EXPECT_EQ(corridor["doors"]["202"], kWaterDoor) << "the pool is full behind it" << d.where();
    d.step("door 202");
    d.click("mc.r.d202");
    d.frames(10);
    const nlohmann::json asked = toTheQuestion(d);
    EXPECT_EQ(asked["story"]["event"], kDrowningEvent) << d.where();
    EXPECT_EQ(asked["choices"][0], "打开") << d.where();
    EXPECT_EQ(asked["choices"][1], "不打开") << d.where();
    EXPECT_NE(asked["line"].back(), kDrowned) << d.where();
    d.step("opening it and the bad ending");
    d.click("s1");
    d.frames(2);
    EXPECT_EQ(d.look()["line"].back(), kDrowned) << "the node is appended at the choice" << d.where();
    d.playStory();
    expectFirstBadEnding(d, kRow, "溺毙结局");
    EXPECT_EQ(d.finish(), 0) << d.err();
}

INSTANTIATE_TEST_SUITE_P(Seeds, DrowningEnding, ::testing::Values(1u, 20270104u));

}  // namespace
}  // namespace veskora::testing
