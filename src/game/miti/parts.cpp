/*
 * Gives the puzzles lookups that tolerate missing clips, and small helpers for doors, held items,
 * random draws and digit wheels. A failed lookup yields null, and the hit tests and frame setters
 * accept null, so calls can be chained without checks between them. The door and item helpers act
 * on state shared by the puzzles, through gameDoors() and Wpl. For wheels, one value array is the
 * source: turnWheel() changes a digit in it, showWheels() copies it to the text fields and
 * joined() makes the string to compare with a code.
 */
#include "game/miti/parts.h"

#include "game/common/catalogue.h"
#include "game/common/click.h"
#include "game/common/screen.h"
#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/world/door.h"
#include "game/world/room.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"
#include "runtime/text.h"
#include "runtime/value.h"

namespace veskora {

// The pointer returned does not own the part, so use it only while the display tree still holds
// that part.
rt::DisplayObject* part(rt::DisplayObject* clip, const std::string& name) {
    auto* holder = clip ? clip->asContainer() : nullptr;
    return holder ? holder->child(name).get() : nullptr;
}

rt::TextField* textPart(rt::DisplayObject* clip, const std::string& name) {
    return dynamic_cast<rt::TextField*>(part(clip, name));
}

rt::DisplayObject* partAt(rt::DisplayObject* clip, int k) {
    auto* holder = clip ? clip->asContainer() : nullptr;
    // The sign is tested before the cast, because a negative `k` would become a huge size_t.
    return holder && k >= 0 ? holder->childAt(size_t(k)).get() : nullptr;
}

rt::Clip* partOf(rt::DisplayObject* clip, const std::string& path) {
    rt::Container* holder = clip ? clip->asContainer() : nullptr;
    return holder ? dynamic_cast<rt::Clip*>(holder->find(path).get()) : nullptr;
}

bool hit(const rt::DisplayObject* obj, double x, double y, bool shape) {
    return obj && obj->hitTestPoint(x, y, shape);
}

bool hit(const rt::DisplayObject* obj, const Click& click, bool shape) { return hit(obj, click.x, click.y, shape); }

void showFrame(rt::DisplayObject* clip, int frame) {
    if (auto* c = dynamic_cast<rt::Clip*>(clip)) c->gotoAndStop(frame);
}

void showStartOrEnd(rt::DisplayObject* clip, bool ended) {
    auto* c = dynamic_cast<rt::Clip*>(clip);
    if (!c) return;
    if (ended) c->gotoAndStop("end");
    else c->gotoAndStop(1);
}

ViewDraw shownView() { return {Screen::MC.get(), Room::room, Room::cam, false}; }

rt::DisplayObject* onView(const std::string& name) { return Screen::child(std::string(ui::kViewLayer) + "." + name).get(); }

rt::DisplayObject* onDrawn(const ViewDraw& drawing, const std::string& name) {
    rt::Clip* layer = viewLayerOf(drawing.screen);
    return layer ? layer->child(name).get() : nullptr;
}

void setDoors(std::initializer_list<int> sides, DoorState state) {
    if (Door* doors = gameDoors())
        for (int side : sides) doors->setState(side, state);
}

void openDoor(int side) { setDoors({side, Door::partner(side)}, kOpen); }

Item* heldItem() { return item(Wpl::now_item); }

void giveBack(int id) {
    // The hand is emptied before the item goes back, so a caller that still needs the held item
    // must read it before calling giveBack().
    Wpl::sub_now_item();
    if (Item* it = item(id)) it->gt();
}

bool signLit(int k) {
    const Door* doors = gameDoors();
    return doors && k >= 0 && size_t(k) < doors->letter.size() && doors->letter[size_t(k)].active != 0;
}

double gameRandom() { return rt::Runtime::current().random(); }

// For 10 to 30 the factor is 21: a random 0.5 gives 10 + int(10.5) = 20. Since the source stays
// below 1, `high` is never passed.
int randomIn(int low, int high) { return low + int(gameRandom() * (high - low + 1)); }

rt::Value drawOrder(std::vector<int> values, size_t count, const std::function<double()>& random) {
    rt::Value order = rt::Value::array();
    // Duplicates in `values` count as separate entries, and the result is shorter than `count` if
    // they run out. With {1, 2, 3} and 0.5 drawn twice, index 1 gives 2, then index 1 of {1, 3}
    // gives 3.
    while (order.size() < count && !values.empty()) {
        const size_t pick = size_t(random() * double(values.size()));
        order.push(values[pick]);
        values.erase(values.begin() + long(pick));
    }
    return order;
}

int nextDigit(int digit) { return (digit + 1) % 10; }

std::string joined(const rt::Value& wheels) {
    std::string code;
    for (size_t k = 0; k < wheels.size(); ++k) code += std::to_string(wheels[k].asInt());
    return code;
}

void showWheels(rt::DisplayObject* clip, const rt::Value& wheels, const char* prefix) {
    for (size_t k = 0; k < wheels.size(); ++k)
        if (auto* t = textPart(clip, prefix + std::to_string(k))) t->setText(std::to_string(wheels[k].asInt()));
}

bool turnWheel(rt::DisplayObject* clip, rt::Value& wheels, double x, double y, bool shape, const char* prefix) {
    for (size_t k = 0; k < wheels.size(); ++k) {
        if (!hit(part(clip, prefix + std::to_string(k)), x, y, shape)) continue;
        wheels[k] = nextDigit(wheels[k].asInt());
        showWheels(clip, wheels, prefix);
        return true;
    }
    return false;
}

}  // namespace veskora
