#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// The first click in a men's toilet: character 1 makes the best of it. Once.
class _8_ManWC : public Plot {
protected:
    int trigger(const PlotContext& context) override;
};

}  // namespace veskora
