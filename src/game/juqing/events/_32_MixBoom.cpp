#include "game/juqing/events/_32_MixBoom.h"

#include "game/item/beaker.h"
#include "game/juqing/line.h"

namespace veskora {
namespace {

constexpr int kLaboratory = 28;

}  // namespace

int _32_MixBoom::trigger(const PlotContext&) {
    if (doneCount(1) != 0 || !anyBeakerExploded()) return 0;
    Line::add(kLaboratory);  // the ending's cut-scene reads the last node
    return 1;
}

}  // namespace veskora
