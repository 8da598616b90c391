#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// Character 6's line: the cellar under the building, then the sight of the terrace from the
// fourth floor, which plays only after the cellar.
class _35_DiJiao : public Plot {
public:
    _35_DiJiao() { info = "素素线地窖情节"; }

protected:
    int trigger(const PlotContext& context) override;
};

}  // namespace veskora
