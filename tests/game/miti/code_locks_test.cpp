#include <gtest/gtest.h>

#include <string>

#include "game/common/sounds.h"
#include "game/item/item.h"
#include "game/juqing/plot.h"
#include "game/miti/code_locks.h"
#include "game/miti/miti_fixture.h"
#include "game/world/door.h"

namespace veskora::testing {
namespace {

class CodeLocks : public PuzzleGame {
protected:
    // Turns wheel `prefix`k of `clip` on the view until the wheels read `code` (all from 0).
    void dial(const std::string& clip, const std::string& code) {
        for (size_t k = 0; k < code.size(); ++k)
            for (int n = 0; n < code[k] - '0'; ++n) clickOn(clip + ".t" + std::to_string(k));
    }
    static std::string at(const std::string& clip) { return std::string(ui::kViewLayer) + "." + clip; }
};

struct PiCase {
    int decimals;  // -1: the note was never soaked
    const char* typed;
    bool right;
};

class PiKeypad : public CodeLocks, public ::testing::WithParamInterface<PiCase> {};

TEST_P(PiKeypad, WantsExactlyThePointAndTheDecimalsTheNoteTold) {
    const PiCase c = GetParam();
    Miti& pad = *miti(18);
    if (c.decimals >= 0) pad.re = c.decimals;
    moveTo(26, 2, 3);
    for (const char* ch = c.typed; *ch; ++ch) clickOn(at("m18.b") + (*ch == '.' ? "10" : std::string(1, *ch)));
    EXPECT_EQ(text(at("m18.t")).text(), c.typed);
    clickOn(at("m18.btn"));
    EXPECT_EQ(message(), c.right ? "密码正确。" : "密码错误。");
    EXPECT_EQ(pad.zt, c.right ? 1 : 0);
    EXPECT_EQ(clip(at("m18")).currentFrame(), c.right ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Entries, PiKeypad,
                         ::testing::Values(PiCase{19, "3.1415926535897932384", true},
                                           PiCase{19, "3.141592653589793238", false},  // one decimal short
                                           PiCase{6, "3.141592", true},
                                           PiCase{6, "3.1415926", false},  // one decimal too many
                                           PiCase{-1, "3.141592", false}));

TEST_F(CodeLocks, ThePiEntryStopsAtItsRoomAndTheDeleteKeyStillWorks) {
    moveTo(26, 2, 3);
    for (int k = 0; k < 25; ++k) clickOn(at("m18.b1"));
    EXPECT_EQ(text(at("m18.t")).text(), std::string(_18_YuanZhouLv::kLongest, '1'));
    clickOn(at("m18.b11"));
    EXPECT_EQ(text(at("m18.t")).text().size(), _18_YuanZhouLv::kLongest - 1);
    moveTo(26, 2, 2);
    moveTo(26, 2, 3);
    EXPECT_EQ(text(at("m18.t")).text(), "") << "shown again, the entry starts afresh";
}

TEST_F(CodeLocks, TheThreeWheelsOpenOnlyOnceTheTileWasTaken) {
    Miti& lock = *miti(57);
    moveTo(36, 2, 3);
    dial(at("m37_p2"), "748");
    EXPECT_EQ(text(at("m37_p2.t0")).text(), "7");
    clickOn(at("m37_p2.m37"));
    EXPECT_EQ(message(), "密码错误。");
    EXPECT_EQ(Sounds::effect(), "lock");
    EXPECT_EQ(lock.zt, 0);

    item(14)->get = 1;
    clickOn(at("m37_p2.m37"));
    EXPECT_EQ(lock.zt, 1);
    EXPECT_EQ(Sounds::effect(), "on");
    EXPECT_EQ(clip(at("m37_p2")).currentFrame(), 2);
    clickOn(at("m37_p2.t0"));
    EXPECT_EQ(lock.re_arr, rt::Value(rt::Value::Array{7, 4, 8})) << "an open lock's wheels stay";
}

TEST_F(CodeLocks, TheDoorCodeWorksOnlyAfterTheStoryFoundIt) {
    Miti& lock = *miti(60);
    moveTo(56, 2, 2);
    clickOn(at("s_m60"));
    ASSERT_EQ(Main::zt, Input::CloseUp);
    dial(at("m60"), "0531");
    EXPECT_EQ(text(at("s_m60.t1")).text(), "5") << "the lock outside mirrors the wheels";
    clickOn(at("m60.ok"));
    EXPECT_EQ(message(), "密码错误。");
    EXPECT_EQ(gameDoors()->state(81), kLocked);

    plot(4)->done[1] = 1;
    clickOn(at("m60.ok"));
    EXPECT_EQ(message(), "门锁解除。");
    EXPECT_EQ(lock.zt, 1);
    EXPECT_EQ(gameDoors()->state(81), kOpen);
    EXPECT_EQ(gameDoors()->state(82), kOpen);
    EXPECT_EQ(Main::zt, Input::FreeNextFrame);
    frame();
    clickOn(at("s_m60"));
    EXPECT_EQ(message(), "门锁已解除。");
    EXPECT_EQ(Main::zt, Input::Free) << "an opened lock no longer opens its close-up";
}

}  // namespace
}  // namespace veskora::testing
