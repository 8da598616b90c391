/*
 * Opens locks by typed or dialled codes. Several of them want the right digits and also a sign
 * that the player found the clue, kept elsewhere: an item's state, a story flag or another
 * puzzle's array. Their tests enter the right code without the clue, expect a refusal, then write
 * the clue and try again. A puzzle's zt holds the lock's progress, and doors, frames, sounds and
 * messages are read as what follows from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "game/common/sounds.h"
#include "game/item/item.h"
#include "game/juqing/line.h"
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
        // A digit is dialled as that many clicks: 748 takes 7, 4 and 8. Wheels not at 0 would end
        // up past the wanted digit.
        for (size_t k = 0; k < code.size(); ++k)
            for (int n = 0; n < code[k] - '0'; ++n) clickOn(clip + ".t" + std::to_string(k));
    }
    void dialWheels(const std::string& code) {
        for (size_t k = 0; k < code.size(); ++k)
            for (int n = 0; n < code[k] - '0'; ++n) clickOn(at("m0.b") + std::to_string(k));
    }
    static std::string at(const std::string& clip) { return std::string(ui::kViewLayer) + "." + clip; }
};

struct PiCase {
    int decimals;  // -1: the note was never soaked
    const char* typed;
    bool right;
};

// These strings become test names, which GoogleTest limits to letters, digits and underscores and
// wants unique, so the entry's length is given and not its text with the point.
void PrintTo(const PiCase& c, std::ostream* os) { *os << (c.decimals < 0 ? "unset" : "decimals" + std::to_string(c.decimals)) << "_" << std::string(c.typed).size() << "typed"; }

class PiKeypad : public CodeLocks, public ::testing::WithParamInterface<PiCase> {};

TEST_P(PiKeypad, WantsExactlyThePointAndTheDecimalsTheNoteTold) {
    const PiCase c = GetParam();
    Miti& pad = *miti(18);
    // With -1 the pad keeps the count it was created with, for which a correct six-decimal entry
    // is refused.
    if (c.decimals >= 0) pad.re = c.decimals;
    moveTo(26, 2, 3);
    for (const char* ch = c.typed; *ch; ++ch) clickOn(at("m18.b") + (*ch == '.' ? "10" : std::string(1, *ch)));
    EXPECT_EQ(text(at("m18.t")).text(), c.typed);
    clickOn(at("m18.btn"));
    EXPECT_EQ(message(), c.right ? "密码正确。" : "密码错误。");
    EXPECT_EQ(pad.zt, c.right ? 1 : 0);
    EXPECT_EQ(clip(at("m18")).currentFrame(), c.right ? 2 : 1);
}

// The digits are cut off, not rounded: pi goes on 3.14159265, so six decimals end in 2 and not 3.
// A right entry is two characters longer than the count, such as 21 for 19 decimals.
INSTANTIATE_TEST_SUITE_P(Entries, PiKeypad,
                         ::testing::Values(PiCase{19, "3.1415926535897932384", true},
                                           PiCase{19, "3.141592653589793238", false},  // one decimal short
                                           PiCase{6, "3.141592", true},
                                           PiCase{6, "3.1415926", false},  // one decimal too many
                                           PiCase{-1, "3.141592", false}),
                         ::testing::PrintToStringParamName());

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

    // The wheels still read 748, so the item alone turns the refusal into an opening.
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

    // The code was right before; the story flag is the one thing that changes.
    plot(4)->done[1] = 1;
    clickOn(at("m60.ok"));
    EXPECT_EQ(message(), "门锁解除。");
    EXPECT_EQ(lock.zt, 1);
    EXPECT_EQ(gameDoors()->state(81), kOpen);
    EXPECT_EQ(gameDoors()->state(82), kOpen);
    EXPECT_EQ(Main::zt, Input::FreeNextFrame);
    // The opened lock frees the input with the next frame, so a frame has to pass before the room
    // takes the click below.
    frame();
    clickOn(at("s_m60"));
    EXPECT_EQ(message(), "门锁已解除。");
    EXPECT_EQ(Main::zt, Input::Free) << "an opened lock no longer opens its close-up";
}

// The wall's clue: row k of five digits 0 to 3, with the digit at `marked`[k] enlarged.
void giveTheWallAClue(Miti& wall) {
    rt::Value digits = rt::Value::array();
    for (int k = 0; k < 25; ++k) digits.push(k % 4);
    wall.re_arr[0] = digits;
    // One index from each row of five; 21 lies in the last row, 20 to 24, and 21 % 4 gives its
    // digit 1.
    wall.re_arr[1] = rt::Value::Array{0, 6, 12, 18, 21};  // the code reads 0, 2, 0, 2, 1
}

TEST_F(CodeLocks, TheFiveWheelsAreAlwaysWrongBeforeTheWallShowedItsClue) {
    Miti& lock = *miti(0);
    moveTo(29, 2, 1);
    clickOn(at("s_m0"));
    ASSERT_EQ(Main::zt, Input::CloseUp);
    // 02021 is the code that opens the lock in the next test, refused here because the wall has no
    // clue yet.
    for (const char* code : {"00000", "02021"}) {
        // The wheels are set back because dialWheels clicks on from where they stand.
        lock.re_arr[0] = rt::Value::Array{0, 0, 0, 0, 0};
        dialWheels(code);
        clickOn(at("m0.ok"));
        EXPECT_EQ(message(), "密码错误。") << code;
    }
    EXPECT_EQ(lock.zt, 0);
}

TEST_F(CodeLocks, TheFiveWheelsReadTheMarkedDigitsAndLightAries) {
    Miti& lock = *miti(0);
    giveTheWallAClue(*miti(7));
    moveTo(29, 2, 1);
    clickOn(at("s_m0"));
    dialWheels("02021");
    EXPECT_EQ(text(at("m0.b3")).text(), "2");
    clickOn(at("m0.ok"));
    EXPECT_EQ(message(), "密码正确。");
    EXPECT_EQ(lock.zt, 1);
    EXPECT_EQ(gameDoors()->letter[1].active, 1);
    EXPECT_EQ(clip(at("m0.pic")).currentFrame(), 2);
    clickOn(at("m0.b0"));
    EXPECT_EQ(message(), "已解开。");
    moveTo(29, 2, 1);
    ASSERT_TRUE(Main::MC->find(at("s_m0.b3"))) << "the lock seen from the room shows its wheels";
    EXPECT_EQ(text(at("s_m0.b3")).text(), "2");
}

TEST_F(CodeLocks, WhileAquariusIsLitTheWheelsIgnoreClicksAndKeepTheirDigits) {
    Miti& lock = *miti(0);
    moveTo(29, 2, 1);
    clickOn(at("s_m0"));
    clickOn(at("m0.b2"));
    // The test enters the same view again after each change of the letter, and checks the lock's
    // frame then.
    gameDoors()->letter[11].active = 1;
    moveTo(29, 2, 1);
    EXPECT_EQ(clip(at("m0")).currentFrame(), 1);
    EXPECT_EQ(lock.re.asInt(), 0);
    clickOn(at("s_m0"));
    clickAt(300, 150);  // inside the shut close-up
    EXPECT_EQ(lock.re_arr[0], rt::Value(rt::Value::Array{0, 0, 1, 0, 0}));
    gameDoors()->letter[11].active = 0;
    moveTo(29, 2, 1);
    EXPECT_EQ(clip(at("m0")).currentFrame(), 2);
    EXPECT_EQ(text(at("m0.b2")).text(), "1");
}

// The keys pressed before the confirm key, and the zt they should leave: 1 or 2 for the pattern
// that matched, 0 for none.
struct PadCase {
    std::vector<int> keys;
    double zt;
};

void PrintTo(const PadCase& c, std::ostream* os) {
    *os << "keys";
    for (int k : c.keys) *os << k;
}

class NineKeys : public CodeLocks, public ::testing::WithParamInterface<PadCase> {};

TEST_P(NineKeys, RecordWhichPatternWasEntered) {
    moveTo(54, 3, 2);
    for (int k : GetParam().keys) clickOn(at("m3.b") + std::to_string(k));
    clickOn(at("m3.b10"));
    EXPECT_EQ(miti(3)->zt, GetParam().zt);
    EXPECT_EQ(message(), GetParam().zt != 0 ? "已解开。" : "");
}

// Key 2 is pressed twice in the second case and must stay marked, while a key too many, as 5 in
// the last, spoils the pattern.
INSTANTIATE_TEST_SUITE_P(Patterns, NineKeys,
                         ::testing::Values(PadCase{{1, 3, 7, 9}, 1}, PadCase{{8, 2, 4, 6, 5, 2}, 2},
                                           PadCase{{1, 3, 7}, 0},
                                           PadCase{{1, 3, 7, 9, 5}, 0}),  // a mark is never taken back
                         ::testing::PrintToStringParamName());

TEST_F(CodeLocks, TheLockOnPictureFiveWaitsForTheStoryThenTakesThePiece) {
    Miti& lock = *miti(48);
    // Line::arr belongs to no lock object, so it is saved here and put back at the end for tests
    // that run after this one.
    const std::vector<int> line = Line::arr;
    moveTo(21, 2, 5);
    dial(at("m37_p5"), "573");
    clickOn(at("m37_p5.m37"));
    EXPECT_EQ(message(), "密码错误。");
    EXPECT_EQ(Sounds::effect(), "lock");
    Wpl::now_item = 28;
    clickOn(at("m37_p5.mc"));
    EXPECT_EQ(lock.zt, 0) << "a shut lock takes no piece";

    plot(3)->done[4] = 1;
    Wpl::now_item = -1;
    clickOn(at("m37_p5.m37"));
    EXPECT_EQ(lock.zt, 1);
    // A known list, so that the 80 the piece appends can be checked exactly.
    Line::arr = {1, 10};
    Wpl::now_item = 28;
    clickOn(at("m37_p5.mc"));
    EXPECT_EQ(lock.zt, 2);
    EXPECT_EQ(Line::arr, (std::vector<int>{1, 10, 80}));
    EXPECT_EQ(clip(at("m37_p5")).currentFrame(), 3);
    Line::arr = line;
}

class BlockLock : public CodeLocks {
protected:
    // The close-up is opened here because the sockets and wheels clicked by the tests are in it.
    void SetUp() override {
        CodeLocks::SetUp();
        moveTo(23, 2, 2);
        clickOn(at("s_m50"));
        ASSERT_EQ(Main::zt, Input::CloseUp);
    }
    // Block `id`, taken and held, clicked onto socket `k`.
    void putBlock(int id, int k) {
        item(id)->gt();
        Wpl::now_item = id;
        clickOn(at("m50.ge") + std::to_string(k));
    }
    void dialFive(const std::string& code) {
        for (size_t k = 0; k < code.size(); ++k)
            for (int n = 0; n < code[k] - '0'; ++n) clickOn(at("m50.t") + std::to_string(k));
    }
};

TEST_F(BlockLock, OpensWithTwoSingleBlocksTheCodeAndTheSoakedPlate) {
    // zt counts the filled sockets, 0 to 2, and becomes 3 when the lock is solved.
    Miti& lock = *miti(50);
    putBlock(44, 0);
    putBlock(45, 1);
    EXPECT_EQ(lock.zt, 2);
    EXPECT_EQ(Wpl::now_item, -1) << "a single block leaves the bar at once";
    EXPECT_EQ(clip(at("m50.ge1")).currentFrame(), 2);
    EXPECT_EQ(clip(at("m50.ge1.mc")).currentFrame(), 2);
    dialFive("39175");
    clickOn(at("m50.ok"));
    EXPECT_EQ(message(), "密码错误。") << "the plate was never soaked";
    // State 2 is what the plate gets from hot water at the stove; the digits stay as dialled.
    item(68)->zt = 2;
    clickOn(at("m50.ok"));
    EXPECT_EQ(message(), "门锁解除。");
    EXPECT_EQ(lock.zt, 3);
    EXPECT_EQ(gameDoors()->state(65), kOpen);
    EXPECT_EQ(gameDoors()->state(66), kOpen);
    EXPECT_EQ(Main::zt, Input::Free);

    clickOn(at("s_m50"));
    // This lock's close-up opens again after solving, unlike that of puzzle 60, so a block can be
    // fetched back.
    clickOn(at("m50.ge0"));
    EXPECT_EQ(lock.zt, 2) << "its block given back, from the solved state";
    EXPECT_EQ(lock.re_arr[0], rt::Value(rt::Value::Array{0, 45}));
    EXPECT_EQ(gameDoors()->state(65), kOpen) << "the doors stay open";
}

TEST_F(BlockLock, AnAssemblyIsRefusedAndABlockOnAFilledSocketSwaps) {
    Miti& lock = *miti(50);
    item(46)->zt = 2;  // two blocks joined
    putBlock(46, 0);
    EXPECT_EQ(lock.zt, 0);
    EXPECT_EQ(Main::zt, Input::CloseUp);
    putBlock(44, 0);
    // The count stays at 1, since the socket gives up block 44 as it takes 47.
    putBlock(47, 0);
    EXPECT_EQ(lock.zt, 1);
    EXPECT_EQ(lock.re_arr[0][0].asInt(), 47);
    EXPECT_EQ(item(44)->get, 1);
    EXPECT_NE(std::find(Wpl::get.begin(), Wpl::get.end(), 44), Wpl::get.end()) << "back in the bar";
}

}  // namespace
}  // namespace veskora::testing
