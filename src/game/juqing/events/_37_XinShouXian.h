#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// The tutorial's story: the wake-up in room 32 from the game's build, then a remark in the east
// corridor, at the locked way out and back in room 32, and the ending once the way out is open.
class _37_XinShouXian : public Plot {
public:
    void built() override;

protected:
    int trigger(const PlotContext& context) override;
};

}  // namespace veskora
