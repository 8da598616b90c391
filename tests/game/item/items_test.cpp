/*
 * Checks the fixed item table against literal expectations, then builds the full catalogue under
 * many seeds and compares the games with each other. The first group of tests reads rows only,
 * while the second runs createItems and looks at the items made from them. Several checks list
 * just the exceptions and hold the remaining rows to a default, so a changed row needs its change
 * here too.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "game/item/item.h"
#include "game/item/items.h"
#include "runtime/runtime.h"
#include "game/world/room_table.h"

namespace veskora {
namespace {

TEST(ItemRows, SeventySixRowsWhoseClassNamesCarryTheirIds) {
    ASSERT_EQ(itemRows().size(), 76u);
    // The id lands in group 1 for a plain name such as Item12 and in group 2 for one such as
    // _24_Box, so the loop parses whichever group matched.
    const std::regex form(R"(Item(\d+)|_(\d+)_[A-Za-z]+)");
    for (const ItemRow& row : itemRows()) {
        std::cmatch m;
        ASSERT_TRUE(std::regex_match(row.className, m, form)) << row.className;
        EXPECT_EQ(std::stoi(m[1].matched ? m[1].str() : m[2].str()), row.id);
        // Comparing addresses demands the table's own row, not an equal copy.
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
    // An empty link means the row belongs to no family. Since the whole maps are compared, an
    // extra family or member fails just as a missing one does.
    for (const ItemRow& row : itemRows())
        if (*row.link) found[row.link].insert(row.id);
    EXPECT_EQ(found, families);
}

TEST(ItemRows, UsesAndPickUpRules) {
    const std::map<int, int> uses = {{7, 4},  {8, 7},  {25, 5}, {33, 3}, {34, 2}, {35, 2}, {36, 2}, {37, 3},
                                     {38, 2}, {42, 3}, {58, 2}, {60, 3}, {61, 4}, {62, 2}, {63, 2}, {70, 2}};
    // A row without an entry in the map must have exactly one use. For the hand rule, -1 asks for
    // no item, 0 asks for item 0, and item 63 refuses the hand altogether.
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
    // Each block names itself as its result, so 48 gives 48, as 22, 23, 26 and 27 do. Only 1 and 2
    // turn into a different item, 3.
    for (int b = 44; b <= 55; ++b) expected[b] = b;
    EXPECT_EQ(results, expected);
    EXPECT_EQ(itemRow(48)->zuheInfo[2], "组合成功。");
}

// Every state an item takes has a description; names may have gaps, which reads answer safely.
TEST(ItemRows, EveryStateIsDescribed) {
    for (const ItemRow& row : itemRows()) {
        ASSERT_FALSE(row.states.empty()) << row.id;
        for (int s : row.states) {
            // This has to stop the test, because the next line indexes info with the same state. A
            // negative state becomes a huge size_t and fails here as well.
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
    // Unlike nameAt, which falls back to a name the row does have, textAt gives an empty string,
    // also for a negative index.
    EXPECT_EQ(textAt(itemRow(24)->info, 2), "");
    EXPECT_EQ(textAt(itemRow(24)->info, -3), "");
}

TEST(ItemRows, PlacementsNameRoomsAndSpotsThatExist) {
    for (const ItemRow& row : itemRows()) {
        const rt::Value& p = row.p;
        // An empty placement is allowed. Otherwise a leading number is a room followed by one
        // spot, as in {32, 2}, and a leading text is a clip name whose path ends in a spot number,
        // unless the text stands alone as a marker.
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

namespace veskora {
namespace {

ItemArray itemsUnderSeed(uint64_t seed) {
    // The seeded runtime lives only for this call, so the returned items outlive it and the
    // callers just read their fields.
    rt::Services services;
    services.seed = seed;
    rt::Runtime runtime(services);
    ItemArray items;
    createItems(items);
    return items;
}

// What a row gives an item, but for the two draws.
rt::Value fixedFields(const Item& it) {
    // Item 28's zt and item 17's p differ by seed, so both are blanked here and their ranges are
    // checked separately. The name is still looked up with the real zt, so item 28 must read the
    // same whichever value it drew.
    rt::Value v = rt::Value::record();
    v["get"] = it.get;
    v["zt"] = it.index == 28 ? 0 : it.zt;
    v["chance"] = it.chance;
    v["rule"] = it.getNeedOther;
    v["p"] = it.index == 17 ? rt::Value() : it.p;
    v["link"] = it.link;
    v["name"] = nameAt(it.name, it.zt);
    v["zuheArr"] = it.zuheArr;
    v["class"] = it.className();
    return v;
}

TEST(ItemCatalogue, EveryGameYieldsTheSameRowsButItsTwoDraws) {
    const ItemArray first = itemsUnderSeed(1);
    ASSERT_EQ(first.size(), 76u);
    std::set<int> spots, pictures;
    // These 58 seeds must between them produce every expected spot and picture: the sets are
    // compared for equality, so a value that never comes up fails like one out of range.
    for (uint64_t seed = 2; seed < 60; ++seed) {
        const ItemArray other = itemsUnderSeed(seed);
        for (int id = 0; id < 76; ++id) ASSERT_EQ(fixedFields(*other.at(id)), fixedFields(*first.at(id))) << id;
        spots.insert(other.at(17)->p[1].asInt());
        pictures.insert(other.at(28)->zt);
    }
    EXPECT_EQ(spots, (std::set<int>{10, 13, 16, 19}));
    EXPECT_EQ(pictures, (std::set<int>{1, 2, 3}));
}

TEST(ItemCatalogue, TheBlocksStartAloneInTheirOwnSlot) {
    const ItemArray items = itemsUnderSeed(1);
    for (int id = 44; id <= 55; ++id) {
        const Item& b = *items.at(id);
        EXPECT_EQ(b.zuheIndex, 44);
        EXPECT_EQ(b.zuheArr.size(), 3u);
        // The twelve blocks fall into three groups of four, one slot per group: block 50 gives (50
        // - 44) / 4 = 1 and so sits in slot 1.
        EXPECT_EQ(b.zuheArr[size_t((id - 44) / 4)].asInt(), id);
    }
    EXPECT_EQ(items.at(24)->re.asText(), "617254938");
    EXPECT_EQ(items.at(4)->zuheArr.size(), 0u);
}

}  // namespace
}  // namespace veskora
