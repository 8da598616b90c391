/*
 * Counts play seconds in Time::s with one timer, made on first use, and writes them to the display
 * last given to the constructor. Counting needs both a running timer and an attached tick:
 * startTime provides the first, the constructor the second, and endTime ends both. After a load,
 * startWhenPlayBegins leaves a request that playBegins uses up once.
 */
#include "game/shell/time.h"

#include <string>

#include "game/common/game_state.h"
#include "game/common/state_writer.h"
#include "runtime/runtime.h"
#include "runtime/text.h"
#include "runtime/timer.h"

namespace veskora {

int Time::s = 0;

namespace {

// The clock's timer belongs to the run's runtime: a new run makes a new one.
std::unique_ptr<rt::Timer> g_timer;
bool g_attached = false;
std::shared_ptr<rt::Container> g_display;  // the fields the tick writes
bool g_startAtPlay = false;                // a load asked for the clock once play begins

// Registered in two parts because the lifetimes differ: the seconds belong to the game, the timer
// and display to the run.
const bool registered =
    GameState::add({"Time", Lifetime::Game, {saved("time_s", Time::s)}, {transient(g_startAtPlay)},
                    [](StateWriter& state) { state.field("clock", Time::s); }}) &&
    GameState::add({"Time.timer", Lifetime::Run, {},
                    {transient(g_display), transient(g_attached), [] { g_timer.reset(); }}, {}});

// Pads but does not cut: 7 gives "07" and 123 gives "123".
std::string twoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

void writeField(rt::Container* clip, const char* name, int value) {
    if (auto field = clip->child<rt::TextField>(name)) field->setText(twoDigits(value));
}

}  // namespace

rt::Timer& Time::timer() {
    if (!g_timer) {
        g_timer = std::make_unique<rt::Timer>(1000);
        g_timer->onTick = [] {
            if (g_attached) tick();
        };
    }
    return *g_timer;
}

// Leaves s untouched, so seconds already counted or loaded stay.
Time::Time(std::shared_ptr<rt::Container> display) {
    g_display = std::move(display);
    timer().stop();
    g_attached = true;
}

void Time::startTime() { timer().start(); }
void Time::stopTime() { timer().stop(); }

void Time::endTime() {
    timer().stop();
    g_attached = false;
}

// Looks at g_timer directly, so asking does not create the timer.
bool Time::running() { return g_timer && g_timer->running(); }

void Time::startWhenPlayBegins() { g_startAtPlay = true; }

void Time::playBegins() {
    if (!g_startAtPlay) return;
    g_startAtPlay = false;
    startTime();
}

std::array<int, 3> Time::showTime(rt::Container* clip) {
    // For example, 7384 seconds give {2, 3, 4}; the hours have no upper limit.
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
    showTime(g_display.get());
}

}  // namespace veskora
