#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// Lines 1 and 2 out of the secret room: character 3 confesses, and the self-destruct ends
// character 4's line.
class _21_End_1 : public Plot {
protected:
    int trigger(const PlotContext& context) override;
    int jump() override { return index == 1 ? 2 : index; }
};

}  // namespace veskora
