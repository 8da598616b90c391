/*
 * Chooses the scene's module in rooms 21 and 22: 2 without node 8, 3 with nodes 8 and 4, otherwise
 * 1.
 */
#include "game/juqing/events/_10_Liu.h"

#include "game/juqing/line.h"
#include "game/world/room.h"

namespace veskora {

int _10_Liu::trigger(const PlotContext&) {
    if (Room::room != 21 && Room::room != 22) return 0;
    if (doneCount(1) != 0 || doneCount(2) != 0 || !Line::f(plot_index)) return 0;
    if (!Line::got({8})) return 2;  // lines 1 and 2
    return Line::got({4}) ? 3 : 1;
}

}  // namespace veskora
