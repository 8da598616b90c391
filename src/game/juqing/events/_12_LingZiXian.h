#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// The sports store: the search for the floor plan, the first meeting with character 8 and the
// choice to follow her, which splits lines 1, 2 and 5. On line 5 after the roar of event 3's
// second scene the plan is found without her and there is no choice.
class _12_LingZiXian : public Plot {
protected:
    int trigger(const PlotContext& context) override;
    int jump() override;

private:
    int follow();   // "跟踪凌紫": her route opens at once
    int decline();  // "毫无头绪": the map, and on with the companions
};

}  // namespace veskora
