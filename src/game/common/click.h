#pragma once

namespace veskora {
namespace rt {
class DisplayObject;
}

// One mouse-up in play, as the controller hands it down the road: the point in stage
// coordinates and the object the runtime found under it.
struct Click {
    double x = 0, y = 0;
    const rt::DisplayObject* target = nullptr;
};

}  // namespace veskora
