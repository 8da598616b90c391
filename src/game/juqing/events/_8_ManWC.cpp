/*
 * Offers passage 1 in three rooms, unless its done count is exactly 1.
 */
#include "game/juqing/events/_8_ManWC.h"

#include "game/world/room.h"

namespace veskora {

int _8_ManWC::trigger(const PlotContext&) {
    const bool toilet = Room::room == 14 || Room::room == 33 || Room::room == 52;
    return toilet && doneCount(1) != 1 ? 1 : 0;
}

}  // namespace veskora
