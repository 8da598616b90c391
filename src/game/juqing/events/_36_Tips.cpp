#include "game/juqing/events/_36_Tips.h"

#include <vector>

#include "game/item/item.h"
#include "game/juqing/common/get_tips.h"
#include "game/juqing/line.h"
#include "game/miti/miti.h"
#include "game/world/room.h"

namespace veskora {
namespace {

constexpr int kTutorialNode = 100;

bool taken(int id) {
    const Item* it = item(id);
    return it && it->get == 1;
}
bool inState(int id, int zt) {
    const Item* it = item(id);
    return it && it->zt == zt;
}

// The guide's passages by place and what the player holds: the first row that holds plays, once
// (the last also again from the story-hint button).
struct Guide {
    int passage;
    int room = 0, view = 0;        // 0: any
    bool (*also)(const Plot&) = nullptr;
    bool replayed = false;         // the story-hint button plays it again
};
const std::vector<Guide> kGuide = {
    {1, 32, 2},  // the two parts on the floor
    {2, 0, 0, [](const Plot&) { return taken(26) && taken(27); }},  // both parts in the bar
    {3, 32, 4,  // the eye joined, before the empty sockets
     [](const Plot&) {
         const Miti* eyes = miti(13);
         return (inState(26, 2) || inState(27, 2)) && eyes && eyes->zt == 0;
     }},
    {4, 1},                                                // the first floor's corridor
    {5, 0, 0, [](const Plot&) { return taken(8); }},       // the heart key
    {6, 24, 4},                                            // the cyan books of the library
    {7, 24, 5, [](const Plot& p) { return p.doneCount(6) != 0; }, true},  // the green books
};

}  // namespace

int _36_Tips::trigger(const PlotContext& context) {
    if (!Line::got({kTutorialNode})) return 0;
    for (const Guide& g : kGuide) {
        if ((g.room && g.room != Room::room) || (g.view && g.view != Room::cam)) continue;
        const bool first = doneCount(g.passage) == 0 && (!g.also || g.also(*this));
        if (first || (g.replayed && GetTips::onPlotTips(context.click))) return g.passage;
    }
    return 0;
}

}  // namespace veskora
