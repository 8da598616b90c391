#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// The dark eye placed: the compartment behind it holds the picture piece and the copper coin,
// each taken in its own step, its clip gone in the same step.
class _43_Eyes : public Plot {
protected:
    int trigger(const PlotContext& context) override;
    void setValue() override;
};

}  // namespace veskora
