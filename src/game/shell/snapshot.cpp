/*
 * Forwards to GameState, so callers of these functions need not include its header.
 */
#include "game/shell/snapshot.h"

#include "game/common/game_state.h"

namespace veskora {

nlohmann::json snapshot() { return GameState::snapshot(); }

std::string snapshotText() { return GameState::snapshotText(); }

std::string snapshotFor(const std::string& key) { return GameState::snapshotFor(key); }

}  // namespace veskora
