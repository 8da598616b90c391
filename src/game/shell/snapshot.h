#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace veskora {

// The game state as the runner's `state` command prints it: every subsystem's part of it, as
// each registered it with its state (GameState).
nlohmann::json snapshot();
// The same as the JSON text the runner prints.
std::string snapshotText();
// Its top-level `key` alone, built by the subsystem that writes it.
std::string snapshotFor(const std::string& key);

}  // namespace veskora
