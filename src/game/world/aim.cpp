/*
 * Holds the game's objective and announces changes to it: f_newAim just moves `aim`, and the frame
 * listener compares it with `s_aim`, so a change waits until play is free.
 */
#include "game/world/aim.h"

#include "game/common/catalogue.h"
#include "game/common/screen.h"
#include "game/common/services.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/juqing/line.h"
#include "game/world/map.h"
#include "game/world/room.h"
#include "runtime/display.h"
#include "runtime/runtime.h"

namespace veskora {

Aim::Aim(std::shared_ptr<rt::DisplayObject> owner) : owner_(owner) {
    if (owner) owner->addFrameListener(this, [this] { announce(); });
}

Aim::~Aim() {
    // The listener captures `this`, so it must be gone before the object is.
    if (auto owner = owner_.lock(); owner && rt::Runtime::exists()) owner->removeFrameListener(this);
}

const AimRow& Aim::row() const {
    const auto& rows = aimTable();
    // A number outside the table falls back to row 0.
    return rows[aim >= 0 && size_t(aim) < rows.size() ? size_t(aim) : 0];
}

void Aim::f_newAim(int plot, int passage) {
    const int chosen = aimRule(plot, passage, [](int node) { return Line::got({node}); });
    if (chosen != -1) aim = chosen;
}

void Aim::announce() {
    // A finished game's objectives never act in the next one.
    Map* map = gameMap();
    if (!map || map->aim.get() != this) return;
    // Two changes before a free frame give one notice, for the later; a change back to `s_aim`
    // gives none.
    if (inputState() != Input::Free || !GameFlags::begin || s_aim == aim) return;
    s_aim = aim;
    newAim = true;
    if (Services::aimNotice) Services::aimNotice();
    Screen::showMessage(std::string("<font color='#00ff00'>新目标：") + row().title + "</font>");
    if (Room* room = gameRoom()) room->turn();
    Sounds::f_sound("on");
}

}  // namespace veskora
