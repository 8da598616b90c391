#pragma once
#include <ostream>

#include "app/game_hooks.h"
#include "app/launch.h"
#include "platform/sdl_window.h"
#include "render/renderer.h"

namespace veskora {

// Plays the game in a window until the player closes it or the game exits. Returns the
// exit status: 0, or 1 when no display is available.
// The stage in the window: drawn and presented when it changed since it was last shown, or
// when the window lost its picture; otherwise left as it is.
class StageView {
public:
    StageView(platform::SdlWindow& window, render::Renderer& renderer) : window_(window), renderer_(renderer) {}
    bool refresh(rt::Runtime& rt);  // whether it presented

private:
    platform::SdlWindow& window_;
    render::Renderer& renderer_;
    rt::Bitmap frame_;
    std::optional<uint64_t> shown_;  // the runtime's change count in the window
};

int runWindow(const LaunchOptions& opts, const GameHooks& hooks, std::ostream& out, std::ostream& err);

}  // namespace veskora
