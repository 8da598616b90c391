#pragma once
#include <vector>

#include "game/juqing/common/hint_rule.h"
#include "game/juqing/plot.h"

namespace veskora {

// The party's remarks on puzzles and items. What it keeps for the hint buttons: the hints it
// gave in this game, and the item whose inspect view the current click closed.
class _7_MitiPlot : public Plot {
public:
    std::vector<HintRecord> arr;  // each hint the first time it was given
    int ck_item = -1;             // set by the inventory, cleared by the hint buttons after every click
};

// Story event 7 of the running game, or null.
_7_MitiPlot* hintEvent();

}  // namespace veskora
