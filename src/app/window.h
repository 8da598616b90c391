#pragma once
#include <ostream>

#include "app/game_hooks.h"
#include "app/launch.h"

namespace veskora {

// Plays the game in a window until the player closes it or the game exits. Returns the
// exit status: 0, or 1 when no display is available.
int runWindow(const LaunchOptions& opts, const GameHooks& hooks, std::ostream& out, std::ostream& err);

}  // namespace veskora
