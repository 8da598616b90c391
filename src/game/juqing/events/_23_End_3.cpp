#include "game/juqing/events/_23_End_3.h"

#include "game/common/catalogue.h"
#include "game/juqing/line.h"
#include "game/miti/miti.h"
#include "game/world/room.h"

namespace veskora {
namespace {

constexpr int kTerrace = 61;
constexpr int kZodiacPanel = 52;  // once it has blown up, the explosion takes the terrace's click

}  // namespace

int _23_End_3::trigger(const PlotContext&) {
    const Miti* panel = miti(kZodiacPanel);
    if (Room::room != kTerrace || (panel && panel->f_boom()) || doneCount(1) == 1) return 0;
    return Line::f(plot_index) ? 1 : 0;
}

}  // namespace veskora
