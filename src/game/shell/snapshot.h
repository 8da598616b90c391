#pragma once
#include <nlohmann/json.hpp>

namespace veskora {

// The game state as the runner's `state` command prints it.
nlohmann::json snapshot();

}  // namespace veskora
