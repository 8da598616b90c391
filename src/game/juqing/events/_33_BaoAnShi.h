#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// The security room of the second basement, once the gold coin's road brought the party there.
class _33_BaoAnShi : public Plot {
protected:
    int trigger(const PlotContext& context) override;
};

}  // namespace veskora
