#include "game/juqing/events/_37_XinShouXian.h"

#include <vector>

#include "game/juqing/events/first_event.h"
#include "game/juqing/line.h"
#include "game/world/door.h"
#include "game/world/room.h"

namespace veskora {
namespace {

constexpr int kTutorialNode = 100;

// The passages after the first, by place and door: the first row that holds plays, once.
struct Scene {
    int passage;
    int room = 0, view = 0;  // 0: any
    int door = 0;            // a side that must be in `state`; 0: none
    DoorState state = kLocked;
};
const std::vector<Scene> kScenes = {
    {2, 56},                  // the east corridor of the second floor
    {3, 1, 5, 184, kLocked},  // the way out of the building, still locked
    {4, 0, 0, 184, kOpen},    // the way out open, wherever the player stands: the ending
    {5, 32, 0, 80, kOpen},    // back in the first classroom through the corridor door
};

}  // namespace

void _37_XinShouXian::built() { opensMode(*this, Mode::Tutorial); }

int _37_XinShouXian::trigger(const PlotContext& context) {
    if (!context.door || !Line::got({kTutorialNode})) return 0;
    for (const Scene& s : kScenes) {
        if (doneCount(s.passage) != 0) continue;
        if ((s.room && s.room != Room::room) || (s.view && s.view != Room::cam)) continue;
        if (s.door && context.door->state(s.door) != s.state) continue;
        return s.passage;
    }
    return 0;
}

}  // namespace veskora
