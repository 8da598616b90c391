#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// The pool of room 17: character 8 climbs to the third floor on the ropes while character 1
// waits, and comes back with news of a lift; in room 89 she hands the ropes over at the chain.
class _29_LingZiJiNeng_3 : public Plot {
public:
    _29_LingZiJiNeng_3() { info = "凌紫爬墙"; }

protected:
    int trigger(const PlotContext& context) override;
};

}  // namespace veskora
