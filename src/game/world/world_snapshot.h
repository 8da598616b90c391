#pragma once
#include <nlohmann/json_fwd.hpp>

namespace veskora {

// Adds the world's part of the runner's snapshot: place, doors, crossed, signs, lift.
void addWorldSnapshot(nlohmann::json& state);

}  // namespace veskora
