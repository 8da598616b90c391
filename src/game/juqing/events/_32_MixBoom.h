#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// A failed mixture in the inspect view: the beaker explodes in the player's hands (the
// laboratory ending), at the click of the pour itself.
class _32_MixBoom : public Plot {
protected:
    int trigger(const PlotContext& context) override;
};

}  // namespace veskora
