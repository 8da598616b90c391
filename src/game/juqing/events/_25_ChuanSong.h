#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// The teleport: once a picture of room 32 was chosen (or left unchosen), its cut-scene sets the
// story line and carries the player to the line's first room; the click after it ends.
class _25_ChuanSong : public Plot {
protected:
    int trigger(const PlotContext& context) override;
    void started() override;
};

}  // namespace veskora
