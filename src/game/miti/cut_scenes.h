#pragma once
#include <functional>

namespace veskora {

// The cut-scenes that puzzles start; the movie layer sets them. Unset, nothing plays and
// the puzzle's own state changes stand.
struct CutScenes {
    // The electric screen of `door` lowers, seen from its place floor:room:view.
    inline static std::function<void(int floor, int room, int view, int door)> DoorControlSystem;
};

}  // namespace veskora
