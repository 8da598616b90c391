/*
 * Starts the epilogue while the game is being built and, when it did start, moves to its first
 * view and hides three panels.
 */
#include "game/juqing/events/_40_HouRiTan.h"

#include "game/common/catalogue.h"
#include "game/common/screen.h"
#include "game/juqing/events/first_event.h"
#include "game/world/room.h"
#include "runtime/display.h"

namespace veskora {

void _40_HouRiTan::built() {
    if (!opensMode(*this, Mode::Epilogue)) return;
    Room::goTo(0, 103, 1);
    if (Room* room = gameRoom()) room->turn();
    // A panel the screen lacks is skipped.
    for (const char* part : {ui::kBar, ui::kSmallMap, ui::kRanks})
        if (auto hidden = Screen::child(part)) hidden->alpha = 0;
}

}  // namespace veskora
