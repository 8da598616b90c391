#include "game/juqing/events/_7_MitiPlot.h"

namespace veskora {

_7_MitiPlot* hintEvent() { return dynamic_cast<_7_MitiPlot*>(plot(7)); }

}  // namespace veskora
