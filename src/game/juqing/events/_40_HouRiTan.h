#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// The epilogue, the whole of its game: four passages in a row, in the park and at the test
// ground, with the bar, the small map and the party hidden; its end returns to the menu.
class _40_HouRiTan : public Plot {
public:
    void built() override;

protected:
    int jump() override { return index == 1 ? 2 : index == 2 ? 3 : 4; }
};

}  // namespace veskora
