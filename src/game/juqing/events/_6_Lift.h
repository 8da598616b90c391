#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// The first click in a lift hall: a remark on the classroom door that opens onto the shaft,
// then what characters 4 and 7 of the party say of it. Once.
class _6_Lift : public Plot {
protected:
    int trigger(const PlotContext& context) override;
    int jump() override;
};

}  // namespace veskora
