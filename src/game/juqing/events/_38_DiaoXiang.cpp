/*
 * Offers the scene once, while the statue is the current puzzle.
 */
#include "game/juqing/events/_38_DiaoXiang.h"

#include "game/miti/miti.h"

namespace veskora {
namespace {

constexpr int kStatue = 59;

}  // namespace

int _38_DiaoXiang::trigger(const PlotContext& context) {
    if (doneCount(1) != 0 || inParty(4) != 1 || inParty(7) != 1 || Miti::now_miti != kStatue) return 0;
    const Miti* statue = context.mitis.at(kStatue);
    // A statue that is absent or already out of state 0 gives no scene.
    return statue && statue->zt == 0 ? 1 : 0;
}

}  // namespace veskora
