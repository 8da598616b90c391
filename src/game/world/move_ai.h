#pragma once

namespace veskora {

// Automatic movement along the shortest door route.
class Move_Ai {
public:
    inline static int zt = 0;  // 1 while a walk runs; the door crossing hands the input back to it
};

}  // namespace veskora
