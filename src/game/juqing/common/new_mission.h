#pragma once
#include <memory>

#include "runtime/clip.h"

namespace veskora {

// The new-objective notice "有新目标!": it stands while play runs and the big map is shut,
// shows in free play, and goes when the map opens (by a click on it or otherwise). Notices made
// one after another stand at one place and go together.
class NewMission : public rt::Clip {
public:
    using rt::Clip::Clip;
    ~NewMission() override;

    static constexpr double kX = 10, kY = 110;
    static std::shared_ptr<NewMission> mc;  // the notice made last, or none
    static int zt;                          // 1 while a notice stands; 0 takes them all away

    // Makes a notice on the in-game screen.
    static std::shared_ptr<NewMission> open();
    // Whether a notice stands, shown, under the point (the controller opens the map then).
    static bool clicked(double x, double y);

private:
    void f();
    void remove();
    std::weak_ptr<rt::Container> screen_;
};

}  // namespace veskora
