/*
 * Plays a one-shot ripple at the pointer: show() adds it to the top clip with its mouse input off,
 * and a frame listener removes it on its last frame.
 */
#include "game/shell/click_mc.h"

#include "game/shell/game.h"
#include "game/shell/main.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"

namespace veskora {

void Click_mc::show() {
    rt::Clip* top = Game::MC.get();
    auto& rt = rt::Runtime::current();
    auto ripple = rt.library().create<rt::Clip>("Click_mc");
    if (!top || !ripple) return;
    ripple->mouseEnabled = false;
    ripple->mouseChildren = false;
    const rt::Point at = top->globalToLocal(rt.pointer());
    ripple->x = at.x;
    ripple->y = at.y;
    top->addChild(ripple);
    ripple->gotoAndPlay(1);
    rt::Clip* raw = ripple.get();
    ripple->addFrameListener(raw, [raw] {
        if (raw->currentFrame() != raw->totalFrames()) return;
        // Holds the clip, as removing the child may drop its last owner mid-callback.
        rt::Ptr keep = raw->self();
        raw->removeFrameListener(raw);
        if (raw->parent()) raw->parent()->removeChild(raw);
    });
}

}  // namespace veskora
