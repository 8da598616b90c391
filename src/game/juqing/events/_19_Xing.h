#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// The secret room of the second basement: the chest locks the doors and lowers the ceiling.
// On lines 1 and 2 character 3 opens the way out; elsewhere a treasure ending follows.
class _19_Xing : public Plot {
protected:
    int trigger(const PlotContext& context) override;
    int jump() override { return index == 2 || index == 3 ? 4 : index; }
};

}  // namespace veskora
