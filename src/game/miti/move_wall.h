#pragma once
#include <vector>

#include "game/miti/miti.h"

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

// The moving wall: its panel `m30` in room 84 (groove `ao`, button `btn`) takes the battery and
// then moves the wall `m30` of room 1 aside and back. State: 0 no power, 1 powered, 2 moved;
// `re` the room whose panel holds the battery; `re_arr` the ten sides' states from before the
// move. In the tutorial the wall is moved silently at the first click the puzzles are offered.
class _30_MoveWall : public Miti {
public:
    _30_MoveWall();
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;

private:
    void move(bool aside);
};

}  // namespace veskora
