#pragma once
#include <memory>

#include "game/shell/new_object.h"

namespace veskora {

class Room;
class Door;
class Map;

// What one game is made of: the catalogue arrays and the world objects. The controller sets
// them before the catalogue is created; items, puzzles, story events and the controller all
// reach the same objects through them.
struct GameObjects {
    inline static std::shared_ptr<ItemArray> _item;
    inline static std::shared_ptr<MitiArray> _miti;
    inline static std::shared_ptr<PlotArray> _plot;
    inline static std::shared_ptr<Room> _room;
    inline static std::shared_ptr<Door> _door;
    inline static std::shared_ptr<Map> _map;
};

}  // namespace veskora
