#include "game/world/map.h"

#include "game/world/room.h"

namespace veskora {

Map::Map() {
    autoMove = 0;
    visit(Room::room);
}

void Map::visit(int r) {
    if (r >= 1 && r <= Room::total) room[size_t(r)] = 1;
}

void Map::mapShow(rt::Clip*, Door&) {}

}  // namespace veskora
