#include "game/world/map.h"

#include "game/common/game_state.h"
#include "game/world/move_ai.h"
#include "game/world/room.h"

namespace veskora {
namespace {

const bool registered =
    GameState::add({"Map", Lifetime::Game, {saved("autoMove", Map::autoMove)}, {}, {}}) &&
    GameState::add({"Move_Ai", Lifetime::Game, {}, {transient(Move_Ai::zt)}, {}});

}  // namespace

Map::Map() { visit(Room::room); }

void Map::visit(int r) {
    if (r >= 1 && r <= Room::total) room[size_t(r)] = 1;
}

void Map::mapShow(rt::Clip*, Door&) {}

}  // namespace veskora
