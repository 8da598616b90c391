#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// Character 7 found unconscious in classroom 2-4 on lines 1 and 2, and she joins; once.
class _2_MeetXuer : public Plot {
protected:
    int trigger(const PlotContext& context) override;
};

}  // namespace veskora
