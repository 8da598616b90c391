#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// A door with water behind it: the player is asked whether to open it; opening it drowns her
// (the drowning ending), declining leaves the door as it was and asks again next time.
class _34_Drowning : public Plot {
protected:
    int trigger(const PlotContext& context) override;
    int jump() override;
};

}  // namespace veskora
