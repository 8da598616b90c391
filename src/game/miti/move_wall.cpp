#include "game/miti/move_wall.h"

#include "game/world/door.h"

namespace veskora {
namespace {

constexpr int kRedirected = 189;        // room 84's door to the kitchen
constexpr int kKitchen = 4, kPassage = 89;
constexpr NavPair kToView4{2, 4};       // hotspot 2 of room 1's third view

const std::vector<WallSide> kSides = {
    {3, kNotYetOpen},    // room 1 view 3, to room 3
    {4, kBlocked},       // room 3, to room 1
    {9, kNotYetOpen},    // room 5, to room 1
    {10, kNotYetOpen},   // room 1 view 3, to room 5
    {11, kNotYetOpen},   // room 5 view 2, to room 1 view 4
    {12, kNotYetOpen},   // room 1 view 4, to room 5 view 2
    {191, kBlocked},     // room 84 view 2, to room 1 view 4
    {192, kNotYetOpen},  // room 1 view 4, to room 84 view 2
    {239, kOpen},        // room 89 view 2, to room 82 view 2
    {240, kOpen},        // room 82 view 2, to room 89 view 2
};

void leadTo(Door& doors, int room) {
    doors.d[size_t(kRedirected)].room = room;
    doors.f_room();
}

}  // namespace

const std::vector<WallSide>& wallSides() { return kSides; }

std::vector<NavPair> roomOneView3Hotspots(bool moved) {
    if (moved) return {};
    return {kToView4};
}

void moveWallAside(Door& doors, rt::Value& stored, std::vector<NavPair>& roomOneView3) {
    stored = rt::Value::array();
    for (const WallSide& s : kSides) {
        stored.push(int(doors.state(s.side)));
        doors.setState(s.side, s.moved);
    }
    leadTo(doors, kPassage);
    roomOneView3 = roomOneView3Hotspots(true);
}

void moveWallBack(Door& doors, const rt::Value& stored, std::vector<NavPair>& roomOneView3) {
    for (size_t k = 0; k < kSides.size(); ++k)
        if (stored[k].isNumber()) doors.setState(kSides[k].side, DoorState(stored[k].asInt()));
    leadTo(doors, kKitchen);
    roomOneView3 = roomOneView3Hotspots(false);
}

}  // namespace veskora
