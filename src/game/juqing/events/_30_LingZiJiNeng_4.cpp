#include "game/juqing/events/_30_LingZiJiNeng_4.h"

#include <algorithm>

#include "game/juqing/line.h"
#include "game/miti/miti.h"
#include "game/world/room.h"

namespace veskora {
namespace {

constexpr int kRooms[] = {9, 28, 47, 75, 81, 90};  // the five lift halls and the cellar
constexpr int kCellar = 90;
constexpr int kTrapdoor = 45;

bool inLiftHallOrCellar() {
    return Room::cam == 1 && std::find(std::begin(kRooms), std::end(kRooms), Room::room) != std::end(kRooms);
}

}  // namespace

int _30_LingZiJiNeng_4::trigger(const PlotContext&) {
    if (!inLiftHallOrCellar() || inParty(8) != 1 || inParty(1) != 1) return 0;
    Miti* trapdoor = miti(kTrapdoor);
    if (doneCount(1) == 0) {
        if (trapdoor) trapdoor->zt = 1;
        return 1;
    }
    if (trapdoor && trapdoor->re.asInt() == 1 && doneCount(2) == 0 && doneCount(3) == 0 && Room::floor > -2) return 2;
    if (Room::room == kCellar && doneCount(3) == 0) return 3;
    return 0;
}

// Out of the cellar: on node 51 the trapdoor shuts on them (node 24), otherwise she tells.
int _30_LingZiJiNeng_4::jump() {
    if (index == 3) return Line::f(plot_index) ? 4 : 5;
    if (index == 4) return 6;
    return index;
}

}  // namespace veskora
