#pragma once
#include "game/common/states.h"
#include "game/juqing/plot.h"

namespace veskora {

// The first event of a game mode starts itself while the catalogue builds a new game of that
// mode, with its first passage and no step: the first step is the first click of play. A game
// built for a load has no mode, so nothing starts then. True when it started.
inline bool opensMode(Plot& event, int mode) {
    if (GameFlags::gameMode != mode || event.doneCount(1) != 0) return false;
    event.start(1);
    return true;
}

}  // namespace veskora
