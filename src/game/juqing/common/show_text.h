#pragma once
#include <functional>
#include <memory>
#include <string>

namespace veskora {
namespace rt {
class DisplayObject;
class TextField;
class Timer;
}  // namespace rt

// Types a line into the dialogue line, one character (not byte) a tick, 20 ms by default.
// When the line is whole, the end-of-line marker shows; with fast-forward on it stops where it
// is. Either way it is done only once `ready` holds (a story line waits for the story picture's
// animation; a cut-scene line never waits), and then calls `done` once and stops.
class ShowText {
public:
    struct Fields {
        std::weak_ptr<rt::TextField> td;                // the dialogue line typed into
        std::weak_ptr<rt::DisplayObject> textEnd;       // the end-of-line marker
        std::weak_ptr<rt::TextField> tt;                // the message line, emptied at the start
    };
    static constexpr double kTickMs = 20;

    ShowText(std::string str, Fields fields, std::function<bool()> ready, std::function<void()> done,
             double tickMs = kTickMs, int repeatCount = 0);
    ~ShowText();
    ShowText(const ShowText&) = delete;
    ShowText& operator=(const ShowText&) = delete;

    bool running() const;
    void stop();  // no more ticks, and no `done`
    int shown() const { return i; }

private:
    void time();  // one tick
    void finish();

    std::string str;
    int i = 0;  // characters shown
    size_t length_;
    Fields fields_;
    std::function<bool()> ready_;
    std::function<void()> done_;
    std::unique_ptr<rt::Timer> timer_;
};

// Moves a clip up and down: `num` turns between origin + `bottom` and origin + `top`, `speed`
// pixels a tick of `ms`, starting in direction `fx` (1 down, -1 up); back at the origin after
// the last turn it calls `done` once and stops.
class Shake {
public:
    Shake(std::shared_ptr<rt::DisplayObject> mc, int num, int fx, int bottom, int top, int speed, double ms,
          std::function<void()> done);
    ~Shake();
    Shake(const Shake&) = delete;
    Shake& operator=(const Shake&) = delete;

    bool running() const;
    void stop();  // where it is, with no `done`

private:
    void f();  // one tick

    std::weak_ptr<rt::DisplayObject> mc;
    double y;  // the origin
    int num, fx, bottom, top, speed;
    std::function<void()> done_;
    std::unique_ptr<rt::Timer> timer;
};

// Whether a story picture's animation has come to rest: none at all, at its last frame, stopped
// short of it (it would never get there), or seen wrapping round past it since the last look.
class AnimationWait {
public:
    explicit AnimationWait(std::function<std::shared_ptr<rt::DisplayObject>()> animation);
    bool settled();

private:
    std::function<std::shared_ptr<rt::DisplayObject>()> animation_;
    int lastFrame_ = 0;
    bool settled_ = false;
};

}  // namespace veskora
