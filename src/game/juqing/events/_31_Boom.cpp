#include "game/juqing/events/_31_Boom.h"

#include "game/juqing/line.h"
#include "game/miti/miti.h"

namespace veskora {
namespace {

constexpr int kZodiacPanel = 52;
constexpr int kExploded = 81;

}  // namespace

int _31_Boom::trigger(const PlotContext& context) {
    const Miti* panel = context.mitis.at(kZodiacPanel);
    if (doneCount(1) != 0 || !panel || !panel->f_boom()) return 0;
    Line::add(kExploded);  // the ending's cut-scene reads the last node
    return 1;
}

}  // namespace veskora
