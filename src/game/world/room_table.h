#pragma once
#include <string>
#include <vector>

namespace veskora {

// Target of a back arrow: the previous view, `s_cam`.
constexpr int kBackView = -1;

// One arrow or hotspot: clip number n (arrow f<n> or hotspot h<n>) and the view it leads to.
struct NavPair {
    int n;
    int target;  // a view of the same room, or kBackView
    bool operator==(const NavPair&) const = default;
};

struct ViewNav {
    std::vector<NavPair> arrows;    // tested in order, the first hit wins
    std::vector<NavPair> hotspots;
};

struct RoomInfo {
    int room;
    int floor;
    std::string name;
    std::vector<ViewNav> views;  // views[k - 1] is view k; empty when no view has a pair
};

// The 89 rooms of the building and its surroundings, in room-number order.
const std::vector<RoomInfo>& roomTable();
// The row of a room, or null for a number that names no room.
const RoomInfo* roomInfo(int room);
// Views the room has: those the table lists, at least one.
int roomViewCount(int room);

}  // namespace veskora
