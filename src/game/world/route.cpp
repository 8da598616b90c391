/*
 * Searches breadth first from the destination back to the start, so following the parent indices
 * from the start's entry gives the rooms already in walking order.
 */
#include "game/world/route.h"

#include "game/world/door.h"

namespace veskora {

std::vector<int> RouteSearch::rooms(int entry) const {
    std::vector<int> out;
    for (int e = entry; e >= 0 && e < int(note.size()); e = note[size_t(e)].parent) out.push_back(note[size_t(e)].room);
    return out;
}

RouteSearch searchRoute(const Door& door, int begin, int end) {
    RouteSearch search;
    std::vector<bool> reached(door.r.size(), false);
    auto inRange = [&](int room) { return room >= 0 && room < int(reached.size()); };
    if (!inRange(end)) return search;
    search.note.push_back({end, -1, -1});
    // The destination counts as reached from the outset, so a search with begin equal to end
    // leaves path at -1.
    reached[size_t(end)] = true;
    for (size_t e = 0; e < search.note.size(); ++e) {
        for (auto [s, view] : door.r[size_t(search.note[e].room)]) {
            const int next = door.side(s).room;
            // The search runs against the walk: the walker leaves from the partner side, so that
            // is the one tested for open.
            const int walkerSide = Door::partner(s);
            if (!inRange(next) || reached[size_t(next)] || door.redLetter(s) || door.state(walkerSide) != kOpen)
                continue;
            reached[size_t(next)] = true;
            search.note.push_back({next, int(e), walkerSide});
            if (next == begin) {
                search.path = int(search.note.size()) - 1;
                return search;
            }
        }
    }
    return search;
}

}  // namespace veskora
