#pragma once
#include <memory>

#include "game/miti/miti.h"

namespace veskora {
namespace rt {
class Clip;
}

// The pool's water in a view layer of room 17 or 86: its clip `water`, else `water1`.
std::shared_ptr<rt::DisplayObject> poolWater(rt::Clip* layer);

// A socket for either hand wheel (family "手轮"): `re` the wheel in it (56, 75, 0 for none).
// A click with a wheel mounts it; a click on a mounted one asks, in the stepper prompt, whether
// to turn it or take it out. Only the socket's own wheel turns.
class HandWheelSocket : public Miti {
public:
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;

protected:
    HandWheelSocket(int wheel, int turns);
    int wheel() const { return re.asInt(); }
    // The socket clip on the view shown, or on the view being drawn.
    virtual rt::DisplayObject* socketIn(rt::DisplayObject* clip) const { return clip; }
    // Whether the socket takes clicks on the view shown.
    virtual bool here() const { return true; }
    // What "一个圆孔。" is to an empty socket; puzzle 58 says nothing.
    virtual bool saysEmpty() const { return true; }
    // What turning with the socket's own wheel does.
    virtual void turn() = 0;
    // The wheel taken out through the prompt.
    virtual void takenOut() {}
    // Gives the wheel back and empties the socket.
    void takeOut();
    void redraw();

private:
    void mount();
    void answer(int line);
    int turns_;
};

// The pool wheel `m28` of room 17 view 7: turning drains or refills the pool (`zt` 1 drained),
// and the water doors follow.
class _28_HandWheel : public HandWheelSocket {
public:
    _28_HandWheel();
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;
    void f_door() override;

protected:
    bool here() const override;
    void turn() override;
};

// The compartment `m58` of the platform, socket `sl` inside its inner `mc`: turning opens and
// shuts it (`zt` 1 open); once the platform has lowered (`zt` -1) it only gives its wheel back.
class _58_HandWheel : public HandWheelSocket {
public:
    _58_HandWheel();
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;

protected:
    rt::DisplayObject* socketIn(rt::DisplayObject* clip) const override;
    bool saysEmpty() const override { return false; }
    void turn() override;
};

// The hand-wheel door `m29` of room 17: turning opens door 201 and crosses it; taking the
// wheel out shuts the door for good.
class _29_HandWheelDoor : public HandWheelSocket {
public:
    _29_HandWheelDoor();

protected:
    void turn() override;
    void takenOut() override;
};

}  // namespace veskora
