#pragma once
#include <string>

namespace veskora {
struct ViewDraw;
namespace rt {
class DisplayObject;
class TextField;
class Value;
}  // namespace rt

// The inner parts of a puzzle's clips, looked up quietly: a part not there answers null.
rt::DisplayObject* part(rt::DisplayObject* clip, const std::string& name);
rt::TextField* textPart(rt::DisplayObject* clip, const std::string& name);
bool hit(rt::DisplayObject* obj, double x, double y, bool shape);
// Shows frame `frame` of `obj` when it is a clip.
void showFrame(rt::DisplayObject* obj, int frame);

// A clip on the view layer of the screen shown, or of the view being drawn, by name.
rt::DisplayObject* onView(const std::string& name);
rt::DisplayObject* onDrawn(const ViewDraw& drawing, const std::string& name);
// Door `side` and its partner open.
void openDoor(int side);

// A digit wheel: one click adds one, 9 is followed by 0.
int nextDigit(int digit);
// The digits of `wheels` joined without separator.
std::string joined(const rt::Value& wheels);
// Writes digit k of `wheels` into the field `prefix`k of `clip`.
void showWheels(rt::DisplayObject* clip, const rt::Value& wheels, const char* prefix = "t");
// Advances the first wheel `prefix`k of `clip` under the click; false when none was hit.
bool turnWheel(rt::DisplayObject* clip, rt::Value& wheels, double x, double y, bool shape, const char* prefix = "t");

}  // namespace veskora
