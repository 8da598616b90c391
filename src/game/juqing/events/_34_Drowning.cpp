#include "game/juqing/events/_34_Drowning.h"

#include "game/juqing/line.h"
#include "game/world/door.h"

namespace veskora {
namespace {

constexpr int kDrowned = 29;
constexpr int kOpened = 2;

}  // namespace

// The zodiac door's test (event 5) has selected the side under the click earlier in this pass.
int _34_Drowning::trigger(const PlotContext& context) {
    const Door* doors = context.door;
    return doors && doors->door != -1 && doors->state(doors->door) == kWater ? 1 : 0;
}

int _34_Drowning::jump() {
    if (select == 1) {
        Line::add(kDrowned);
        return kOpened;
    }
    if (Door* doors = gameDoors()) doors->door = -1;
    return index;
}

}  // namespace veskora
