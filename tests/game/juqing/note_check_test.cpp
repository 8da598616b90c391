/*
 * Runs checkScript, which takes an event number, a slot count and a script and returns the faults
 * as texts, an empty list meaning a sound script. A script of correct entries must give none, each
 * row of the table gives one passage with exactly one fault, and the last test covers faults of
 * passages and jumps. Messages are compared whole, so a new wording in the checker has to be
 * repeated here.
 */
#include <gtest/gtest.h>

#include "game/juqing/note_check.h"
#include "game/juqing/test_passages.h"

namespace veskora {
namespace {

using namespace note;

TEST(NoteCheck, AScriptUsingEveryKindOfEntryIsSound) {
    EXPECT_EQ(checkScript(5, 3, testing::allKindsScript()), std::vector<std::string>{});
}

// A passage with a single thing wrong and the message it must give. Entries count from 1, so the
// second one is reported as entry 2.
struct Malformed {
    const char* what;
    Passage passage;
    const char* fault;  // the message after "event 9, passage 1, entry N: "
    int entry;
    // A jump without a rule is a fault of its own, so rows that hold a jump for another reason set
    // this to stay at one fault.
    bool branchRule = false;  // the passage's jump has a rule
};

void PrintTo(const Malformed& c, std::ostream* os) { *os << c.what; }

class NoteCheckRejects : public ::testing::TestWithParam<Malformed> {};

TEST_P(NoteCheckRejects, EachFaultNamingEventPassageAndEntry) {
    const Malformed& m = GetParam();
    Script s;
    s.passages = {m.passage};
    if (m.branchRule) s.jumps = {{1, {1}}};
    const auto faults = checkScript(9, 2, s);
    // Stops here on a wrong count, because the next check reads faults[0]; a second message for
    // the same mistake fails as well.
    ASSERT_EQ(faults.size(), 1u) << m.what << ": " << ::testing::PrintToString(faults);
    EXPECT_EQ(faults[0], "event 9, passage 1, entry " + std::to_string(m.entry) + ": " + m.fault) << m.what;
}

// The fault is put on the entry that breaks the rule: sayOn does not end the step, so the say
// behind it is blamed as entry 2. A select with no jump after it is blamed itself, as entry 1.
INSTANTIATE_TEST_SUITE_P(
    Kinds, NoteCheckRejects,
    ::testing::Values(
        Malformed{"unknown command", {cmd("mvoe", "", "", 3)}, "unknown command \"mvoe\"", 1},
        Malformed{"field count", {say(1, "a"), cmd("move", "", 3)}, "move with 2 fields", 2},
        Malformed{"unlock with sides", {cmd("unlock", 1, 2)}, "unlock with 2 fields", 1},
        Malformed{"pre-commands reversed", {cmd("bgm", "m_bgm"), cmd("知道名字", 2), "N"},
                  "pre-command \"知道名字\" out of its order", 2},
        Malformed{"music and sound in one step", {cmd("bgm", "clear"), cmd("sound", "on"), say(1, "a")},
                  "pre-command \"sound\" out of its order", 2},
        Malformed{"two lines in one step", {sayOn(1, "a"), say(2, "b")}, "two dialogue lines in one step", 2},
        Malformed{"pre-command before a jump", {cmd("select", "a", "b", "", ""), "jump", cmd("bgm", "clear"), "jump"},
                  "a jump after a pre-command: the step would show it as a narration", 4, true},
        Malformed{"select without jump", {cmd("select", "a", "b", "", ""), say(1, "a")}, "a select not followed by a jump",
                  1},
        Malformed{"select without options", {cmd("select", "", "", "", ""), "jump"}, "a select without options", 1, true},
        Malformed{"four layout slots", {layout({{1}, {2}, {3}, {4}})}, "a layout of 4 slots", 1},
        Malformed{"empty first slot", {layout({{}, {2}})}, "a layout whose first slot is empty", 1},
        Malformed{"unknown expression", {layout({{1, "笑"}})}, "expression \"笑\" unknown", 1},
        Malformed{"seven windows", {cmd("window", 1, 2, 3, 4, 5, 6, 7)}, "window with 7 fields", 1},
        Malformed{"speaker out of range", {say(13, "a")}, "character 13 out of range", 1},
        Malformed{"joiner out of range", {cmd("addMan", 4, -1)}, "character -1 out of range", 1},
        Malformed{"item out of range", {76}, "item 76 out of range", 1},
        Malformed{"item taken out of range", {cmd("subItem", 80)}, "item 80 out of range", 1},
        Malformed{"unknown door", {cmd("crossTheDoor", 0)}, "door 0 unknown", 1},
        Malformed{"unknown room", {cmd("move", "1", 105, 1)}, "room 105 unknown", 1},
        Malformed{"room on another floor", {cmd("move", "2", 13, 1)}, "room 13 is not on floor \"2\"", 1},
        Malformed{"view out of range", {cmd("move", "", 13, 9)}, "view 9 out of range", 1},
        Malformed{"floor out of range", {cmd("move", 5, "", "")}, "floor 5 out of range", 1},
        Malformed{"unknown movie", {cmd("movie", "Nope")}, "movie \"Nope\" unknown", 1},
        Malformed{"unknown picture", {cmd("pic", "没有的画")}, "picture \"没有的画\" unknown", 1},
        Malformed{"picture mode", {cmd("pic", "黑屏", 3)}, "picture mode 3 is neither 1 nor 2", 1},
        Malformed{"tips state", {cmd("tips", 15)}, "tips state 15 out of range", 1},
        Malformed{"jump without a rule", {say(1, "a"), "jump"}, "a jump in a passage without a branch rule", 2}));

// Three passages are too many for 2 slots, and passage 4 is not among them. Passage 1 may jump to
// 2, so only its second target is a fault; passage 2 has a rule but holds nothing except a
// narration.
TEST(NoteCheck, PassagesAndJumpsStayInsideTheirEvent) {
    Script s;
    s.passages = {{cmd("select", "a", "b", "", ""), kJump}, {"N"}, {"N"}};
    s.jumps = {{1, {2, 4}}, {2, {1}}};
    EXPECT_EQ(checkScript(12, 2, s),
              (std::vector<std::string>{"event 12: 3 passages for 2 slots",
                                        "event 12, passage 1: a jump to passage 4, which the event does not have",
                                        "event 12, passage 2: a branch rule for a passage without a jump"}));
}

}  // namespace
}  // namespace veskora
