#include "game/world/move_ai.h"

#include "game/common/screen.h"
#include "game/common/states.h"
#include "game/shell/time.h"
#include "game/world/door.h"
#include "game/world/room.h"
#include "runtime/timer.h"

namespace veskora {

Move_Ai::Move_Ai(int from, int to, Room& room, Door& door)
    : begin(from), end(to), room_(room), door_(door) {
    if (begin == end) {
        // Already there: the walk is over before it starts, and the input is not left blocked.
        finish("已抵达目的地");
        return;
    }
    Time::stopTime();
    zt = 1;
    setInputState(Input::AutoMove);
    search_ = searchRoute(door_, begin, end);
    path = search_.path;
    if (path == -1) {
        finish("无法抵达该区域，路径中存在阻碍");
        Time::startTime();
        return;
    }
    timer_ = std::make_unique<rt::Timer>(delay);
    timer_->onTick = [this] { tick(); };
    timer_->start();
}

Move_Ai::~Move_Ai() {
    // A game torn down mid-walk must not leave the next one thinking a walk runs.
    if (timer_ && (timer_->running() || (crossing_ && crossing_->running()))) zt = 0;
}

std::vector<int> Move_Ai::remaining() const { return zt ? search_.rooms(path) : std::vector<int>{}; }

// Ends a walk that never left: the input is free, and the message survives the rest of the
// click that started it.
void Move_Ai::finish(const char* message) {
    zt = 0;
    path = -1;
    GameFlags::t_t = 1;
    Screen::showMessage(message);
    setInputState(Input::Free);
}

void Move_Ai::tick() {
    if (inputState() != Input::AutoMove) return;  // a crossing under way
    const RouteEntry& at = search_.note[size_t(path)];
    if (at.room == end) {
        timer_->stop();
        zt = 0;
        setInputState(Input::Free);
        Screen::showMessage("已抵达目的地");
        Time::startTime();
        return;
    }
    const int side = at.side;
    door_.door = side;
    timer_->stop();
    path = at.parent;
    // The side's clip stands where its partner leads.
    const DoorSide& stand = door_.side(Door::partner(side));
    if (Room::room == stand.room && Room::cam == stand.view) {
        cross(side);
        return;
    }
    Room::goTo(stand.floor, stand.room, stand.view);
    room_.turn(true);
    crossing_ = std::make_unique<rt::Timer>(delay, 1);
    crossing_->onTick = [this, side] { cross(side); };
    crossing_->start();
}

void Move_Ai::cross(int side) {
    room_.crossTheDoor(side);
    timer_->setDelay(2 * delay);
    timer_->start();
}

}  // namespace veskora
