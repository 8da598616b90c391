#pragma once
#include <optional>

namespace veskora {

class Item;

// Where an eye put into the face of room 32 goes: the puzzle's new state and whether it fills
// the bright socket `yang` (else the dark one, `yin`).
struct EyePlacement {
    double zt;
    bool bright;
};

// The sockets' rule for the held item at state `zt`: the small eye opens the main game, the big
// eye the tutorial (`tutorial`: node 100 on the story line), and once either is in, an eye
// clicked onto the bright socket (`onBright`) is the last one. Only a whole eye (state 2) fits.
std::optional<EyePlacement> placeEye(double zt, const Item& held, bool tutorial, bool onBright);

}  // namespace veskora
