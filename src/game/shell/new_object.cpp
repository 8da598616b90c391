/*
 * Fills the three catalogue arrays in turn; items come first because createMitis takes them as
 * input.
 */
#include "game/shell/new_object.h"

#include "game/item/items.h"
#include "game/juqing/events/plots.h"
#include "game/miti/mitis.h"

namespace veskora {

NewObject::NewObject(ItemArray& items, MitiArray& mitis, PlotArray& plots) {
    createItems(items);
    createMitis(mitis, items);
    createPlots(plots);
}

}  // namespace veskora
