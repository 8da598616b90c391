#include "game/shell/time.h"

#include <string>

#include "runtime/runtime.h"
#include "runtime/text.h"
#include "runtime/timer.h"

namespace veskora {

int Time::s = 0;
std::shared_ptr<rt::Container> Time::display_;

namespace {

std::unique_ptr<rt::Timer> g_timer;
// The stage of the runtime g_timer was made for: each run gets a timer of its own.
std::weak_ptr<rt::Container> g_timerStage;
bool g_attached = false;

std::string twoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

void writeField(rt::Container* clip, const char* name, int value) {
    if (auto field = clip->child<rt::TextField>(name)) field->setText(twoDigits(value));
}

}  // namespace

rt::Timer& Time::timer() {
    auto stage = rt::Runtime::current().stagePtr();
    if (!g_timer || g_timerStage.lock() != stage) {
        g_timer = std::make_unique<rt::Timer>(1000);
        g_timer->onTick = [] {
            if (g_attached) tick();
        };
        g_timerStage = stage;
    }
    return *g_timer;
}

Time::Time(std::shared_ptr<rt::Container> display) {
    display_ = std::move(display);
    timer();
    g_attached = true;
}

void Time::startTime() { timer().start(); }
void Time::stopTime() { timer().stop(); }

void Time::endTime() {
    timer().stop();
    g_attached = false;
}

bool Time::running() { return g_timer && g_timerStage.lock() && g_timer->running(); }

std::array<int, 3> Time::showTime(rt::Container* clip) {
    std::array<int, 3> hms{s / 3600, (s / 60) % 60, s % 60};
    if (clip) {
        writeField(clip, "s", hms[2]);
        writeField(clip, "m", hms[1]);
        writeField(clip, "h", hms[0]);
    }
    return hms;
}

void Time::tick() {
    s += 1;
    showTime(display_.get());
}

}  // namespace veskora
