#pragma once
#include "game/common/catalogue.h"

namespace veskora {

// The catalogue: every item, puzzle and story event of a game, created in id order.
class NewObject {
public:
    NewObject(ItemArray& items, MitiArray& mitis, PlotArray& plots);
};

}  // namespace veskora
