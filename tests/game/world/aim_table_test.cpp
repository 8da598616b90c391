/*
 * Checks how an objective row is chosen from a story event, a passage and the nodes on the
 * player's path, and the table those rows index. The parameterised cases call the rule function
 * directly; the plain tests compare the stored rows and the full set of rows the rules can yield.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/world/aim_table.h"

namespace veskora {
namespace {

struct AimCase {
    int plot, passage;
    std::vector<int> path;
    int row;  // -1: the objective stays
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of AimCase; failures
// then show the case in words.
void PrintTo(const AimCase& c, std::ostream* os) {
    *os << "event " << c.plot << " passage " << c.passage << " path";
    if (c.path.empty()) *os << " none";
    for (int node : c.path) *os << " " << node;
}

class AimRuleTest : public ::testing::TestWithParam<AimCase> {};

TEST_P(AimRuleTest, ChoosesTheRow) {
    const AimCase& c = GetParam();
    auto onPath = [&](int node) { return std::find(c.path.begin(), c.path.end(), node) != c.path.end(); };
    EXPECT_EQ(aimRule(c.plot, c.passage, onPath), c.row);
}

// The path can reverse an answer: event 3 with node 4 keeps the objective at passage 2 and gives
// 25 at passage 5, while node 3 gives 13 and then keeps it. In event 13, node 13 wins over node
// 50.
INSTANTIATE_TEST_SUITE_P(Rules, AimRuleTest,
                         ::testing::Values(AimCase{18, 1, {}, 10}, AimCase{18, 3, {}, 18}, AimCase{18, 5, {}, 35},
                                           AimCase{18, 2, {}, 10}, AimCase{3, 2, {4}, -1}, AimCase{3, 5, {4}, 25},
                                           AimCase{3, 2, {3}, 13}, AimCase{3, 5, {3}, -1}, AimCase{10, 4, {1}, 4},
                                           AimCase{10, 1, {2}, 4}, AimCase{10, 1, {3}, 12},
                                           AimCase{13, 1, {13, 50}, 6}, AimCase{13, 1, {50}, 28},
                                           AimCase{13, 1, {}, -1}, AimCase{16, 2, {}, 9}, AimCase{16, 2, {52}, -1},
                                           AimCase{37, 3, {100}, 3}, AimCase{25, 7, {}, 1}, AimCase{22, 2, {}, 36},
                                           AimCase{5, 1, {}, -1}));

TEST(AimTable, RowsAsTheGameStoresThem) {
    const auto& rows = aimTable();
    ASSERT_EQ(rows.size(), 37u);
    EXPECT_EQ(std::string(rows[0].title), "探索房间");
    EXPECT_EQ(rows[3].room, 82);
    EXPECT_EQ(rows[3].floor, 1);
    EXPECT_EQ(rows[18].floors, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(rows[36].room, 77);
    EXPECT_EQ(rows[36].floor, -2);
    // A row points to one room or to a list of floors, not to both.
    for (const AimRow& row : rows) EXPECT_FALSE(row.room && !row.floors.empty()) << row.title;
}

TEST(AimTable, TheRulesChooseExactlyTheseRows) {
    std::set<int> chosen;
    for (const AimRule& rule : aimRules()) chosen.insert(rule.row);
    // Ten of the 37 rows, such as 17 and 19, are reached by no rule.
    std::set<int> expected = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 21, 22, 23, 24, 25, 28, 29, 35, 36};
    EXPECT_EQ(chosen, expected);
}

}  // namespace
}  // namespace veskora
