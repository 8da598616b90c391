#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// The lift halls and the cellar: character 8 finds the trapdoor in the lift floor (puzzle 45);
// below it the cellar shuts on the two on node 51, and otherwise she tells what she knows.
class _30_LingZiJiNeng_4 : public Plot {
public:
    _30_LingZiJiNeng_4() { info = "凌紫发现电梯暗门"; }

protected:
    int trigger(const PlotContext& context) override;
    int jump() override;
};

}  // namespace veskora
