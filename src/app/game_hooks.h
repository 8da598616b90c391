#pragma once
#include <functional>

#include <nlohmann/json.hpp>

#include "app/launch.h"
#include "runtime/runtime.h"

namespace veskora {

// What the app needs from the game: start it on a fresh runtime, and describe its state.
struct GameHooks {
    std::function<void(rt::Runtime&, const LaunchOptions&)> boot;
    std::function<nlohmann::json()> snapshot;
    // Optional: the same snapshot written straight as JSON text (`state`).
    std::function<std::string()> snapshotText;
    // Optional: a cheaper snapshot, as JSON text, that holds at least the top-level key asked
    // for (`until`).
    std::function<std::string(const std::string&)> snapshotFor;
};

GameHooks gameHooks();

}  // namespace veskora
