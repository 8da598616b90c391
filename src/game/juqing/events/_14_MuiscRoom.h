#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// The piano heard on the third floor after the drop trap: a remark in the corridors, another
// at the east corner, and the music room, where character 5 joins.
class _14_MuiscRoom : public Plot {
protected:
    int trigger(const PlotContext& context) override;
};

}  // namespace veskora
