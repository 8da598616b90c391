/*
 * Reads the player's place and the door, sign and lift state into JSON, with the place depending
 * on the room object and the rest on the door object.
 */
#include "game/world/world_snapshot.h"

#include <nlohmann/json.hpp>

#include "game/shell/main.h"
#include "game/world/door.h"
#include "game/world/room.h"

namespace veskora {

void addWorldSnapshot(nlohmann::json& state) {
    const Door* door = Main::_door.get();
    if (Main::_room)
        state["place"] = {{"floor", Room::floor}, {"room", Room::room}, {"cam", Room::cam}, {"s_cam", Room::s_cam}};
    if (!door) {
        // Without doors these four keys are still present, as null, whereas a missing room adds no
        // place key.
        state["doors"] = state["crossed"] = state["signs"] = state["lift"] = nullptr;
        return;
    }
    nlohmann::json doors = nlohmann::json::object(), crossed = nlohmann::json::array();
    for (int id = 1; id < Door::kSides; ++id) {
        if (!door->side(id).exists) continue;
        doors[std::to_string(id)] = door->state(id);
        if (door->zt[size_t(id)]) crossed.push_back(id);
    }
    nlohmann::json signs = nlohmann::json::object();
    for (int k = 1; k <= Door::kSigns; ++k) signs[std::to_string(k)] = door->letter[size_t(k)].active;
    state["doors"] = doors;
    state["crossed"] = crossed;
    state["signs"] = signs;
    // The lift floor is asked of the room, so it is null when only the doors exist.
    state["lift"] = Main::_room ? nlohmann::json(Main::_room->liftFloor()) : nlohmann::json();
}

}  // namespace veskora
