#include "game/juqing/events/_16_Zhang.h"

#include "game/juqing/line.h"
#include "game/world/room.h"

namespace veskora {
namespace {

// The passage of the line the path is on, once the story line called for the platform.
int linePassage() {
    if (Line::got({14})) return 1;  // lines 1 and 2
    if (Line::got({3})) return 2;
    if (Line::got({4})) return 3;
    return 5;
}

}  // namespace

// The story line moves on as soon as it calls for the platform, whether a passage then plays
// or not.
int _16_Zhang::trigger(const PlotContext&) {
    if (Room::room != 27) return 0;
    int passage = 0;
    if (inParty(8) == 1) passage = 4;
    else if (Line::f(plot_index)) passage = linePassage();
    return passage && doneCount(passage) == 0 ? passage : 0;
}

}  // namespace veskora
