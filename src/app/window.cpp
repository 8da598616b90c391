/*
 * Runs the game's real-time loop: each pass pumps the window's events, advances the runtime by the
 * time gone by, lets StageView present the stage if needed and sleeps out the rest of the frame.
 * The loop ends when the host asks to exit or pumpEvents returns false.
 */
#include "app/window.h"

#include <SDL.h>

#include <algorithm>

#include "app/session.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_window.h"

namespace veskora {

namespace {
constexpr Uint64 kFrameMs = 1000 / rt::kFramesPerSecond;
// After a stall (a dragged window, a debugger) the game resumes instead of racing to catch up.
constexpr Uint64 kMaxStepMs = 250;
}  // namespace

bool StageView::refresh(rt::Runtime& rt) {
    const uint64_t changes = rt.changes();
    // shown_ starts empty and so equals no count, which makes the first refresh render.
    if (shown_ == changes) {
        if (!window_.needsRepaint()) return false;
        window_.repaint();
        return true;
    }
    renderer_.renderStage(rt, frame_);
    window_.present(frame_);
    shown_ = changes;
    return true;
}

int runWindow(const LaunchOptions& opts, const GameHooks& hooks, std::ostream& out, std::ostream& err) {
    std::string why;
    auto window = platform::SdlWindow::open("Veskora", why);
    if (!window) {
        err << "veskora: no display available; run with --headless (see README)\n"
            << "veskora: " << why << std::endl;
        return 1;
    }
    auto audio = std::make_shared<platform::SdlAudio>(platform::SdlAudio::defaultDirs());
    Session session(opts, hooks, audio, localNowMs(), out, err);
    rt::Runtime& rt = session.runtime();
    StageView view(*window, session.renderer());

    Uint64 last = SDL_GetTicks64();
    while (!rt.host().exitRequested && window->pumpEvents(rt)) {
        Uint64 now = SDL_GetTicks64();
        // After a 1000 ms stall the game advances 250 ms; last still moves to now, so the other
        // 750 are dropped.
        rt.advanceMs(double(std::min(now - last, kMaxStepMs)));
        last = now;
        view.refresh(rt);
        window->showCursor(rt.cursor);
        Uint64 spent = SDL_GetTicks64() - now;
        // Tested before subtracting, since the unsigned difference would wrap on a slow frame.
        if (spent < kFrameMs) SDL_Delay(Uint32(kFrameMs - spent));
    }
    return 0;
}

}  // namespace veskora
