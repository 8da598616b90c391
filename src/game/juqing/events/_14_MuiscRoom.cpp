/*
 * Places the piano scenes by room: the two remarks need the drop to be the last node, while the
 * music room advances the story line itself.
 */
#include "game/juqing/events/_14_MuiscRoom.h"

#include "game/juqing/line.h"
#include "game/world/room.h"

namespace veskora {
namespace {

constexpr int kAfterTheDrop = 13;  // the last node while the piano plays

}  // namespace

int _14_MuiscRoom::trigger(const PlotContext&) {
    const int room = Room::room;
    if ((room == 41 || room == 57) && doneCount(1) != 1 && Line::last() == kAfterTheDrop) return 1;
    if (room == 42 && doneCount(2) != 1 && Line::last() == kAfterTheDrop) return 2;
    // The room and count must pass first, because Line::f appends.
    if (room == 50 && doneCount(3) != 1 && Line::f(plot_index)) return 3;
    return 0;
}

}  // namespace veskora
