// A check over the story's node graph: the paths the story line can take, grown from each
// line's first node by the successor table and by the nodes that puzzles and story events write
// themselves. It covers the nodes only; whether a player can reach the doors, keys and puzzles
// that write them is what the played roads to the endings show.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/juqing/line_table.h"

namespace veskora {
namespace {

using Path = std::vector<int>;

std::string text(const Path& path) {
    std::ostringstream out;
    for (size_t k = 0; k < path.size(); ++k) out << (k ? "," : "") << path[k];
    return out.str();
}

// A node written outside the successor table onto a path: appended, or put in place of the
// path's last node.
struct Write {
    Path path;
    int node;
    const char* by;
    bool replaces = false;
};

// The writes onto given paths: pieces of the story that branch it.
const std::vector<Write>& writes() {
    static const std::vector<Write> rows = {
        {{4, 8, 10}, 11, "puzzle 13: the piece into a picture"},
        {{4, 8, 10}, 80, "puzzle 48: the piece into the lock"},
        {{1, 6, 7, 9}, 50, "event 12: following character 8"},
        {{2, 6, 7, 9}, 50, "event 12: following character 8"},
        {{5, 8, 9}, 50, "event 12: following character 8"},
        {{5, 8, 9, 25}, 50, "event 12: following character 8"},
        {{5, 8, 9, 25}, 16, "event 12: no idea, after 25"},
        {{1, 6, 7, 9, 50}, 51, "event 13"},
        {{2, 6, 7, 9, 50}, 51, "event 13"},
        {{5, 8, 9, 50}, 52, "event 13"},
        {{5, 8, 9, 25, 50}, 52, "event 13"},
        {{5, 8, 9, 50, 52}, 53, "event 27: a wrong tile"},
        {{5, 8, 9, 25, 50, 52}, 53, "event 27: a wrong tile"},
        {{1, 6, 7, 9, 12, 13, 14}, 30, "event 0: the coin scene"},
        {{2, 6, 7, 9, 12, 13, 14}, 30, "event 0: the coin scene"},
        {{3, 8, 23, 16, 19, 20}, 22, "event 18: all or nothing", true},
    };
    return rows;
}

// The bad endings a main game can meet on any path: the beakers (28), the water (29), the
// zodiac door's wrong signs (81).
const std::vector<int> kAnywhere = {28, 29, 81};

const EndingRow* endingOf(int node) {
    for (const EndingRow& row : endingTable())
        if (row.node == node) return &row;
    return nullptr;
}

bool callsForAnEvent(int node) {
    const auto& rows = nodeEventTable();
    return std::any_of(rows.begin(), rows.end(), [&](const NodeEventRow& r) { return r.node == node; });
}

// The paths that grow out of `path` in one step, by the successor table or a write.
std::vector<Path> next(const Path& path) {
    std::vector<Path> grown;
    if (callsForAnEvent(path.back()))
        for (const SuccessorRow& row : successorTable())
            if (row.path == path) {
                Path longer = path;
                longer.insert(longer.end(), row.appended.begin(), row.appended.end());
                grown.push_back(longer);
            }
    for (const Write& w : writes())
        if (w.path == path) {
            Path longer = path;
            if (w.replaces) longer.back() = w.node;
            else longer.push_back(w.node);
            grown.push_back(longer);
        }
    return grown;
}

// Every path the story line can hold: a main game's from each line's first node, the tutorial's.
const std::set<Path>& allPaths() {
    static const std::set<Path> paths = [] {
        std::set<Path> seen;
        std::vector<Path> open = {{1}, {2}, {3}, {4}, {5}, {100}};
        while (!open.empty()) {
            Path path = open.back();
            open.pop_back();
            if (!seen.insert(path).second || path.size() > 20) continue;
            for (Path& longer : next(path)) open.push_back(longer);
        }
        return seen;
    }();
    return paths;
}

TEST(StoryGraph, EveryPathEndsInAnEndingOrGrowsOn) {
    for (const Path& path : allPaths()) {
        if (endingOf(path.back())) continue;
        EXPECT_FALSE(next(path).empty()) << "the story stops at " << text(path);
    }
}

TEST(StoryGraph, EverySuccessorRowIsReachedAndItsLastNodeCallsForTheEventThatAppliesIt) {
    for (const SuccessorRow& row : successorTable()) {
        EXPECT_TRUE(allPaths().count(row.path)) << "no path holds " << text(row.path);
        EXPECT_TRUE(callsForAnEvent(row.path.back())) << "nothing starts the event that would grow " << text(row.path);
    }
}

// Node 6 is appended together with 7, so it never stands last: event 2 asks whether line 1 or
// 2 is on the path instead of asking node 6.
TEST(StoryGraph, EveryNodeAnEventIsCalledByStandsLastOnSomePath) {
    for (const NodeEventRow& row : nodeEventTable()) {
        if (row.node == 6) continue;
        const bool held = std::any_of(allPaths().begin(), allPaths().end(),
                                      [&](const Path& p) { return p.back() == row.node; });
        EXPECT_TRUE(held) << "event " << row.event << " is called by node " << row.node << ", which no path ends on";
    }
    for (const Path& path : allPaths()) EXPECT_NE(path.back(), 6) << text(path);
}

// The roads of the endings page, each the end of a path, and every ending reached.
TEST(StoryGraph, EachEndingsRoadIsAPathOfTheGraphEndingOnItsRow) {
    struct Road {
        const char* ending;
        Path path;
    };
    const std::vector<Road> roads = {
        {"主线结局A", {1, 6, 7, 9, 12, 13, 14, 17, 18, 20, 21}},
        {"主线结局A", {2, 6, 7, 9, 12, 13, 14, 17, 18, 20, 21}},
        {"主线结局B（真结局）", {5, 8, 9, 50, 52}},
        {"主线结局B（真结局）", {5, 8, 9, 25, 50, 52}},
        {"主线结局C", {4, 8, 10, 80}},
        {"火焰结局", {4, 8, 10, 11, 16, 19, 27}},
        {"黑影结局", {3, 8, 23, 16, 19, 22}},
        {"宝藏结局A", {1, 6, 7, 9, 12, 13, 14, 30}},
        {"宝藏结局A", {2, 6, 7, 9, 12, 13, 14, 30}},
        {"宝藏结局B", {3, 8, 23, 16, 19, 20, 26}},
        {"宝藏结局B", {5, 8, 9, 15, 16, 19, 20, 26}},
        {"宝藏结局B", {5, 8, 9, 25, 16, 19, 20, 26}},
        {"宝藏结局B", {5, 8, 9, 25, 19, 20, 26}},
        {"地窖结局", {1, 6, 7, 9, 50, 51, 24}},
        {"地窖结局", {2, 6, 7, 9, 50, 51, 24}},
        {"新手线结局", {100}},
        {"坠落结局", {5, 8, 9, 50, 52, 53}},
    };
    std::set<std::string> reached;
    for (const Road& road : roads) {
        EXPECT_TRUE(allPaths().count(road.path)) << road.ending << ": " << text(road.path);
        const EndingRow* row = endingOf(road.path.back());
        ASSERT_TRUE(row) << text(road.path);
        EXPECT_EQ(row->name, road.ending) << text(road.path);
        reached.insert(row->name);
    }
    // The bad endings of any place: every main-game path that has not ended can meet them.
    for (int node : kAnywhere) {
        ASSERT_TRUE(endingOf(node)) << node;
        reached.insert(endingOf(node)->name);
    }
    for (const EndingRow& row : endingTable()) EXPECT_TRUE(reached.count(row.name)) << row.name << " has no road";
    EXPECT_EQ(reached.size(), endingTable().size());
}

}  // namespace
}  // namespace veskora
