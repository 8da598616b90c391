#include "game/juqing/line.h"

#include <algorithm>

#include "game/common/game_state.h"
#include "game/common/state_writer.h"
#include "game/world/room.h"

namespace veskora {

std::vector<int> Line::arr;
std::vector<Line::Ending> Line::ending;

namespace {

// The path outlives its game: the title flow sets it before a game is built (the tutorial's
// node 100), and the score screen and the gallery read its last node after the game ended.
const bool registered = GameState::add({"Line", Lifetime::Run, {saved("plot_line", Line::arr)},
                                        {transient(Line::ending)},
                                        [](StateWriter& state) { state.field("line", Line::arr); }});

}  // namespace

void Line::init() { ending = endingTable(); }

int Line::last() { return arr.empty() ? -1 : arr.back(); }

bool Line::got(std::initializer_list<int> nodes) {
    return std::all_of(nodes.begin(), nodes.end(),
                       [](int n) { return std::find(arr.begin(), arr.end(), n) != arr.end(); });
}

int Line::f_plot() {
    for (const NodeEventRow& row : nodeEventTable())
        if (row.node == last() && (row.room == 0 || row.room == Room::room)) return row.event;
    return -1;
}

bool Line::f(int event, bool append) {
    if (arr.empty() || f_plot() != event) return false;
    if (append) f_add(event);
    return true;
}

void Line::f_add(int event) {
    for (const SuccessorRow& row : successorTable()) {
        if (row.path != arr || (row.event != -1 && row.event != event)) continue;
        arr.insert(arr.end(), row.appended.begin(), row.appended.end());
        return;
    }
}

int Line::endingIndex() {
    for (size_t i = 0; i < ending.size(); ++i)
        if (ending[i].node == last()) return int(i);
    return -1;
}

int Line::endingClass() {
    const int row = endingIndex();
    return row < 0 ? 0 : ending[size_t(row)].kind;
}

}  // namespace veskora
