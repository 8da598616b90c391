#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// Through the window of classroom 2-4 on lines 1 and 2, before the earthquake: a girl lies
// inside. Each scene plays once by itself, and again from the story-hint button at door 69.
class _9_MeetXuer : public Plot {
public:
    _9_MeetXuer();

protected:
    int trigger(const PlotContext& context) override;
};

}  // namespace veskora
