/*
 * Chooses a trap scene for room 18, view 2, with the branch nodes tested before the general
 * story-line step.
 */
#include "game/juqing/events/_13_XianJing.h"

#include "game/juqing/line.h"
#include "game/world/room.h"

namespace veskora {

int _13_XianJing::trigger(const PlotContext&) {
    if (Room::room != 18 || Room::cam != 2) return 0;
    if (doneCount(2) != 1 && Line::got({50})) return 2;
    if (doneCount(3) != 1 && doneCount(2) == 0 && Line::got({5})) return 3;
    // Line::f appends when it holds, so it is asked last.
    if (doneCount(1) != 1 && Line::f(plot_index)) return 1;
    return 0;
}

}  // namespace veskora
