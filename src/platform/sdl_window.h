#pragma once
#include <memory>
#include <string>

#include "runtime/runtime.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;

namespace veskora::platform {

// The game's window: shows stage frames scaled to the window with the aspect kept, and
// turns the player's input into runtime events.
class SdlWindow {
public:
    // Null when no display can be opened; `why` then says what failed.
    static std::unique_ptr<SdlWindow> open(const std::string& title, std::string& why);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Feeds the pending input to the runtime; false once the player closed the window.
    bool pumpEvents(rt::Runtime& rt);
    void present(const rt::Bitmap& frame);
    // Whether the window lost its picture (uncovered, resized) since the last present.
    bool needsRepaint() const { return repaint_; }
    void repaint();  // shows the last frame again
    void showCursor(rt::Cursor cursor);

private:
    SdlWindow() = default;
    void typeInto(rt::Runtime& rt, const std::string& text, bool backspace);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    rt::Cursor cursor_ = rt::Cursor::Arrow;
    bool focused_ = true;  // a window starts focused: start-up sends no activate
    bool repaint_ = false;
};

}  // namespace veskora::platform
