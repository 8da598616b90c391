#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// The main game's opening: its cut-scene plays from the game's build; the click after it makes
// the heroine's name known and ends the event, which starts the clock and the first autosave.
class _41_KaiChangBai : public Plot {
public:
    void built() override;
};

}  // namespace veskora
