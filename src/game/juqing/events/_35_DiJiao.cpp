/*
 * Picks between two scenes without consulting the story line.
 */
#include "game/juqing/events/_35_DiJiao.h"

#include "game/world/room.h"

namespace veskora {

int _35_DiJiao::trigger(const PlotContext&) {
    if (Room::room == 90 && Room::cam == 1 && inParty(6) == 1 && inParty(1) == 1 && doneCount(1) == 0) return 1;
    // The party is not tested again, so character 6 may have left by now.
    if (Room::room == 58 && Room::cam == 2 && doneCount(1) != 0 && doneCount(2) == 0) return 2;
    return 0;
}

}  // namespace veskora
