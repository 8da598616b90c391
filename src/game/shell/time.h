#pragma once
#include <array>
#include <memory>

namespace veskora {
namespace rt {
class Container;
class Timer;
}  // namespace rt

// The play clock: seconds of play, counted by a 1000 ms timer. All class-wide.
class Time {
public:
    // Remembers `display` (fields h, m, s) and attaches the tick. The clock stands still, even
    // when the host started it before the build (an activate on a title screen).
    explicit Time(std::shared_ptr<rt::Container> display);

    static int s;  // seconds of play

    static void startTime();
    static void stopTime();
    static void endTime();  // stops and detaches the tick (end of a game)
    // Writes hours, minutes and seconds (two digits at least) into h, m and s of `clip`.
    static std::array<int, 3> showTime(rt::Container* clip);
    static bool running();
    // A load: the clock starts when play begins, not under the waiting screen before it.
    static void startWhenPlayBegins();
    // Play begins (the waiting screen ends): starts the clock a load asked for.
    static void playBegins();

private:
    static void tick();
    static rt::Timer& timer();
};

}  // namespace veskora
