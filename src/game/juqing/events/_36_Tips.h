#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// The tutorial's guide: at set places and items the player thinks aloud and a tips box shows
// the control to use. Each passage plays once; the last is replayed by the story-hint button.
class _36_Tips : public Plot {
protected:
    int trigger(const PlotContext& context) override;
};

}  // namespace veskora
