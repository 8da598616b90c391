#include "game/juqing/events/_42_Scream.h"

#include "game/juqing/line.h"
#include "game/world/room.h"

namespace veskora {

int _42_Scream::trigger(const PlotContext&) {
    return (Line::got({1}) || Line::got({2})) && Room::room == 47 && doneCount(1) == 0 ? 1 : 0;
}

}  // namespace veskora
