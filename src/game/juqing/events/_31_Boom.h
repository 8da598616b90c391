#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// The zodiac panel's trap combination: wherever the player stands, the building blows up
// (the explosion ending).
class _31_Boom : public Plot {
protected:
    int trigger(const PlotContext& context) override;
};

}  // namespace veskora
