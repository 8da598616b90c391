#include "game/shell/snapshot.h"

#include "game/common/game_state.h"

namespace veskora {

nlohmann::json snapshot() { return GameState::snapshot(); }

}  // namespace veskora
