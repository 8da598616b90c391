#include "game/juqing/events/_4_FindOutTheDoorPassword.h"

#include "game/juqing/line.h"
#include "game/world/room.h"

namespace veskora {

// The paths after the earthquake scene of lines 5, 4 and 3.
int _4_FindOutTheDoorPassword::trigger(const PlotContext&) {
    const bool afterQuake = Line::got({5, 9}) || Line::got({4, 10}) || Line::got({3, 23});
    return Room::room == 55 && Room::cam == 2 && doneCount(1) == 0 && afterQuake ? 1 : 0;
}

}  // namespace veskora
