#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// The party forms at the start of every story line: character 4 is pulled out of the pool and
// joins with character 6, or, on line 4 in the east outer walk, character 6 joins alone. Its
// start moves the story line past its first node, so it plays once.
class _1_Zhen : public Plot {
protected:
    int trigger(const PlotContext& context) override;
};

}  // namespace veskora
