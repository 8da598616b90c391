#pragma once

namespace veskora {

// The Android tap ripple: plays once at the pointer on the top clip, then goes.
class Click_mc {
public:
    static void show();
};

}  // namespace veskora
