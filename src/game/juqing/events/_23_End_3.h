#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// Line 4 on the terrace: the black vortex, and character 6 pushes character 1 in alone.
class _23_End_3 : public Plot {
protected:
    int trigger(const PlotContext& context) override;
    int jump() override { return index == 1 ? 2 : index; }
};

}  // namespace veskora
