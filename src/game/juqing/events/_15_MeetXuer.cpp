/*
 * Each path returns 0; Line::f is called only for the node it appends.
 */
#include "game/juqing/events/_15_MeetXuer.h"

#include "game/juqing/line.h"
#include "game/world/room.h"

namespace veskora {

int _15_MeetXuer::trigger(const PlotContext&) {
    if (Room::room == 51 && doneCount(1) == 0) Line::f(plot_index);
    return 0;
}

}  // namespace veskora
