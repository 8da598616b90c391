#pragma once
#include <memory>

namespace veskora {
namespace rt {
class Clip;
class Timer;
}  // namespace rt
class Room;
class Door;

// The zoom through a door: in, fading out, onto the door clip; the place switches; out again
// from the partner's clip. One object per crossing.
class Gd {
public:
    inline static int zt = 0;  // 0 none under way, 1 zooming in, 2 zooming out

    // `story`: the crossing of a story step, which hands the step back when it ends.
    Gd(Room& room, Door& door, bool story = false);
    ~Gd();
    Gd(const Gd&) = delete;
    Gd& operator=(const Gd&) = delete;

    // Starts the transition through `side`; nothing while another one runs.
    void f_gd(int side, int partner);

private:
    void tick();
    void zoomIn();
    void zoomOut();
    void switchPlace();
    void finish();
    void focusOn(int side);

    Room& room_;
    Door& door_;
    bool story_;
    std::shared_ptr<rt::Clip> mc_;  // the scene clip
    int side_ = -1, partner_ = -1;
    double _x = 0, _y = 0;  // focus: offset from the scene's origin at its current scale
    int zoomSteps_ = 0;     // zoom-in steps made at the switch, undone one per tick after it
    std::unique_ptr<rt::Timer> _timer;
};

}  // namespace veskora
