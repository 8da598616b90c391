#pragma once
#include <vector>

#include "game/world/door_table.h"
#include "game/world/room_table.h"
#include "runtime/value.h"

namespace veskora {

class Door;

// A door side that the moving wall changes, and its state while the wall stands aside.
struct WallSide {
    int side;
    DoorState moved;
};

// The ten sides, in the order their states before the move are kept.
const std::vector<WallSide>& wallSides();

// The wall of room 1 moves aside: each side's state goes into `stored` and the side takes its
// moved state; side 189 of room 84 then leads into the secret passage (room 89) and room 1's
// third view loses its hotspot.
void moveWallAside(Door& doors, rt::Value& stored, std::vector<NavPair>& roomOneView3);
// And back: the stored states return, side 189 leads to the kitchen again, the hotspot too.
void moveWallBack(Door& doors, const rt::Value& stored, std::vector<NavPair>& roomOneView3);
// The hotspot list of room 1's third view for a wall moved aside or not.
std::vector<NavPair> roomOneView3Hotspots(bool moved);

}  // namespace veskora
