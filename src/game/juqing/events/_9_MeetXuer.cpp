/*
 * Chooses between two window scenes by who is in the party, testing the one with companions first.
 */
#include "game/juqing/events/_9_MeetXuer.h"

#include "game/juqing/common/get_tips.h"
#include "game/juqing/events/event_scripts.h"
#include "game/juqing/line.h"
#include "game/world/room.h"

namespace veskora {

_9_MeetXuer::_9_MeetXuer() { info = kFirstSightOfXuer; }

int _9_MeetXuer::trigger(const PlotContext& context) {
    if (!(Line::got({1}) || Line::got({2})) || Line::got({9}) || Room::room != 28 || Room::cam != 1) return 0;
    const bool replay = GetTips::onPlotTips(context.click);
    if (inParty(4) && inParty(6) && !inParty(7) && (doneCount(2) == 0 || replay)) return 2;
    // Once passage 2 has played, passage 1 is closed for good, even to the hint button.
    if (doneCount(2) == 0 && (doneCount(1) == 0 || replay)) return 1;
    return 0;
}

}  // namespace veskora
