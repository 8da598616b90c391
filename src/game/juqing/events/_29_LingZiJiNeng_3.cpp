/*
 * Selects character 8's rope scenes from room, view, party and play counts; the chain scene also
 * needs a click on the chain itself.
 */
#include "game/juqing/events/_29_LingZiJiNeng_3.h"

#include "game/common/screen.h"
#include "game/item/item.h"
#include "game/juqing/line.h"
#include "game/miti/miti.h"
#include "game/world/room.h"
#include "runtime/clip.h"

namespace veskora {
namespace {

constexpr int kPool = 17, kChainRoom = 89;
constexpr int kRopes = 66;
constexpr int kChain = 44;
constexpr int kFollowedOnFive = 52;

// Tests the drawn shape, not the bounding box; with no view layer or no chain clip, the click
// counts as a miss.
bool clickedOnChain(const Click& click) {
    rt::Clip* view = Screen::clip(ui::kViewLayer);
    auto chain = view ? view->child("m44") : nullptr;
    return chain && chain->hitTestPoint(click.x, click.y, true);
}

}  // namespace

int _29_LingZiJiNeng_3::trigger(const PlotContext& context) {
    const Item* ropes = item(kRopes);
    if (Room::room == kPool && Room::cam <= 3 && inParty(8) == 1 && ropes && ropes->get == 1 && doneCount(1) == 0)
        return 1;
    // In view 1 the climb above wins while it is still due; this one waits until character 1 is
    // out of the party.
    if (Room::room == kPool && Room::cam == 1 && inParty(8) == 1 && inParty(1) != 1 && doneCount(2) == 0) return 2;
    if (Room::room == kChainRoom && Line::got({kFollowedOnFive}) && doneCount(3) == 0 && clickedOnChain(context.click)) {
        if (Miti* chain = miti(kChain)) chain->zt = 1;
        return 3;
    }
    return 0;
}

}  // namespace veskora
