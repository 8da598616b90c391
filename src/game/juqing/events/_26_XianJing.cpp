#include "game/juqing/events/_26_XianJing.h"

#include "game/common/services.h"
#include "game/miti/miti.h"

namespace veskora {
namespace {

constexpr int kClassroomTrap = 15;
constexpr int kCharacter6Alone = 2, kCharacter8 = 3, kCharacters4And6 = 4;

}  // namespace

int _26_XianJing::trigger(const PlotContext& context) {
    const Miti* trap = context.mitis.at(kClassroomTrap);
    return trap && trap->zt == 1 && doneCount(1) == 0 ? 1 : 0;
}

void _26_XianJing::started() {
    if (Services::movie) Services::movie("XianJing");
}

// Who calls down depends on the party at the moment after the fall; with nobody, the fall is all.
int _26_XianJing::jump() {
    if (inParty(8) == 1) return kCharacter8;
    if (inParty(4) == 1 && inParty(6) == 1) return kCharacters4And6;
    if (inParty(6) == 1) return kCharacter6Alone;
    return index;
}

}  // namespace veskora
