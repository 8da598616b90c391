#include "game/juqing/events/_21_End_1.h"

#include "game/juqing/line.h"

namespace veskora {

// Wherever the player clicks first once node 21 is last.
int _21_End_1::trigger(const PlotContext&) { return doneCount(1) != 1 && Line::f(plot_index) ? 1 : 0; }

}  // namespace veskora
