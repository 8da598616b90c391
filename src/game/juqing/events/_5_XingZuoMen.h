#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// The zodiac door: a click on an open door whose sign is unlit asks first; "打开" lights the
// sign and crosses, "不打开" leaves the door alone. Neither answer autosaves. Every door clip the
// click hits becomes the selected door, whatever its state, before later events are asked.
class _5_XingZuoMen : public Plot {
protected:
    int trigger(const PlotContext& context) override;
    int jump() override { return select == 1 ? 2 : index; }
    void started() override;  // the question names the sign
};

}  // namespace veskora
