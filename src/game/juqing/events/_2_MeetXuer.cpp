/*
 * Either passage, once played, bars both.
 */
#include "game/juqing/events/_2_MeetXuer.h"

#include "game/juqing/line.h"
#include "game/world/room.h"

namespace veskora {

int _2_MeetXuer::trigger(const PlotContext&) {
    if (Room::room != 26 || doneCount(1) != 0 || doneCount(2) != 0 || !(Line::got({1}) || Line::got({2}))) return 0;
    // Passage 2 needs characters 4 and 6 together; with only one of them it is 1.
    return inParty(4) && inParty(6) ? 2 : 1;
}

}  // namespace veskora
