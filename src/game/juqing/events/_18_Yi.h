#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// The fire in the main control room of floor -1: its scene by story line, and the front
// corridor's short aftermath on character 8's route. From its first blast on, the control
// room's four door sides stay hot.
class _18_Yi : public Plot {
public:
    void setValue() override;

protected:
    int trigger(const PlotContext& context) override;
    int jump() override;
};

}  // namespace veskora
