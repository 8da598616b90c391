#pragma once
#include <initializer_list>
#include <string>

#include "game/common/screen.h"
#include "game/world/door_table.h"

namespace veskora {
namespace rt {
class Clip;
class DisplayObject;
}  // namespace rt
struct Click;
class Item;

// The part at dotted `path` inside a puzzle's clip, as a clip; null when either is missing.
rt::Clip* partOf(rt::DisplayObject* clip, const std::string& path);
// Whether the click falls on `obj` (by its shape, or by its box); false for no object.
bool hit(const rt::DisplayObject* obj, const Click& click, bool shape);
// Shows `frame` on a clip that may be missing.
void showFrame(rt::DisplayObject* clip, int frame);
// The view the player sees, for a puzzle that redraws itself after a click.
ViewDraw shownView();
// Door sides to a state.
void setDoors(std::initializer_list<int> sides, DoorState state);
// The item held now, or null.
Item* heldItem();

}  // namespace veskora
