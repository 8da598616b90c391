#include "game/shell/waiting.h"

#include "game/common/catalogue.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/juqing/movie/movie.h"
#include "game/shell/game.h"
#include "game/shell/main.h"
#include "game/shell/time.h"
#include "game/world/room.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"

namespace veskora {

Waiting::Waiting() {
    Main::begin = false;
    setInputState(Input::Blocked);
    Sounds::f_bgm("clear");
    auto& rt = rt::Runtime::current();
    clip = rt.library().create<rt::Clip>("Waiting");
    if (!clip) return;
    clip->name = "waiting";
    if (rt::Clip* top = Game::MC.get()) top->addChild(clip);
    clip->gotoAndPlay(1);
    if (auto pictures = clip->child<rt::Clip>("mc"))
        pictures->gotoAndStop(int(rt.random() * kPictures) + 1);
    clip->addFrameListener(this, [this] { onFrame(); });
}

Waiting::~Waiting() {
    if (!clip || !rt::Runtime::exists()) return;
    clip->removeFrameListener(this);
    if (clip->parent()) clip->parent()->removeChild(clip.get());
}

void Waiting::onFrame() {
    if (clip->currentFrame() != clip->totalFrames()) return;
    // A title dialog open over the game's start (the Android exit dialog) keeps the screen up:
    // handing over now would leave the title state at -2 under a game that never begins.
    if (Game::zt == Title::Dialog) return;
    if (Game::zt == Title::InGame) {
        // The opening plays under the waiting screen and starts the music at its own end.
        if (Game::gameMode != Mode::Epilogue && !Movie::playing() && gameRoom()) gameRoom()->bgm();
        Main::begin = true;
        Time::playBegins();
    } else if (Game::zt == Title::Menu) {
        Sounds::f_bgm("m_menu");
    }
    auto self = Main::waiting;  // outlives this call
    clip->removeFrameListener(this);
    if (clip->parent()) clip->parent()->removeChild(clip.get());
    if (Main::waiting.get() == this) Main::waiting = nullptr;
}

void showWaiting() { Main::waiting = std::make_shared<Waiting>(); }

}  // namespace veskora
