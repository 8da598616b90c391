/*
 * Types codes into the pad of a wall of numbered screens and checks the messages, the doors and
 * the clips that follow. A right code is not enough by itself: some screens also ask for the state
 * of other puzzles or for a room already seen. A recorder replaces the door control service for
 * the length of each test, so its arguments can be compared without anything being played.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "game/common/sounds.h"
#include "game/common/services.h"
#include "game/miti/miti_fixture.h"
#include "game/world/door.h"
#include "game/world/map.h"

namespace veskora::testing {
namespace {

class DoorControl : public PuzzleGame {
protected:
    void SetUp() override {
        PuzzleGame::SetUp();
        Services::doorControl = [this](int floor, int room, int view, int door) {
            played = {floor, room, view, door};
        };
    }
    void TearDown() override {
        // The callback captures this fixture, so it has to go before the fixture is destroyed.
        Services::doorControl = nullptr;
        PuzzleGame::TearDown();
    }
    static std::string at(const std::string& clip) { return std::string(ui::kViewLayer) + "." + clip; }
    // Opens the pad of `screen` afresh (a click beside an open pad shuts it) and confirms `code`.
    void enter(int screen, const std::string& code) {
        // The parameter hides the method screen(), hence this->. With a pad open, the first click
        // shuts it and the second opens a new one, whose digits start at 0; "5093" then takes 5,
        // 0, 9 and 3 clicks.
        if (this->screen(at("m35.mm")).visible) clickOn(at("m35.pic") + std::to_string(screen));
        clickOn(at("m35.pic") + std::to_string(screen));
        for (size_t k = 0; k < code.size(); ++k)
            for (int n = 0; n < code[k] - '0'; ++n) clickOn(at("m35.mm.t") + std::to_string(k));
        clickOn(at("m35.mm.ok"));
    }
    // All zeros means that the service was not called.
    std::array<int, 4> played{};
};

struct ScreenOneCase {
    double eyes, pictureLock;  // states of puzzles 13 and 48
    bool opens;
};

// The text becomes part of the test's name, such as eyes4_lock0, so it must differ between cases
// and hold only letters, digits and underscores.
void PrintTo(const ScreenOneCase& c, std::ostream* os) { *os << "eyes" << c.eyes << "_lock" << c.pictureLock; }

class ScreenOne : public DoorControl, public ::testing::WithParamInterface<ScreenOneCase> {};

TEST_P(ScreenOne, OpensAfterTheEyesOrThePiece) {
    miti(13)->zt = GetParam().eyes;
    miti(48)->zt = GetParam().pictureLock;
    plot(25)->done[1] = 1;  // the teleport a chosen picture starts is over
    moveTo(31, 2, 5);
    enter(1, "5093");
    EXPECT_EQ(message(), GetParam().opens ? "密码正确。" : "密码错误。");
    EXPECT_EQ(gameDoors()->state(163) == kOpen, GetParam().opens);
    EXPECT_EQ(gameDoors()->state(164) == kOpen, GetParam().opens);
    EXPECT_EQ(played, (GetParam().opens ? std::array<int, 4>{2, 56, 1, 163} : std::array<int, 4>{}));
}

// Either condition is enough alone: eyes at 4 with the lock at 0, or the lock at 2 with the eyes
// at 0. In the last case both are one state short.
INSTANTIATE_TEST_SUITE_P(Conditions, ScreenOne,
                         ::testing::Values(ScreenOneCase{4, 0, true}, ScreenOneCase{0, 2, true},
                                           ScreenOneCase{3, 1, false}),
                         ::testing::PrintToStringParamName());

TEST_F(DoorControl, ADoneScreenNoLongerOpensThePadAndItsScreenIsGone) {
    miti(57)->zt = 1;
    moveTo(21, 2, 2);
    clickOn(at("dm57"));
    EXPECT_EQ(message(), "电网挡住了道路，无法通过……");
    EXPECT_EQ(Sounds::effect(), "door3");
    moveTo(31, 2, 5);
    enter(2, "8136");
    EXPECT_EQ(message(), "密码正确。");
    EXPECT_FALSE(screen(at("m35.mm")).visible);
    EXPECT_EQ(screen(at("m35.pic2.mc")).alpha, 0);
    clickOn(at("m35.pic2"));
    EXPECT_FALSE(screen(at("m35.mm")).visible) << "a lowered screen has no pad";
    clickOn(at("m35.pic0"));
    EXPECT_TRUE(screen(at("m35.mm")).visible);
    moveTo(21, 2, 2);
    EXPECT_FALSE(screen(at("dm57")).visible);
}

TEST_F(DoorControl, AWrongCodeOrAnUnseenBasementKeepsScreenZeroUp) {
    moveTo(31, 2, 5);
    enter(0, "6428");
    EXPECT_EQ(message(), "密码错误。") << "room 74 never seen";
    // From here the room condition is met, so the next refusal is due to the last digit alone.
    gameMap()->room[74] = 1;
    enter(0, "6420");
    EXPECT_EQ(message(), "密码错误。");
    enter(0, "6428");
    EXPECT_EQ(message(), "密码正确。");
    EXPECT_EQ(gameDoors()->state(139), kOpen);
}

}  // namespace
}  // namespace veskora::testing
