#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// After the earthquake scene of lines 3, 4 and 5, character 6 spots digits on the wall of the
// east corridor: from then on puzzle 60 takes its code. Once.
class _4_FindOutTheDoorPassword : public Plot {
protected:
    int trigger(const PlotContext& context) override;
};

}  // namespace veskora
