#include "game/juqing/events/_17_MeetXuer_2.h"

#include "game/juqing/line.h"
#include "game/world/room.h"

namespace veskora {

// The story-line test comes last: it appends node 18 when it holds.
int _17_MeetXuer_2::trigger(const PlotContext&) {
    return Room::room == 71 && doneCount(1) != 1 && Line::f(17) ? 1 : 0;
}

}  // namespace veskora
