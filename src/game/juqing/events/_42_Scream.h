#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// A scream from the lift on lines 1 and 2, in the third floor's lift hall. Once.
class _42_Scream : public Plot {
protected:
    int trigger(const PlotContext& context) override;
};

}  // namespace veskora
