#pragma once
#include <functional>
#include <vector>

namespace veskora {

// One objective: a title for the announcement, a description for the big map, and what the
// maps mark: a room (with its floor), a list of floors, or nothing.
struct AimRow {
    const char* title;
    const char* description;
    int floor = 0;  // the room's floor, with `room`
    int room = 0;   // 0: no room
    std::vector<int> floors;
};

// The 37 objectives; the slot record stores row numbers, so rows keep their places.
const std::vector<AimRow>& aimTable();

// A story event's end that chooses an objective. The first row that matches wins.
struct AimRule {
    int plot;
    int passage;              // the passage that ended; 0 for any
    std::vector<int> anyOf;   // one of these story-line nodes is on the path (empty: no need)
    std::vector<int> noneOf;  // none of these is on the path
    int row;
};
const std::vector<AimRule>& aimRules();

// The objective chosen when `passage` of story event `plot` ends, -1 when the objective stays.
// `onPath` tells whether a story-line node was taken.
int aimRule(int plot, int passage, const std::function<bool(int)>& onPath);

}  // namespace veskora
