/*
 * Checks the rule that decides which lit signs set off the trap, and the draw that picks the trap
 * signs. The rule runs on a table of lit sets against one fixed pair, so its cases don't depend on
 * chance. The draw receives its random source as a function, which lets the test feed it
 * constants.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/miti/zodiac_panel.h"
#include "game/world/door.h"

namespace veskora {
namespace {

// The trap pair of these cases: signs 5 and 8.
const rt::Value kTrap = rt::Value::Array{5, 8};

struct TrapCase {
    std::vector<int> lit;
    bool boom;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TrapCase. The signs 13 and 4 print as "lit 13 4".
void PrintTo(const TrapCase& c, std::ostream* os) {
    *os << "lit";
    if (c.lit.empty()) *os << " none";
    for (int k : c.lit) *os << " " << k;
}

class TrapRule : public ::testing::TestWithParam<TrapCase> {};

TEST_P(TrapRule, TellsTheDeadlyCombination) {
    // A new Door for every case keeps the signs lit by one case out of the next.
    Door door;
    for (int k : GetParam().lit) door.letter[size_t(k)].active = 1;
    EXPECT_EQ(trapCombination(door.letter, kTrap), GetParam().boom);
}

// {7, 9} and {7, 4, 9} differ only in sign 4, so they show that lighting 4 disarms that
// combination.
INSTANTIATE_TEST_SUITE_P(Signs, TrapRule,
                         ::testing::Values(TrapCase{{13, 7, 4}, false},      // the safe road
                                           TrapCase{{13, 7, 4, 1}, true},    // any of 1, 2, 12 or a trap sign
                                           TrapCase{{13, 7, 4, 2}, true},
                                           TrapCase{{13, 7, 4, 12}, true},
                                           TrapCase{{13, 7, 4, 5}, true},
                                           TrapCase{{13, 7, 4, 8}, true},
                                           TrapCase{{13, 7, 4, 3, 10}, false},  // the other members are safe
                                           TrapCase{{13, 4}, true},             // 13 without 7
                                           TrapCase{{7, 9}, true},              // 4 unlit, 7 and 9 lit
                                           TrapCase{{7, 4, 9}, false},
                                           TrapCase{{}, false}));

TEST(TrapPairs, EachPairGivesOneMemberToTheTrapAndTheOtherToTheRest) {
    for (double draw : {0.2, 0.7}) {
        const rt::Value pairs = drawTrapPairs([draw] { return draw; });
        ASSERT_EQ(pairs.size(), 2u);
        for (size_t i = 0; i < kZodiacPairs.size(); ++i) {
            // Index i of both rows belongs to kZodiacPairs[i]: row 0 has the member left to the
            // rest, row 1 the trap's.
            const int rest = pairs[0][i].asInt(), trap = pairs[1][i].asInt();
            EXPECT_NE(rest, trap);
            EXPECT_TRUE((rest == kZodiacPairs[i][0] && trap == kZodiacPairs[i][1]) ||
                        (rest == kZodiacPairs[i][1] && trap == kZodiacPairs[i][0]));
        }
    }
    EXPECT_NE(drawTrapPairs([] { return 0.2; })[1][0].asInt(), drawTrapPairs([] { return 0.7; })[1][0].asInt());
}

}  // namespace
}  // namespace veskora
