#pragma once
#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/line3_late_roads.h"

namespace veskora::testing {

namespace line3 {
// The twelve blocks lie in three rows of four by the slot they fill in an assembly (left 44-47,
// middle 48-51, right 52-55); in each row magenta, yellow, cyan, then the row's own colour:
// black, white, grey.
inline char inkOf(int block) {
    const int k = block - kFirstBlock;
    return k % 4 < 3 ? "MYC"[k % 4] : "KWG"[k / 4];
}

// The inks a colour of the art room's chart is mixed from (view 3 of the room: its rows and
// columns mix magenta, yellow, cyan, black, white and grey): a groove on a panel of that colour
// takes an assembly holding a block of each.
inline std::set<char> inksOf(const std::string& colour) {
    static const std::map<std::string, std::string> chart = {
        {"深红", "KMY"}, {"灰蓝", "MCG"}, {"浅青", "CW"}, {"橙", "YM"},  {"黑", "CMY"},   {"粉红", "YWM"},
        {"深绿", "KYC"}, {"浅黄", "YW"},  {"深蓝", "KMC"}, {"灰红", "MYG"}, {"天蓝", "CM"}, {"灰品红", "KWM"},
        {"青绿", "CY"},  {"灰", "KWG"},   {"紫", "CM"},   {"黄绿", "YC"}};
    const auto found = chart.find(colour);
    if (found == chart.end()) {
        ADD_FAILURE() << "a panel colour not in the chart: " << colour;
        return {};
    }
    return {found->second.begin(), found->second.end()};
}

// Four full assemblies, one per groove (left, middle, right block), each holding the inks its
// panel's colour asks for, every block used once; empty when none does.
using Assembly = std::array<int, 3>;
inline std::vector<Assembly> assembliesFor(const std::vector<std::set<char>>& wanted) {
    std::array<std::array<int, 4>, 3> rows;
    for (int slot = 0; slot < 3; ++slot)
        for (int k = 0; k < 4; ++k) rows[size_t(slot)][size_t(k)] = kFirstBlock + 4 * slot + k;
    do {
        do {
            do {
                bool fits = true;
                for (size_t g = 0; g < wanted.size() && fits; ++g) {
                    const std::set<char> inks = {inkOf(rows[0][g]), inkOf(rows[1][g]), inkOf(rows[2][g])};
                    fits = std::includes(inks.begin(), inks.end(), wanted[g].begin(), wanted[g].end());
                }
                if (fits) {
                    std::vector<Assembly> out;
                    for (size_t g = 0; g < wanted.size(); ++g) out.push_back({rows[0][g], rows[1][g], rows[2][g]});
                    return out;
                }
            } while (std::next_permutation(rows[2].begin(), rows[2].end()));
        } while (std::next_permutation(rows[1].begin(), rows[1].end()));
    } while (std::next_permutation(rows[0].begin(), rows[0].end()));
    return {};
}

// The items in the bar.
inline std::set<int> carried(Driver& d) {
    std::set<int> ids;
    const nlohmann::json bar = d.look()["bar"];
    for (const auto& id : bar)
        if (id.is_number()) ids.insert(id.get<int>());
    return ids;
}
}  // namespace line3

// From classroom 2-3 (25:2) on line 3, for the blocks the colour grooves need: the sun key in the
// classroom's niche, which opens the door of the first floor's central corridor (view 5) to the
// east outer corridor, where the black block lies; the magenta block of the right slot in the
// language lab; and the yellow block taken back out of the west corridor's block lock (its door
// stays open).
inline void line3ToTheBlocks(Driver& d) {
    using namespace line3;
    d.step("line 3: the sun key in classroom 2-3");
    act(d, "mc.r.f_ange.mc1");
    EXPECT_EQ(d.look()["message"], "得到“日之钥”。") << d.where();
    d.step("line 3: the black block behind the central corridor's door");
    walkTo(d, 1, 1);
    if (d.look()["place"]["cam"] == 2) act(d, "fx.f4", 30);
    act(d, "mc.r.h1", 30);
    hold(d, 57);
    d.click("mc.r.d184");
    d.frames(20);
    d.playStory({1});
    d.until("input", "1");
    act(d, "mc.r.mc1");
    EXPECT_EQ(d.look()["message"], "得到“方块”。") << d.where();
    d.step("line 3: the magenta block in the language lab");
    walkTo(d, 3, 48);
    act(d, "fx.f2", 30);
    act(d, "mc.r.mc2");
    EXPECT_EQ(d.look()["message"], "得到“方块”。") << d.where();
    d.step("line 3: the yellow block back out of the block lock");
    walkTo(d, 2, 23);
    act(d, "mc.r.s_m51");
    act(d, "m51.mc");
    act(d, "10 300");
    for (int block : {45, 47, 52}) EXPECT_TRUE(carried(d).count(block)) << block << d.where();
}

// In the art room's grooves (51:2) on line 3: each groove emptied and its panel's colour read
// from what a click on the empty groove says; the assemblies taken out split into their blocks;
// four assemblies built in the inspect view, each with the inks its panel's colour mixes (the
// middle block inspected, the left and then the right one joined to it); each put into its
// groove. The grooves open the compartment of the water key (61), taken once it has opened.
inline void line3ColourGrooves(Driver& d) {
    using namespace line3;
    d.step("line 3: the grooves' panels");
    walkTo(d, 3, 51);
    act(d, "fx.f4", 30);
    act(d, "mc.r.s_m25");
    const std::set<int> before = carried(d);
    std::vector<std::set<char>> wanted;
    for (int k = 0; k < 4; ++k) {
        const std::string groove = "m25.ge" + std::to_string(k);
        if (d.frameOf(groove) == 2) act(d, groove);
        act(d, groove);
        const std::string said = d.look()["message"];
        const std::string from = "位于", to = "色面板";
        const size_t at = said.find(from), end = said.find(to);
        ASSERT_TRUE(at != std::string::npos && end != std::string::npos) << said << d.where();
        wanted.push_back(inksOf(said.substr(at + from.size(), end - at - from.size())));
    }
    act(d, "10 300");
    d.step("line 3: the assemblies taken out, split");
    for (int id : carried(d)) {
        if (before.count(id)) continue;
        splitAssembly(d, id);
    }
    const std::vector<Assembly> assemblies = assembliesFor(wanted);
    ASSERT_EQ(assemblies.size(), 4u) << "no assemblies fit the panels" << d.where();
    d.step("line 3: the assemblies built");
    for (const Assembly& a : assemblies) {
        inspect(d, a[1]);
        for (int side : {a[0], a[2]}) {
            hold(d, side);
            act(d, "ck.mc");
            EXPECT_EQ(d.look()["message"], "组合成功。") << d.where();
        }
        act(d, "ck.back");
    }
    d.step("line 3: the assemblies in their grooves");
    act(d, "mc.r.s_m25");
    for (size_t k = 0; k < assemblies.size(); ++k) {
        hold(d, assemblies[k][1]);
        act(d, "m25.ge" + std::to_string(k));
    }
    EXPECT_EQ(d.look()["message"], "答案正确。") << d.where();
    d.frames(60);
    act(d, "m25.mc.mc1");
    act(d, "10 300");
}

// With the water key on line 3: the physics lab's door in floor 3's west corridor, and the
// paperclip inside.
inline void line3ToThePaperclip(Driver& d) {
    using namespace line3;
    d.step("line 3: the physics lab with the water key");
    walkTo(d, 3, 43);
    hold(d, 61);
    act(d, "mc.r.d99");
    EXPECT_EQ(d.look()["message"], "门锁解除。") << d.where();
    through(d, "d99");
    act(d, "mc.r.mc1");
    EXPECT_EQ(d.look()["message"], "得到“回形针”。") << d.where();
}

// With the paperclip on line 3, to the last classroom the board waits for, 1-3 (6): by classroom
// 1-4's bolted door to the first floor's west corridor, where character 4, asked at the locked
// door 15, picks its lock with the paperclip. The chairs stand in view 1.
inline void line3ToClassroom6(Driver& d, ChairLayouts& layouts) {
    using namespace line3;
    d.step("line 3: by classroom 1-4 to the west corridor");
    walkTo(d, 1, 7);
    act(d, "fx.f3", 30);
    act(d, "mc.r.d18");
    through(d, "d18");
    d.step("line 3: character 4 picks the lock of door 15");
    act(d, "mc.r.d15");
    EXPECT_EQ(d.look()["message"], "锁住了。") << d.where();
    d.click("MitiTips");
    d.frames(10);
    d.playStory({1});
    EXPECT_EQ(d.look()["doors"]["15"], 1) << d.where();
    through(d, "d15");
    act(d, "fx.f3", 30);
    readChairs(d, layouts);
}

}  // namespace veskora::testing
