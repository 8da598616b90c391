#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/common/screen.h"
#include "game/world/door_table.h"

namespace veskora {
namespace rt {
class Clip;
class DisplayObject;
class TextField;
class Value;
}  // namespace rt
struct Click;
class Item;

// The inner parts of a puzzle's clips, looked up quietly: a part not there answers null.
rt::DisplayObject* part(rt::DisplayObject* clip, const std::string& name);
rt::TextField* textPart(rt::DisplayObject* clip, const std::string& name);
// The inner part at position `k` of a puzzle's clip, in child order; null past the end.
rt::DisplayObject* partAt(rt::DisplayObject* clip, int k);
// The part at dotted `path` inside a puzzle's clip, as a clip; null when either is missing.
rt::Clip* partOf(rt::DisplayObject* clip, const std::string& path);
// Whether the point or the click falls on `obj` (by its shape, or by its box); false for no object.
bool hit(const rt::DisplayObject* obj, double x, double y, bool shape);
bool hit(const rt::DisplayObject* obj, const Click& click, bool shape);
// Shows `frame` on a clip that may be missing.
void showFrame(rt::DisplayObject* clip, int frame);
// Shows the first frame of a clip that may be missing, or its frame "end" once `ended`.
void showStartOrEnd(rt::DisplayObject* clip, bool ended);
// The view the player sees, for a puzzle that redraws itself after a click.
ViewDraw shownView();
// A clip on the view layer of the screen shown, or of the view being drawn, by name.
rt::DisplayObject* onView(const std::string& name);
rt::DisplayObject* onDrawn(const ViewDraw& drawing, const std::string& name);
// Door sides to a state.
void setDoors(std::initializer_list<int> sides, DoorState state);
// Door `side` and its partner open.
void openDoor(int side);
// The item held now, or null.
Item* heldItem();
// An item out of a puzzle back into the bar; whatever was held is let go.
void giveBack(int id);
// Whether sign `k` is lit.
bool signLit(int k);

// The game's one random source, uniform in [0, 1).
double gameRandom();
// A whole number from `low` to `high`, each as likely.
int randomIn(int low, int high);
// `count` of `values` in an order drawn from `random`: each place takes one of the values left,
// all of them as likely.
rt::Value drawOrder(std::vector<int> values, size_t count, const std::function<double()>& random = gameRandom);

// A digit wheel: one click adds one, 9 is followed by 0.
int nextDigit(int digit);
// The digits of `wheels` joined without separator.
std::string joined(const rt::Value& wheels);
// Writes digit k of `wheels` into the field `prefix`k of `clip`.
void showWheels(rt::DisplayObject* clip, const rt::Value& wheels, const char* prefix = "t");
// Advances the first wheel `prefix`k of `clip` under the click; false when none was hit.
bool turnWheel(rt::DisplayObject* clip, rt::Value& wheels, double x, double y, bool shape, const char* prefix = "t");

}  // namespace veskora
