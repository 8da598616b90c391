#include "game/juqing/line.h"

#include <algorithm>

#include "game/common/game_state.h"
#include "game/world/room.h"

namespace veskora {

std::vector<int> Line::arr;
std::vector<Line::Ending> Line::ending;

namespace {

// The path outlives its game: the title flow sets it before a game is built (the tutorial's
// node 100), and the score screen and the gallery read its last node after the game ended.
const bool registered =
    GameState::add({"Line", Lifetime::Run, {saved("plot_line", Line::arr)}, {transient(Line::ending)}, {}});

// The story event the last node calls for, -1 for none.
int eventFor(int node) {
    switch (node) {
        case 1: case 2: case 3: case 4: case 5: return 1;
        case 6: return 2;
        case 7: case 8: return 10;
        case 9: return Room::room == 12 ? 12 : 15;
        case 11: case 15: case 23: return 15;
        case 12: return 13;
        case 13: return 14;
        case 14: case 16: return 16;
        case 17: return 17;
        case 18: case 19: return 18;
        case 20: case 30: return 19;
        case 21: return 21;
        case 22: return 24;
        case 25: return Room::room == 12 ? 12 : Room::room == 27 ? 16 : -1;
        case 51: return 30;
        case 52: return 22;
        case 80: return 23;
        case 100: return 33;
        default: return -1;
    }
}

struct Successor {
    std::vector<int> path;
    std::vector<int> appended;
};

// Nodes appended for the whole path when an event the last node calls for starts.
// The path 5,8,9 depends on the event and is handled in successorsOf.
const std::vector<Successor>& successors() {
    static const std::vector<Successor> table = {
        {{1}, {6, 7}},
        {{2}, {6, 7}},
        {{3}, {8}},
        {{4}, {8}},
        {{5}, {8}},
        {{1, 6, 7}, {9}},
        {{2, 6, 7}, {9}},
        {{5, 8}, {9}},
        {{3, 8}, {23}},
        {{4, 8}, {10}},
        {{1, 6, 7, 9}, {12}},
        {{2, 6, 7, 9}, {12}},
        {{1, 6, 7, 9, 12}, {13}},
        {{2, 6, 7, 9, 12}, {13}},
        {{1, 6, 7, 9, 12, 13}, {14}},
        {{2, 6, 7, 9, 12, 13}, {14}},
        {{3, 8, 23}, {16}},
        {{4, 8, 10, 11}, {16}},
        {{5, 8, 9, 15}, {16}},
        {{1, 6, 7, 9, 12, 13, 14}, {17}},
        {{2, 6, 7, 9, 12, 13, 14}, {17}},
        {{1, 6, 7, 9, 12, 13, 14, 17}, {18}},
        {{2, 6, 7, 9, 12, 13, 14, 17}, {18}},
        {{3, 8, 23, 16}, {19}},
        {{4, 8, 10, 11, 16}, {19}},
        {{5, 8, 9, 15, 16}, {19}},
        {{5, 8, 9, 25}, {19}},
        {{1, 6, 7, 9, 12, 13, 14, 17, 18}, {20}},
        {{2, 6, 7, 9, 12, 13, 14, 17, 18}, {20}},
        {{3, 8, 23, 16, 19}, {20}},
        {{5, 8, 9, 15, 16, 19}, {20}},
        {{5, 8, 9, 25, 19}, {20}},
        {{4, 8, 10, 11, 16, 19}, {27}},
        {{1, 6, 7, 9, 12, 13, 14, 17, 18, 20}, {21}},
        {{2, 6, 7, 9, 12, 13, 14, 17, 18, 20}, {21}},
        {{5, 8, 9, 15, 16, 19, 20}, {26}},
        {{5, 8, 9, 25, 19, 20}, {26}},
        {{3, 8, 23, 16, 19, 20}, {26}},
        {{1, 6, 7, 9, 50, 51}, {24}},
        {{2, 6, 7, 9, 50, 51}, {24}},
    };
    return table;
}

std::vector<int> successorsOf(const std::vector<int>& path, int event) {
    if (path == std::vector<int>{5, 8, 9}) return {event == 12 ? 15 : 25};
    for (const Successor& row : successors())
        if (row.path == path) return row.appended;
    return {};
}

}  // namespace

void Line::init() {
    ending = {
        {21, "主线结局A", 1, 15},
        {52, "主线结局B（真结局）", 1, 15},
        {80, "主线结局C", 1, 15},
        {27, "火焰结局", 2, 12},
        {22, "黑影结局", 2, 12},
        {30, "宝藏结局A", 2, 12},
        {26, "宝藏结局B", 2, 12},
        {24, "地窖结局", 2, 5},
        {100, "新手线结局", 3, 5},
        {28, "实验室结局", 3, 0},  // no bonus
        {29, "溺毙结局", 3, 0},
        {53, "坠落结局", 3, 0},
        {81, "爆炸结局", 3, 0},
    };
}

int Line::last() { return arr.empty() ? -1 : arr.back(); }

bool Line::got(std::initializer_list<int> nodes) {
    return std::all_of(nodes.begin(), nodes.end(),
                       [](int n) { return std::find(arr.begin(), arr.end(), n) != arr.end(); });
}

bool Line::f(int event, bool append) {
    if (arr.empty() || eventFor(arr.back()) != event) return false;
    if (append)
        for (int node : successorsOf(arr, event)) arr.push_back(node);
    return true;
}

int Line::endingIndex() {
    for (size_t i = 0; i < ending.size(); ++i)
        if (ending[i].node == last()) return int(i);
    return 0;
}

int Line::endingClass() {
    for (const Ending& row : ending)
        if (row.node == last()) return row.kind;
    return 0;
}

}  // namespace veskora
