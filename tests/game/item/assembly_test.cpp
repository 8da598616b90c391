/*
 * Tests the rules for joining blocks into a three-slot assembly, without a running game. A block's
 * number fixes its slot, four numbers to a slot: 44 to 47, 48 to 51 and 52 to 55. canJoin decides,
 * absorb merges, and slotsValue and slotsOf carry the slots to and from saved values.
 */
#include <gtest/gtest.h>

#include "game/item/assembly.h"

namespace veskora {
namespace {

constexpr int _ = kNoBlock;

struct JoinCase {
    const char* what;
    Slots inspected;
    int count;
    Slots held;
    bool joins;
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const JoinCase& c, std::ostream* os) { *os << c.what; }

class JoinTest : public testing::TestWithParam<JoinCase> {};

TEST_P(JoinTest, Joins) {
    const JoinCase& c = GetParam();
    EXPECT_EQ(canJoin(c.inspected, c.count, c.held), c.joins) << c.what;
}

// A join needs the two sides to fill different slots and to touch: 44 and 52 leave slot 1 empty
// between them, and 48 meets 49 in the same slot.
INSTANTIATE_TEST_SUITE_P(
    Blocks, JoinTest,
    testing::Values(JoinCase{"48 takes 44", {_, 48, _}, 1, {44, _, _}, true},
                    JoinCase{"44 takes 48", {44, _, _}, 1, {_, 48, _}, true},
                    JoinCase{"44 and 52 are no neighbours", {44, _, _}, 1, {_, _, 52}, false},
                    JoinCase{"44 and 45 share a slot", {44, _, _}, 1, {45, _, _}, false},
                    JoinCase{"a pair takes its missing end", {44, 48, _}, 2, {_, _, 52}, true},
                    JoinCase{"a pair of the ends' neighbours", {_, 49, 53}, 2, {46, _, _}, true},
                    JoinCase{"a full assembly has no room", {44, 48, 52}, 3, {_, _, 53}, false},
                    JoinCase{"an end takes a held pair", {44, _, _}, 1, {_, 49, 53}, true},
                    JoinCase{"a held pair overlapping", {_, 48, _}, 1, {44, 49, _}, false}));

TEST(Assembly, AbsorbCountsTheBlocksThatCameIn) {
    Slots s = {44, _, _};
    EXPECT_EQ(absorb(s, {_, 49, 53}), 2);
    EXPECT_EQ(s, (Slots{44, 49, 53}));
}

// Empty slots are saved as absent values, keeping the size at 3 and the blocks at their positions.
TEST(Assembly, SlotsReadAndWriteThroughSavedValues) {
    rt::Value saved = slotsValue({_, 48, _});
    EXPECT_TRUE(saved[0].isAbsent()) << "as a saved game reads an empty slot back";
    EXPECT_EQ(saved.size(), 3u);
    EXPECT_EQ(slotsOf(saved), (Slots{_, 48, _}));
    EXPECT_EQ(slotsOf(rt::Value::array()), (Slots{_, _, _}));  // an item without slots
}

// By the numbers, 51 gives (51 - 44) / 4 = 1, and picture 12 is 55 - 43. Numbers outside the
// blocks give slot -1.
TEST(Assembly, SlotsAndPicturesOfTheTwelveBlocks) {
    EXPECT_EQ(blockSlot(44), 0);
    EXPECT_EQ(blockSlot(51), 1);
    EXPECT_EQ(blockSlot(52), 2);
    EXPECT_EQ(blockSlot(43), -1);
    EXPECT_EQ(blockPicture(55), 12);
}

}  // namespace
}  // namespace veskora
