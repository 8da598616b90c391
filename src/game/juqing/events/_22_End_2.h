#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// The true ending on line 5 after following character 8: character 7 held down in the security
// room, the three coins of the last door, then dawn outside and the doctor at the institute.
// Until the door is open, the arrows and the door back only remind the player of it.
class _22_End_2 : public Plot {
public:
    void setValue() override;

protected:
    int trigger(const PlotContext& context) override;
    int jump() override;
};

}  // namespace veskora
