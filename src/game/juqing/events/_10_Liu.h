#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// The second earthquake, in the corridor of the second floor: the girl hanging behind the
// classroom window, one cast a story line (lines 3 and 5, lines 1 and 2, line 4). Once a game:
// its start moves the story line on.
class _10_Liu : public Plot {
protected:
    int trigger(const PlotContext& context) override;
};

}  // namespace veskora
