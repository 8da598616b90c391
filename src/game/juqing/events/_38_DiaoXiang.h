#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// The statue that holds a door shut: with characters 4 and 7 in the party the first click on it
// has them agree to push it aside, after which the statue can be moved.
class _38_DiaoXiang : public Plot {
protected:
    int trigger(const PlotContext& context) override;
};

}  // namespace veskora
