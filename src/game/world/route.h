#pragma once
#include <vector>

namespace veskora {

class Door;

// One entry of the walk's search list: a room, the entry one crossing nearer the destination,
// and the side (whose clip stands in this room) that leads there.
struct RouteEntry {
    int room;
    int parent;  // -1 for the destination
    int side;    // -1 for the destination
};

// The search list, built breadth first from the destination back to the start.
struct RouteSearch {
    std::vector<RouteEntry> note;
    int path = -1;  // the entry of the start room, -1 when no route exists

    // Rooms from `entry` to the destination, in walking order; empty for -1.
    std::vector<int> rooms(int entry) const;
};

// The route with the fewest door crossings from `begin` to `end`. A crossing counts only when
// the walker's side is open now and the door belongs to no unlit sign; the far side may be in
// any state, since crossing opens it. Ties go to the route found first: rooms in the order they
// were reached from the destination, each room's doors by ascending side id.
RouteSearch searchRoute(const Door& door, int begin, int end);

}  // namespace veskora
