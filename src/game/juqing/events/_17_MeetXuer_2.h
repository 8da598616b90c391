#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// Character 7, lost to a trap, is found again in the back corridor of the first basement
// and joins again. Its start appends the next node.
class _17_MeetXuer_2 : public Plot {
protected:
    int trigger(const PlotContext& context) override;
};

}  // namespace veskora
