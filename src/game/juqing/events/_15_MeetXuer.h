#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// Plays no passage: in room 51, when the story line calls for this event, its successor is
// appended, and that is all.
class _15_MeetXuer : public Plot {
protected:
    int trigger(const PlotContext& context) override;
};

}  // namespace veskora
