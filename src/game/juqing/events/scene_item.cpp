/*
 * Hides an item's spot, empties its placement and redraws the view; an unknown item still gets the
 * redraw.
 */
#include "game/juqing/events/scene_item.h"

#include "game/item/item.h"
#include "game/world/room.h"
#include "runtime/clip.h"

namespace veskora {

void leaveScene(int id) {
    if (Item* taken = item(id)) {
        if (auto spot = taken->getPath(false)) spot->alpha = 0;
        taken->p = rt::Value::array();
    }
    if (Room* room = gameRoom()) room->turn();
}

}  // namespace veskora
