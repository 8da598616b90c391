// The colour lock of room 51 solved through the headless runner from what the screen shows:
// the panels' colour names, the colour grid, and the blocks' colours on their pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "game/item/item.h"
#include "scenario_reading.h"

namespace veskora::testing {
namespace {

constexpr int kCells = 56, kColumns = 7, kGrooves = 4;
using Assembly = std::array<int, 3>;  // left, middle, right block

// What a player sees on the block pictures: the colour of each block, by id.
int colourOf(int block) {
    const int k = (block - 44) % 4;
    return k < 3 ? k : block;  // magenta 0, yellow 1, cyan 2; black 47, white 51, grey 55
}

// A player's colour sense: the colours the grid mixes, as the blocks that make them. The
// grid's first three rows and columns mix the three block colours; its grey row is black and
// white; its last three columns are the black, white and grey blocks.
class ColourReading {
public:
    explicit ColourReading(const std::vector<std::string>& cells) : cells_(cells) {}

    std::set<int> wanted(const std::string& panel) const {
        for (int r = 1; r * kColumns < kCells; ++r)
            for (int c = 1; c < kColumns; ++c)
                if (cells_[size_t(r * kColumns + c)] == panel) return joined(row(r), column(c));
        ADD_FAILURE() << "no cell named " << panel;
        return {};
    }

private:
    std::set<int> column(int c) const {
        const std::string& name = cells_[size_t(c)];
        if (name == "黑") return {47};
        if (name == "白") return {51};
        if (name == "灰") return {55};
        return primary(name);
    }
    std::set<int> row(int r) const {
        const std::string& name = cells_[size_t(r * kColumns)];
        if (r == kCells / kColumns - 1) return {47, 51};  // the grey row
        for (int a = 1; a <= 3; ++a)
            for (int b = 1; b <= 3; ++b)
                if (cells_[size_t(a * kColumns + b)] == name && a != b) return joined(primary(cells_[size_t(a * kColumns)]), primary(cells_[size_t(b)]));
        return primary(name);
    }
    static std::set<int> primary(const std::string& name) {
        if (name == "品红") return {0};
        if (name == "黄") return {1};
        if (name == "青") return {2};
        return {};
    }
    static std::set<int> joined(std::set<int> a, const std::set<int>& b) {
        a.insert(b.begin(), b.end());
        return a;
    }
    std::vector<std::string> cells_;
};

bool passes(const Assembly& blocks, const std::set<int>& wanted) {
    return std::all_of(wanted.begin(), wanted.end(), [&](int colour) {
        return std::any_of(blocks.begin(), blocks.end(), [&](int b) { return colourOf(b) == colour; });
    });
}

// The four assemblies, one a groove, that meet the panels: every left, middle and right block
// tried in every groove.
std::vector<Assembly> assembliesFor(const std::vector<std::set<int>>& wanted) {
    std::array<int, 4> left{44, 45, 46, 47}, middle{48, 49, 50, 51}, right{52, 53, 54, 55};
    std::sort(middle.begin(), middle.end());
    do {
        std::array<int, 4> r = right;
        std::sort(r.begin(), r.end());
        do {
            std::array<int, 4> l = left;
            std::sort(l.begin(), l.end());
            do {
                std::vector<Assembly> plan;
                for (int g = 0; g < kGrooves; ++g) plan.push_back({l[size_t(g)], middle[size_t(g)], r[size_t(g)]});
                bool all = true;
                for (int g = 0; g < kGrooves && all; ++g) all = passes(plan[size_t(g)], wanted[size_t(g)]);
                if (all) return plan;
            } while (std::next_permutation(l.begin(), l.end()));
        } while (std::next_permutation(r.begin(), r.end()));
    } while (std::next_permutation(middle.begin(), middle.end()));
    return {};
}

std::string between(const std::string& text, const std::string& before, const std::string& after) {
    const size_t from = text.find(before), to = text.rfind(after);
    if (from == std::string::npos || to == std::string::npos || to < from + before.size()) return "";
    return text.substr(from + before.size(), to - from - before.size());
}

// The player at the colour lock, one step each time the lines before have run.
class ColourPlayer {
public:
    std::deque<std::string> next(std::string_view out) {
        const std::vector<nlohmann::json> states = statesIn(out);
        switch (step_++) {
            case 0: return readGrid(out);
            case 1: return plan(out);
            default:
                if (placed_) return {};
                return joins_ == 0 ? split(states.back()) : join(states.back());
        }
    }
    std::vector<std::string> panels;
    std::vector<Assembly> assemblies;

private:
    // The bar cell of block `id`, on its page: the page button first, then the cell, apart
    // enough that the two clicks make no double click.
    static std::vector<std::string> cell(const nlohmann::json& state, int id) {
        constexpr size_t kPerPage = 10;
        const nlohmann::json& bar = state["bar"];
        for (size_t k = 0; k < bar.size(); ++k)
            if (bar[k] == id)
                return {"click wpl.p" + std::to_string(k / kPerPage + 1), "wait 400",
                        "click wpl.mc" + std::to_string(k % kPerPage)};
        ADD_FAILURE() << "block " << id << " is not in the bar";
        return {"state"};
    }
    // Its cell double-clicked: the inspect view opens on it.
    static std::vector<std::string> inspect(const nlohmann::json& state, int id) {
        std::vector<std::string> lines = cell(state, id);
        lines.push_back(lines.back());
        lines.push_back("wait 400");
        return lines;
    }
    static void add(std::deque<std::string>& to, const std::vector<std::string>& lines) {
        to.insert(to.end(), lines.begin(), lines.end());
    }
    std::deque<std::string> readGrid(std::string_view out) {
        for (const std::string& text : printedTexts(out)) panels.push_back(between(text, "位于", "色面板上。"));
        std::deque<std::string> lines;
        for (int k = 1; k < kCells; ++k) {
            lines.push_back("click mc.r.m25.mc.g" + std::to_string(k));
            lines.push_back("print tt");
        }
        return lines;
    }
    std::deque<std::string> plan(std::string_view out) {
        const std::vector<std::string> texts = printedTexts(out);
        std::vector<std::string> cells = {""};
        for (size_t k = texts.size() - (kCells - 1); k < texts.size(); ++k) cells.push_back(between(texts[k], "一个", "色方格。"));
        const ColourReading reading(cells);
        std::vector<std::set<int>> wanted;
        for (const std::string& panel : panels) wanted.push_back(reading.wanted(panel));
        assemblies = assembliesFor(wanted);
        if (assemblies.empty()) return {};
        return {"click 300 440", "frames 2", "state"};
    }
    // Every assembly in the bar taken apart in the inspect view.
    std::deque<std::string> split(const nlohmann::json& state) {
        std::deque<std::string> lines;
        for (const nlohmann::json& id : state["bar"]) {
            if (id.is_null() || state["items"][id.get<size_t>()]["zt"] == 1) continue;
            add(lines, inspect(state, id.get<int>()));
            add(lines, {"click ck.fj", "wait 400", "click ck.back", "wait 400", "state"});
            return lines;  // one assembly at a time: the bar changes
        }
        return join(state);
    }
    // Each assembly joined in two steps: the middle block inspected, the left one joined to
    // it, then the right one to what the inspect view shows.
    std::deque<std::string> join(const nlohmann::json& state) {
        const size_t a = size_t(joins_ / 2);
        if (a == assemblies.size()) return place(state);
        const Assembly& blocks = assemblies[a];
        std::deque<std::string> lines;
        if (joins_ % 2 == 0) {
            add(lines, inspect(state, blocks[1]));
            add(lines, cell(state, blocks[0]));
            add(lines, {"click ck.mc", "wait 400", "state"});
        } else {
            add(lines, cell(state, blocks[2]));
            add(lines, {"click ck.mc", "wait 400", "click ck.back", "wait 400", "state"});
        }
        ++joins_;
        return lines;
    }
    // Back to the grooves, each assembly into its groove.
    std::deque<std::string> place(const nlohmann::json& state) {
        placed_ = true;
        std::deque<std::string> lines = {"click fx.f3", "frames 2", "click mc.r.s_m25"};
        for (int g = 0; g < kGrooves; ++g) {
            for (int id : assemblies[size_t(g)])  // the block whose item the joined assembly is
                if (state["items"][size_t(id)]["zt"] == 3 && std::count(state["bar"].begin(), state["bar"].end(), id))
                    add(lines, cell(state, id));
            lines.push_back("click mc.r.m25.ge" + std::to_string(g));
        }
        // The compartment opens on the water key, which is taken.
        for (const char* line : {"state", "wait 2500", "click mc.r.m25.mc.mc1", "state", "shot puzzle_colour_lock_open.png"})
            lines.push_back(line);
        return lines;
    }
    int step_ = 0;
    int joins_ = 0;
    bool placed_ = false;
};

TEST(ColourLockScenario, ThePanelsReadOnTheGridOpenTheCompartmentOnTheWaterKey) {
    TempDir dir;
    ColourPlayer player;
    const RunResult run = runSteps(
        "puzzle_colour_lock.txt", dir,
        [] {
            moveTo(51, 3, 2);
            for (int id : {47, 51, 52}) item(id)->gt();  // found elsewhere
        },
        [&](std::string_view out) { return player.next(out); });
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(player.panels.size(), 4u) << "each groove names its panel";
    ASSERT_EQ(player.assemblies.size(), 4u) << "the grid tells what each panel wants";
    ASSERT_GE(run.states.size(), 2u);
    const nlohmann::json& solved = run.states[run.states.size() - 2];
    EXPECT_EQ(solved["puzzles"][25]["zt"], 1);
    EXPECT_EQ(solved["message"], "答案正确。");
    const nlohmann::json& bar = run.last()["bar"];
    EXPECT_EQ(std::count(bar.begin(), bar.end(), 61), 1) << "the water key is taken";
    EXPECT_GT(fs::file_size(dir.path / "puzzle_colour_lock_open.png"), 2000u);
}

}  // namespace
}  // namespace veskora::testing
