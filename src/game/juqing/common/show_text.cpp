/*
 * Timed helpers for story scenes: typing a line, shaking a clip, and telling when an animation has
 * come to rest. The typing and the shake start their own timer in the constructor, work in its
 * tick handler, then stop it and call their callback. Both hold what they change weakly, so a
 * screen may go while they run.
 */
#include "game/juqing/common/show_text.h"

#include "game/juqing/plot.h"
#include "runtime/clip.h"
#include "runtime/text.h"
#include "runtime/timer.h"

namespace veskora {

ShowText::ShowText(std::string line, Fields fields, std::function<bool()> ready, std::function<void()> done,
                   double tickMs, int repeatCount)
    : str(std::move(line)),
      length_(rt::utf8Length(str)),
      fields_(std::move(fields)),
      ready_(std::move(ready)),
      done_(std::move(done)),
      timer_(std::make_unique<rt::Timer>(tickMs, repeatCount)) {
    if (auto tt = fields_.tt.lock()) tt->setText("");
    timer_->onTick = [this] { time(); };
    timer_->start();
}

ShowText::~ShowText() = default;

bool ShowText::running() const { return timer_->running(); }

void ShowText::stop() {
    timer_->stop();
    done_ = nullptr;
}

// A line of three characters takes three ticks to type; the fourth shows the marker and tries to
// finish.
void ShowText::time() {
    if (Plot::auto_) return finish();  // fast-forward leaves what is typed so far
    auto td = fields_.td.lock();
    if (size_t(i) < length_) {
        ++i;
        if (td) td->setText(rt::utf8Prefix(str, size_t(i)));
        return;
    }
    if (auto end = fields_.textEnd.lock()) end->alpha = 1;
    finish();
}

void ShowText::finish() {
    // Not ready yet: the timer is left running, so the next tick asks again.
    if (ready_ && !ready_()) return;
    timer_->stop();
    if (auto done = std::move(done_)) done();  // may destroy this typing
}

Shake::Shake(std::shared_ptr<rt::DisplayObject> clip, int turns, int dir, int low, int high, int step, double ms,
             std::function<void()> done)
    : mc(clip),
      y(clip ? clip->y : 0),
      num(turns),
      fx(dir),
      bottom(low),
      top(high),
      speed(step),
      done_(std::move(done)),
      timer(std::make_unique<rt::Timer>(ms)) {
    timer->onTick = [this] { f(); };
    timer->start();
}

Shake::~Shake() = default;

bool Shake::running() const { return timer->running(); }

void Shake::stop() {
    timer->stop();
    done_ = nullptr;
}

// With origin 100, num 2, fx 1, bottom 4, top -4 and speed 2, y goes 102, 104 (turn), 102, 100,
// 98, 96 (turn), 98, 100 and ends. Passing the origin ends the shake only once num is down to 0.
void Shake::f() {
    auto clip = mc.lock();
    if (!clip) {  // the clip went with its screen: nothing left to shake
        timer->stop();
        if (auto done = std::move(done_)) done();
        return;
    }
    clip->y += fx * speed;
    if (num == 0 && ((fx < 0 && clip->y <= y) || (fx > 0 && clip->y >= y))) {
        clip->y = y;
        timer->stop();
        if (auto done = std::move(done_)) done();
    } else if (fx > 0 && clip->y >= y + bottom) {
        clip->y = y + bottom;
        fx = -1;
        --num;
    } else if (fx < 0 && clip->y <= y + top) {
        clip->y = y + top;
        fx = 1;
        --num;
    }
}

AnimationWait::AnimationWait(std::function<std::shared_ptr<rt::DisplayObject>()> animation)
    : animation_(std::move(animation)) {}

bool AnimationWait::settled() {
    if (settled_) return true;
    auto anim = std::dynamic_pointer_cast<rt::Clip>(animation_ ? animation_() : nullptr);
    const int frame = anim ? anim->currentFrame() : 0;
    // The wrap test is for a looping clip: frame 18 at the last look and 3 now means it passed its
    // end in between. The result is latched, so a loop that plays on stays settled.
    settled_ = !anim || frame == anim->totalFrames() || !anim->isPlaying() || frame < lastFrame_;
    lastFrame_ = frame;
    return settled_;
}

}  // namespace veskora
