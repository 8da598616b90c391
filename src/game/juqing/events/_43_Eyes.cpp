#include "game/juqing/events/_43_Eyes.h"

#include "game/juqing/events/scene_item.h"
#include "game/miti/miti.h"

namespace veskora {
namespace {

constexpr int kEyes = 13;       // the eye sockets of room 32
constexpr double kDarkEye = 2;  // the small eye in the dark socket

// The set-value entry's value names what leaves the compartment.
int compartmentItem(int value) { return value == 1 ? 28 : value == 2 ? 71 : -1; }

}  // namespace

int _43_Eyes::trigger(const PlotContext& context) {
    const Miti* eyes = context.mitis.at(kEyes);
    return eyes && eyes->zt == kDarkEye && doneCount(1) == 0 ? 1 : 0;
}

// The item's clip leaves the compartment in this step, before the next entry gives the item itself.
void _43_Eyes::setValue() { leaveScene(compartmentItem(entryAt(num)[1].asInt())); }

}  // namespace veskora
