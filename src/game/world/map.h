#pragma once
#include <array>

namespace veskora {
namespace rt {
class Clip;
}
class Door;

// The building map. So far it keeps the visited-room flags that the redraw sets and that
// story events, puzzles and the walk read; the small and big map pictures come later.
class Map {
public:
    Map();  // nothing visited but the room the player stands in

    inline static int autoMove = 0;  // walks started in this game
    std::array<int, 101> room{};     // 1 once room r (1..100) was entered
    bool canshow1 = false;           // plan of floors 1 to 4 revealed
    bool canshow2 = false;           // plan below ground revealed
    int end = -1;                    // the walk's destination

    // Marks room r visited; rooms beyond the covered range have no flag.
    void visit(int r);
    // Redraws the small map `s_map` (the picture itself is not drawn yet).
    void mapShow(rt::Clip* s_map, Door& door);
};

}  // namespace veskora
