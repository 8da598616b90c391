#pragma once
#include <optional>

#include "game/miti/miti.h"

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

// The eye sockets of room 32 (the face m13 at view 4, seen from afar as s_m13 at view 1) and
// the four pictures m13_1..m13_4 at views 5 to 8. State: 0 empty, 1 the big eye (tutorial),
// 2 the small eye (main game), 3 a picture chosen or passed by, 4 the piece fitted, 5 a last
// eye in the bright socket. `re` is the picture view seen last while at 2; `re_arr` entry k
// marks picture k chosen or completed.
class _13_Eyes : public Miti {
public:
    _13_Eyes();
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;

private:
    void sockets(const Click& click);
    void pictures(const Click& click);
};

}  // namespace veskora
