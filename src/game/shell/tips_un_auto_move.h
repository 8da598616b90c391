#pragma once
#include <memory>

#include "runtime/clip.h"

namespace veskora {

// "No automatic move now": a notice on the top clip that goes at the next press of the mouse
// button, wherever it falls. It leaves the input state alone.
class TipsUnAutoMove : public rt::Clip {
public:
    using rt::Clip::Clip;
    ~TipsUnAutoMove() override;
    // Shows a new notice at (250, 180) of the top clip.
    static std::shared_ptr<TipsUnAutoMove> open();

private:
    void dismiss();
    std::weak_ptr<rt::DisplayObject> top_;
};

}  // namespace veskora
