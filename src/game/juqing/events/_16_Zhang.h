#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// The platform of the second floor: the arrow trap, character 2's apparition and the basement
// plan (item 6) on every route; on lines 1 and 2 the arrows cost character 5. With character 8
// the trap has gone off already.
class _16_Zhang : public Plot {
protected:
    int trigger(const PlotContext& context) override;
};

}  // namespace veskora
