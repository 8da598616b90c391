/*
 * Plays once in room 80, and only when the path has node 30.
 */
#include "game/juqing/events/_33_BaoAnShi.h"

#include "game/juqing/line.h"
#include "game/world/room.h"

namespace veskora {

int _33_BaoAnShi::trigger(const PlotContext&) {
    return Room::room == 80 && doneCount(1) == 0 && Line::got({30}) ? 1 : 0;
}

}  // namespace veskora
