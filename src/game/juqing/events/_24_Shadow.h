#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// Character 1 alone after the fire, at the window of the floor-2 corridor corner: the shadow
// behind her and the shadow ending.
class _24_Shadow : public Plot {
protected:
    int trigger(const PlotContext& context) override;
    int jump() override { return index == 1 ? 2 : index; }
};

}  // namespace veskora
