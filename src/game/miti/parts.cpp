#include "game/miti/parts.h"

#include "game/common/catalogue.h"
#include "game/common/click.h"
#include "game/item/wpl.h"
#include "game/world/door.h"
#include "game/world/room.h"
#include "runtime/clip.h"

namespace veskora {

rt::Clip* partOf(rt::DisplayObject* clip, const std::string& path) {
    rt::Container* holder = clip ? clip->asContainer() : nullptr;
    return holder ? dynamic_cast<rt::Clip*>(holder->find(path).get()) : nullptr;
}

bool hit(const rt::DisplayObject* obj, const Click& click, bool shape) {
    return obj && obj->hitTestPoint(click.x, click.y, shape);
}

void showFrame(rt::DisplayObject* clip, int frame) {
    if (auto* c = dynamic_cast<rt::Clip*>(clip)) c->gotoAndStop(frame);
}

ViewDraw shownView() { return {Screen::MC.get(), Room::room, Room::cam, false}; }

void setDoors(std::initializer_list<int> sides, DoorState state) {
    if (Door* doors = gameDoors())
        for (int side : sides) doors->setState(side, state);
}

Item* heldItem() { return item(Wpl::now_item); }

}  // namespace veskora
