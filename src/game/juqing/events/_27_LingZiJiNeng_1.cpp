#include "game/juqing/events/_27_LingZiJiNeng_1.h"

#include "game/item/item.h"
#include "game/juqing/events/scene_item.h"
#include "game/juqing/line.h"
#include "game/miti/miti.h"
#include "game/world/room.h"

namespace veskora {
namespace {

constexpr int kFlowerCorridor = 8;
constexpr int kPlungers[] = {65, 74};
constexpr int kPlungerPath = 43;
constexpr int kEarthKey = 63;
constexpr int kFell = 53;

bool obtained(int id) {
    const Item* it = item(id);
    return it && it->get == 1;  // stays 1 once she has them
}

}  // namespace

int _27_LingZiJiNeng_1::trigger(const PlotContext&) {
    if (Room::room != kFlowerCorridor || inParty(8) != 1) return 0;
    for (int id : kPlungers)
        if (!obtained(id)) return 0;
    const Miti* path = miti(kPlungerPath);
    if (!path) return 0;
    if (doneCount(1) == 0 && Room::cam == 2) {
        done[3] = 1;  // the first crossing needs no second word
        return 1;
    }
    if (path->zt == 1 && doneCount(2) == 0) return 2;
    if (path->zt == 0 && Room::cam == 2 && doneCount(3) == 0) return 3;
    if (path->re.asBool() && doneCount(4) == 0) return 4;
    if (path->zt == 0 && Room::cam == 1) {
        done[3] = 0;  // back in view 2 she is asked again
        return 0;
    }
    if (path->gameover) {
        Line::add(kFell);
        return 5;
    }
    return 0;
}

// Her key leaves the basket's clip in this step; the later entry gives it to the bar.
void _27_LingZiJiNeng_1::setValue() { leaveScene(kEarthKey); }

}  // namespace veskora
