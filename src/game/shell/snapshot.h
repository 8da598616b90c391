#pragma once
#include <nlohmann/json.hpp>

namespace veskora {

// The game state as the runner's `state` command prints it.
nlohmann::json snapshot();

// Whole numbers print as integers (3, not 3.0), so states read as the game writes them.
nlohmann::json snapshotNumber(double d);

}  // namespace veskora
