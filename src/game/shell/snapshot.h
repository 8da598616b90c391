#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace veskora {

// The game state as the runner's `state` command prints it: every subsystem's part of it, as
// each registered it with its state (GameState).
nlohmann::json snapshot();
// The part of it that holds the top-level `key`, built by the subsystem that writes it.
nlohmann::json snapshotFor(const std::string& key);

}  // namespace veskora
