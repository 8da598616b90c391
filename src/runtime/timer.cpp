/*
 * Implements an interval timer that is registered with the current Runtime while it runs and works
 * out on virtual time when it is due next. start() registers it, fire() counts and calls the
 * handlers, and stop() or the destructor removes it. Each new period begun by start() or
 * setDelay() takes a fresh order number, which places the timer behind those started earlier.
 */
#include "runtime/timer.h"

#include <algorithm>
#include <cmath>

#include "runtime/runtime.h"

namespace veskora::rt {

Timer::Timer(double delayMs, int repeatCount) : repeatCount(repeatCount), delayMs_(delayMs) {}

Timer::~Timer() {
    // A timer may outlive the Runtime, hence the check.
    if (Runtime::exists()) Runtime::current().removeTimer(this);
}

// Never more often than 60 times a second.
int64_t Timer::period() const { return std::max(int64_t(std::llround(delayMs_ * kTicksPerMs)), kMinTimerPeriod); }

void Timer::start() {
    if (running_) return;
    Runtime& rt = Runtime::current();
    running_ = true;
    due_ = rt.now() + period();
    order_ = rt.nextTimerOrder();
    rt.addTimer(this);
}

void Timer::stop() {
    if (!running_) return;
    running_ = false;
    if (Runtime::exists()) Runtime::current().removeTimer(this);
}

void Timer::reset() {
    stop();
    count_ = 0;
}

void Timer::setDelay(double ms) {
    delayMs_ = ms;
    if (!running_) return;
    Runtime& rt = Runtime::current();
    due_ = rt.now() + period();
    order_ = rt.nextTimerOrder();
}

void Timer::fire() {
    ++count_;
    bool last = repeatCount > 0 && count_ >= repeatCount;
    // Stopping or moving on comes before the handlers, so a start(), stop() or setDelay() made in
    // one has the final word. Adding to the old due time, not to now, keeps late firings from
    // shifting the later ones.
    if (last)
        stop();
    else
        due_ += period();
    // A handler may destroy this timer, and with it the handler itself: each runs from a copy.
    std::weak_ptr<bool> alive = alive_;
    if (auto tick = onTick) tick();
    if (!last || alive.expired()) return;
    if (auto complete = onComplete) complete();
}

}  // namespace veskora::rt
