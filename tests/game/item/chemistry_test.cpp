/*
 * Tests how two beakers react when the held one is poured into the inspected one, and the texts
 * that describe the results. A liquid is a number with the two liquids it was made from, and a
 * mixture's number is their sum. The reachable mixtures are found by pouring known liquids
 * together until nothing new appears.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "game/item/chemistry.h"
#include "game/item/items.h"

namespace veskora {
namespace {

struct PourCase {
    const char* what;
    Liquid inspected, held;
    Pour result;
    Liquid after;
};

void PrintTo(const PourCase& c, std::ostream* os) { *os << c.what; }

class PourTest : public testing::TestWithParam<PourCase> {};

TEST_P(PourTest, TheHeldBeakerEndsEmpty) {
    // Taken as a copy because pour changes both liquids.
    PourCase c = GetParam();
    EXPECT_EQ(pour(c.inspected, c.held), c.result);
    EXPECT_EQ(c.inspected, c.after);
    EXPECT_EQ(c.held, Liquid{});
}

// A liquid that is a direct part of the other explodes and leaves the inspected one unchanged, as
// with 3 and the 5 of {2, 3}. Other explosions still store the sum: 14 + 7 = 21. Only direct parts
// count, so 9 of {2, 7} and 5 of {2, 3} mix to 14 despite the shared 2.
INSTANTIATE_TEST_SUITE_P(
    Beakers, PourTest,
    testing::Values(PourCase{"2 into 3", {3, {}}, {2, {}}, Pour::Mixed, {5, {3, 2}}},
                    PourCase{"3 into 3", {3, {}}, {3, {}}, Pour::Same, {3, {}}},
                    PourCase{"3 into a 5 of 2 and 3", {5, {2, 3}}, {3, {}}, Pour::Explosion, {5, {2, 3}}},
                    PourCase{"a 5 of 2 and 3 into 3", {3, {}}, {5, {2, 3}}, Pour::Explosion, {3, {}}},
                    PourCase{"5 into 9, both made with a 2", {9, {2, 7}}, {5, {2, 3}}, Pour::Mixed, {14, {9, 5}}},
                    PourCase{"7 into 14", {14, {9, 5}}, {7, {}}, Pour::Explosion, {21, {14, 7}}},
                    PourCase{"water into a reagent", {3, {}}, {21, {}}, Pour::Explosion, {24, {3, 21}}},
                    PourCase{"water into water", {21, {}}, {21, {}}, Pour::Same, {21, {}}}));

// Every mixture that pours can reach from the fills this game offers.
TEST(Chemistry, TheFillsOfThisGameReachElevenMixtures) {
    std::vector<Liquid> known = {{2, {}}, {3, {}}, {7, {}}, {21, {}}, {22, {}}};
    std::set<int> made;
    // Each pass pairs the liquids known at its start and the loop ends when a pass adds none. The
    // first pass makes 2 + 3 = 5, and a later one can use it for 5 + 7 = 12.
    for (size_t grown = 0; grown != known.size();) {
        grown = known.size();
        for (size_t a = 0; a < grown; ++a)
            for (size_t b = 0; b < grown; ++b) {
                // Copies are needed, since pour alters its arguments and push_back may move the
                // vector's elements.
                Liquid into = known[a], from = known[b];
                if (pour(into, from) != Pour::Mixed) continue;
                made.insert(into.zt);
                if (std::find(known.begin(), known.end(), into) == known.end()) known.push_back(into);
            }
    }
    EXPECT_EQ(made, (std::set<int>{5, 9, 10, 12, 14, 15, 16, 17, 18, 19, 20}));
}

// Numbers without a text, whether a gap such as 4 or an index outside the list such as -1, read as
// an empty string. Explosions can leave such a number: 3 + 21 = 24.
TEST(Chemistry, DescriptionsCoverTwentyStatesAndReadSafelyPastThem) {
    EXPECT_EQ(beakerStates().size(), 20u);
    EXPECT_EQ(textAt(beakerInfos(), 0), "一只空烧杯。");
    EXPECT_EQ(textAt(beakerInfos(), 5), "配制成功，得到5号试剂。");
    EXPECT_EQ(textAt(beakerInfos(), 22), "烧杯里盛有不知名液体。");
    EXPECT_EQ(textAt(beakerInfos(), 4), "");
    EXPECT_EQ(textAt(beakerInfos(), 24), "");  // after an explosion by the sum
    EXPECT_EQ(textAt(beakerInfos(), -1), "");
}

}  // namespace
}  // namespace veskora
