#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "game/item/items.h"
#include "game/world/room_table.h"

namespace veskora {
namespace {

TEST(ItemRows, SeventySixRowsWhoseClassNamesCarryTheirIds) {
    ASSERT_EQ(itemRows().size(), 76u);
    const std::regex form(R"(Item(\d+)|_(\d+)_[A-Za-z]+)");
    for (const ItemRow& row : itemRows()) {
        std::cmatch m;
        ASSERT_TRUE(std::regex_match(row.className, m, form)) << row.className;
        EXPECT_EQ(std::stoi(m[1].matched ? m[1].str() : m[2].str()), row.id);
        EXPECT_EQ(itemRow(row.id), &row);
    }
    EXPECT_EQ(itemRow(76), nullptr);
    EXPECT_EQ(itemRow(-1), nullptr);
}

TEST(ItemRows, Families) {
    const std::map<std::string, std::set<int>> families = {
        {"小钥匙", {33, 34, 35, 36, 37, 38, 39}}, {"钱币", {71, 72, 73}},
        {"组合方块", {44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55}},
        {"手柄", {22, 23}}, {"眼球", {26, 27, 69}}, {"烧杯", {17, 18, 21}}, {"手轮", {56, 75}},
        {"云彩", {11, 12, 13, 14, 15, 16}},
    };
    std::map<std::string, std::set<int>> found;
    for (const ItemRow& row : itemRows())
        if (*row.link) found[row.link].insert(row.id);
    EXPECT_EQ(found, families);
}

TEST(ItemRows, UsesAndPickUpRules) {
    const std::map<int, int> uses = {{7, 4},  {8, 7},  {25, 5}, {33, 3}, {34, 2}, {35, 2}, {36, 2}, {37, 3},
                                     {38, 2}, {42, 3}, {58, 2}, {60, 3}, {61, 4}, {62, 2}, {63, 2}, {70, 2}};
    for (const ItemRow& row : itemRows()) {
        auto it = uses.find(row.id);
        EXPECT_EQ(row.chance, it == uses.end() ? 1 : it->second) << row.id;
        EXPECT_EQ(row.getNeedOther, row.id == 2 ? 0 : row.id == 63 ? kNeverByHand : -1) << row.id;
    }
}

TEST(ItemRows, RecipesAllOfLevelOne) {
    std::map<int, int> results;
    for (const ItemRow& row : itemRows()) {
        if (!row.zuhe) continue;
        EXPECT_EQ(row.zuhe->level, 1) << row.id;
        results[row.id] = row.zuhe->result;
    }
    std::map<int, int> expected = {{1, 3}, {2, 3}, {22, 22}, {23, 23}, {26, 26}, {27, 27}};
    for (int b = 44; b <= 55; ++b) expected[b] = b;
    EXPECT_EQ(results, expected);
    EXPECT_EQ(itemRow(48)->zuheInfo[2], "组合成功。");
}

// Every state an item takes has a description; names may have gaps, which reads answer safely.
TEST(ItemRows, EveryStateIsDescribed) {
    for (const ItemRow& row : itemRows()) {
        ASSERT_FALSE(row.states.empty()) << row.id;
        for (int s : row.states) {
            ASSERT_LT(size_t(s), row.info.size()) << row.id;
            EXPECT_FALSE(row.info[size_t(s)].empty()) << row.id << " state " << s;
        }
    }
    EXPECT_EQ(itemRow(17)->name, (std::vector<std::string>{"烧杯"}));
    EXPECT_EQ(itemRow(69)->name[2], "小眼球");
    EXPECT_EQ(itemRow(26)->states.front(), 2);  // whole in the main game
}

TEST(ItemRows, NamesReadSafelyAcrossGaps) {
    EXPECT_EQ(nameAt(itemRow(17)->name, 14), "烧杯");     // a beaker names state 0 only
    EXPECT_EQ(nameAt(itemRow(69)->name, 2), "小眼球");    // the eye names state 2 only
    EXPECT_EQ(nameAt(itemRow(24)->name, 3), "密码箱");    // the open box has no name of its own
    EXPECT_EQ(nameAt(itemRow(26)->name, 2), "大眼球");
    EXPECT_EQ(nameAt({}, 1), "");
    EXPECT_EQ(textAt(itemRow(24)->info, 2), "");
    EXPECT_EQ(textAt(itemRow(24)->info, -3), "");
}

TEST(ItemRows, PlacementsNameRoomsAndSpotsThatExist) {
    for (const ItemRow& row : itemRows()) {
        const rt::Value& p = row.p;
        if (p.size() == 0) continue;
        if (p[0].isNumber()) {
            EXPECT_NE(roomInfo(p[0].asInt()), nullptr) << row.id;
            EXPECT_EQ(p.size(), 2u) << row.id;
        } else {
            EXPECT_TRUE(p[0].isText()) << row.id;
            if (p.size() > 1) {
                EXPECT_TRUE(p[p.size() - 1].isNumber()) << row.id;
            }
        }
    }
    for (int id : {22, 23, 24}) EXPECT_EQ(itemRow(id)->p, rt::Value(rt::Value::Array{kCabinetMarker})) << id;
}

}  // namespace
}  // namespace veskora
