/*
 * Plays once in room 22; Line::f stands last because it appends when it holds.
 */
#include "game/juqing/events/_24_Shadow.h"

#include "game/juqing/line.h"
#include "game/world/room.h"

namespace veskora {

int _24_Shadow::trigger(const PlotContext&) {
    return Room::room == 22 && doneCount(1) != 1 && Line::f(plot_index) ? 1 : 0;
}

}  // namespace veskora
