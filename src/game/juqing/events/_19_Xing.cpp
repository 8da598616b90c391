/*
 * Picks one chest scene for room 78, view 1.
 */
#include "game/juqing/events/_19_Xing.h"

#include "game/juqing/line.h"
#include "game/world/room.h"

namespace veskora {

int _19_Xing::trigger(const PlotContext&) {
    if (Room::room != 78 || Room::cam != 1) return 0;
    // Line::f appends, so a scene already played must stop the test before it.
    if (doneCount(1) == 1 || doneCount(2) == 1 || doneCount(3) == 1 || !Line::f(plot_index)) return 0;
    if (Line::got({30})) return 3;  // the coin's road: with characters 5 and 6
    return Line::got({1}) || Line::got({2}) ? 1 : 2;
}

}  // namespace veskora
