#include "game/juqing/events/_6_Lift.h"

#include <algorithm>

#include "game/world/room.h"

namespace veskora {
namespace {

constexpr int kLiftHalls[] = {9, 28, 47, 75, 81};
constexpr int kNarration = 1, kZhenGong = 2, kXuer = 3;

}  // namespace

int _6_Lift::trigger(const PlotContext&) {
    const bool hall = std::find(std::begin(kLiftHalls), std::end(kLiftHalls), Room::room) != std::end(kLiftHalls);
    return hall && doneCount(1) != 1 ? kNarration : 0;
}

// The remarks of characters 4 and 7, in that order, of those in the party.
int _6_Lift::jump() {
    if (index == kNarration && inParty(4)) return kZhenGong;
    if (index != kXuer && inParty(7)) return kXuer;
    return index;
}

}  // namespace veskora
