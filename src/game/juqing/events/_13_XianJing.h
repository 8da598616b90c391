#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// Behind door 45, in the changing-room corridor: character 7 falls through the drop trap (lines
// 1 and 2 after declining), the trap found with the companions gone (character 8's route), or
// nothing happened here (line 5).
class _13_XianJing : public Plot {
protected:
    int trigger(const PlotContext& context) override;
};

}  // namespace veskora
