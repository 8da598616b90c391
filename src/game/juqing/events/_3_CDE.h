#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// The scenes of lines 3, 4 and 5 in the empty classroom, the art room, the first floor's
// middle corridor, the pool and the shower-room toilet: the wood key and a white block, the
// way out of the classroom through door 81, and on line 4 the code word of puzzle 48.
class _3_CDE : public Plot {
protected:
    int trigger(const PlotContext& context) override;
    int jump() override;
    void started() override;
    void setValue() override;

private:
    int rumble() const;
    int keyLines() const;  // lines 3 and 5
    int line4() const;
};

}  // namespace veskora
