#pragma once
#include <vector>

namespace veskora {

// One outer clip of a puzzle on the view layer: its scene clip or close-up m<id>, scene
// object s_m<id>, clue t_m<id>, clue button b_t_m<id>, or its own clip where that has
// another name. The inner clips of a puzzle live inside these.
struct MitiPlace {
    int miti;
    const char* clip;
    int room;
    std::vector<int> views;
};

// Every outer clip of the 63 puzzles, by puzzle id; puzzles 1, 5, 6 and 27 stand in no view.
const std::vector<MitiPlace>& mitiPlaces();

}  // namespace veskora
