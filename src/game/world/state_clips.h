#pragma once
#include <vector>

namespace veskora {
namespace rt {
class Clip;
}
class Door;

// A clip of a room's view layer whose frame follows the game's state. The content places it
// under `name`; each redraw of a matching view shows it (the first row matching room and view).
struct StateClip {
    int room;
    std::vector<int> views;  // empty: every view
    const char* name;        // instance name in the view layer
    const char* symbol;      // the library symbol
    void (*show)(rt::Clip& clip, const Door& door);

    bool shownIn(int room, int view) const;
};

const std::vector<StateClip>& stateClips();

}  // namespace veskora
