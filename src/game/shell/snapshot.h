#pragma once
#include <nlohmann/json.hpp>

namespace veskora {

// The game state as the runner's `state` command prints it: every subsystem's part of it, as
// each registered it with its state (GameState).
nlohmann::json snapshot();

}  // namespace veskora
