#include "game/miti/parts.h"

#include "game/common/catalogue.h"
#include "game/common/screen.h"
#include "game/world/door.h"
#include "runtime/clip.h"
#include "runtime/text.h"
#include "runtime/value.h"

namespace veskora {

rt::DisplayObject* part(rt::DisplayObject* clip, const std::string& name) {
    auto* holder = clip ? clip->asContainer() : nullptr;
    return holder ? holder->child(name).get() : nullptr;
}

rt::TextField* textPart(rt::DisplayObject* clip, const std::string& name) {
    return dynamic_cast<rt::TextField*>(part(clip, name));
}

bool hit(rt::DisplayObject* obj, double x, double y, bool shape) { return obj && obj->hitTestPoint(x, y, shape); }

void showFrame(rt::DisplayObject* obj, int frame) {
    if (auto* c = dynamic_cast<rt::Clip*>(obj)) c->gotoAndStop(frame);
}

rt::DisplayObject* onView(const std::string& name) { return Screen::child(std::string(ui::kViewLayer) + "." + name).get(); }

rt::DisplayObject* onDrawn(const ViewDraw& drawing, const std::string& name) {
    rt::Clip* layer = viewLayerOf(drawing.screen);
    return layer ? layer->child(name).get() : nullptr;
}

void openDoor(int side) {
    if (Door* doors = gameDoors()) {
        doors->setState(side, kOpen);
        doors->setState(Door::partner(side), kOpen);
    }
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
