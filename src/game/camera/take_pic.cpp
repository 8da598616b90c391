/*
 * Takes one photo as a sequence of steps driven by a frame listener on the screen, with zt going
 * from 0 to 1 to 2 and back. Blocking the input, taking the picture and waiting for the clip's
 * last frame fall on separate frames. current_ owns the running object, so dropping it ends the
 * photo, and the destructor takes the listener and clip away.
 */
#include "game/camera/take_pic.h"

#include "game/camera/album.h"
#include "game/camera/photo.h"
#include "game/common/game_state.h"
#include "game/common/screen.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"
#include "runtime/text.h"

namespace veskora {
namespace {

const bool registered = GameState::add({"TakePic", Lifetime::Game, {}, {transient(TakePic::zt), [] { TakePic::cancel(); }}, {}});

}  // namespace

TakePic::TakePic() : screen_(Screen::MC) {
    Album::addPic = true;
    if (screen_) screen_->addFrameListener(this, [this] { onFrame(); });
}

TakePic::~TakePic() {
    // current_ is static and may be destroyed after the runtime at program end, hence the check.
    if (screen_ && rt::Runtime::exists()) screen_->removeFrameListener(this);
    if (clip_ && clip_->parent()) clip_->parent()->removeChild(clip_.get());
}

void TakePic::open() { current_.reset(new TakePic()); }

void TakePic::cancel() { current_.reset(); }

void TakePic::onFrame() {
    if (zt == 0) {
        zt = 1;
        before_ = inputState();
        setInputState(Input::Blocked);
        clip_ = rt::Runtime::current().library().create<rt::Clip>("TakePic");
        if (!clip_) return finish();
        clip_->name = "takePic";
        clip_->mouseEnabled = false;
        screen_->addChild(clip_);
        if (auto t = clip_->child<rt::TextField>("t")) {
            t->setText("拍照中...");
            t->textColor = 0xFFFFFF;
            t->background = true;
            t->backgroundColor = 0x000000;
        }
    } else if (zt == 1) {
        zt = 2;
        Album::Photo& photo = Album::p.emplace_back();
        if (auto view = screen_->child(ui::kView)) photo = takePhoto(*view);
        Sounds::f_sound("photo");
    } else if (clip_->currentFrame() == clip_->totalFrames()) {
        finish();
    }
}

void TakePic::finish() {
    zt = 0;
    // A state set by other code in the meantime is kept; only the block is undone.
    if (inputState() == Input::Blocked) setInputState(before_);
    auto self = std::move(current_);  // this object goes when the call returns
}

}  // namespace veskora
