/*
 * Keeps the running game's objects in static shared pointers and answers lookups from them. A
 * lookup gives null while its pointer is empty, so callers must test the result; the group
 * registered here empties all six on a reset.
 */
#include "game/common/catalogue.h"

#include "game/common/game_state.h"

namespace veskora {

std::shared_ptr<ItemArray> GameObjects::_item;
std::shared_ptr<MitiArray> GameObjects::_miti;
std::shared_ptr<PlotArray> GameObjects::_plot;
std::shared_ptr<Room> GameObjects::_room;
std::shared_ptr<Door> GameObjects::_door;
std::shared_ptr<Map> GameObjects::_map;

// World objects go before the catalogue arrays. An object shared elsewhere lives on until that
// owner lets go.
void GameObjects::release() {
    _room.reset();
    _map.reset();
    _door.reset();
    _plot.reset();
    _miti.reset();
    _item.reset();
}

namespace {
const bool registered = GameState::add({"GameObjects", Lifetime::Game, {}, {[] { GameObjects::release(); }}, {}});
}  // namespace

Item* item(int id) { return GameObjects::_item ? GameObjects::_item->at(id) : nullptr; }
Miti* miti(int id) { return GameObjects::_miti ? GameObjects::_miti->at(id) : nullptr; }
Plot* plot(int id) { return GameObjects::_plot ? GameObjects::_plot->at(id) : nullptr; }
Room* gameRoom() { return GameObjects::_room.get(); }
Door* gameDoors() { return GameObjects::_door.get(); }
Map* gameMap() { return GameObjects::_map.get(); }

}  // namespace veskora
