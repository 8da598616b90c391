#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// The flower corridor of room 8: character 8 crosses under the ceiling on the two plungers
// (puzzle 43) to the key in the flower basket, and back; a wrong tile drops her into the pit.
class _27_LingZiJiNeng_1 : public Plot {
public:
    _27_LingZiJiNeng_1() { info = "凌紫使用马桶吸"; }

protected:
    int trigger(const PlotContext& context) override;
    void setValue() override;
};

}  // namespace veskora
