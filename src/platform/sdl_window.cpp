#include "platform/sdl_window.h"

#include <SDL.h>

#include <cstdlib>

#include "runtime/text.h"

namespace veskora::platform {

namespace {

// SDL falls back to a dummy driver only when asked to, so without one of these the
// window would fail later and less clearly.
bool displayConfigured() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER");
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, std::string& why) {
    if (!displayConfigured()) {
        why = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = SDL_GetError();
        return nullptr;
    }
    // A software renderer unless SDL_RENDER_DRIVER asks for another: on a display without a
    // GPU, SDL's OpenGL renderer is itself a software rasteriser, with many threads and far
    // more memory, for a picture that only changes now and then.
    // SDL would otherwise put even a software renderer's window surface on an OpenGL texture.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    std::unique_ptr<SdlWindow> w(new SdlWindow);
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, rt::kStageWidth,
                                  rt::kStageHeight, SDL_WINDOW_RESIZABLE);
    if (w->window_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, 0);
    if (w->renderer_) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        // The logical size letterboxes the frame and maps mouse events back to stage coordinates.
        SDL_RenderSetLogicalSize(w->renderer_, rt::kStageWidth, rt::kStageHeight);
        w->texture_ = SDL_CreateTexture(w->renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                        rt::kStageWidth, rt::kStageHeight);
    }
    if (!w->texture_) {
        why = SDL_GetError();
        return nullptr;
    }
    w->arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    w->hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    // The arrow from the start: a window that never set a cursor shows the X server's bare one.
    if (w->arrow_) SDL_SetCursor(w->arrow_);
    SDL_StartTextInput();
    return w;
}

SdlWindow::~SdlWindow() {
    SDL_StopTextInput();
    if (arrow_) SDL_FreeCursor(arrow_);
    if (hand_) SDL_FreeCursor(hand_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Typing goes to the input field shown, as in the headless runner; its limit applies.
void SdlWindow::typeInto(rt::Runtime& rt, const std::string& text, bool backspace) {
    rt::TextField* field = rt.shownInput();
    if (!field) return;
    std::string current = field->text();
    if (!backspace) {
        field->typeText(current + text);
    } else if (size_t n = rt::utf8Length(current)) {
        field->typeText(rt::utf8Prefix(current, n - 1));
    }
}

bool SdlWindow::pumpEvents(rt::Runtime& rt) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEMOTION:
            rt.mouseMove(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) rt.mouseDown(e.button.x, e.button.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) rt.mouseUp(e.button.x, e.button.y);
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_BACKSPACE) typeInto(rt, {}, true);
            else if (e.key.repeat) break;
            else if (e.key.keysym.sym == SDLK_ESCAPE) rt.host().keyDown(rt::HostKey::Back);
            else if (e.key.keysym.sym == SDLK_F1) rt.host().keyDown(rt::HostKey::Menu);
            break;
        case SDL_TEXTINPUT:
            typeInto(rt, e.text.text, false);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                repaint_ = true;
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && focused_) {
                focused_ = false;
                rt.host().deactivate();
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !focused_) {
                focused_ = true;
                rt.host().activate();
            }
            break;
        default:
            break;
        }
    }
    return true;
}

void SdlWindow::present(const rt::Bitmap& frame) {
    SDL_UpdateTexture(texture_, nullptr, frame.pixels.data(), frame.width * 4);
    repaint();
}

void SdlWindow::repaint() {
    repaint_ = false;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void SdlWindow::showCursor(rt::Cursor cursor) {
    if (cursor == cursor_) return;
    cursor_ = cursor;
    SDL_Cursor* c = cursor == rt::Cursor::Button ? hand_ : arrow_;
    if (c) SDL_SetCursor(c);
}

}  // namespace veskora::platform
