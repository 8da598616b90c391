#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// The classroom trap of room 29: the floor gives way (the cut-scene `XianJing`) and the player
// lands in room 10; the companions there call down, character 8 before the others.
class _26_XianJing : public Plot {
protected:
    int trigger(const PlotContext& context) override;
    void started() override;
    int jump() override;
};

}  // namespace veskora
