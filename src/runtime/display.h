#pragma once
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/geom.h"

namespace veskora::rt {

class Container;
class DisplayObject;
using Ptr = std::shared_ptr<DisplayObject>;

// One placeholder drawing element, in the owner's local coordinates.
struct Box {
    Rect rect;
    uint32_t fill = 0xFF808080;   // ARGB; ignored when `outline`
    bool outline = false;          // outlined boxes still count as filled for shape tests
    uint32_t line = 0xFFFFFFFF;    // ARGB outline / label colour
    std::string label;             // short caption drawn centred
    double labelSize = 14;
    bool operator==(const Box&) const = default;
};

// "All colours replaced by one solid colour", mixed in by `amount` (0..1).
struct Tint {
    uint32_t rgb = 0;
    double amount = 0;
};

struct Perspective {
    double fieldOfView = 55;
    Point centre;
};

enum class EventType { MouseDown, MouseUp, MouseMove, AddedToStage };

struct Event {
    EventType type;
    double stageX = 0, stageY = 0;
    DisplayObject* target = nullptr;         // where dispatch started
    DisplayObject* currentTarget = nullptr;  // the object whose listener runs
};

// Tells the current runtime that something it shows changed (see Runtime::changes).
void noteChange();
// The same for a change inside `obj`, unless nothing of obj can show: off the display list, or
// below a hidden or fully transparent object.
void noteChangeIn(const DisplayObject& obj);

// Counts the changes to every child list (a child added, removed or moved), in every runtime: an
// object found by its path of names stays the one found while this stays the same, names being
// given before an object is placed.
uint64_t childListChanges();

// Marks what was found among the children of `holder` as good while it is asked about the same
// holder and no child list has changed since.
class ChildListMark {
public:
    bool holds(const void* holder) const { return holder == holder_ && at_ == childListChanges(); }
    void set(const void* holder) {
        holder_ = holder;
        at_ = childListChanges();
    }

private:
    const void* holder_ = nullptr;
    uint64_t at_ = 0;
};

// Mixes the properties an object is drawn with into one number, so that a change to any of
// them, which the game makes by setting a plain field, can be told without a setter.
class DrawnHash {
public:
    void add(uint64_t bits) {
        value_ = (value_ ^ bits) * 0x9E3779B97F4A7C15u;
        value_ ^= value_ >> 29;
    }
    void add(double d) { add(std::bit_cast<uint64_t>(d)); }
    void add(const std::string& s) { add(uint64_t(std::hash<std::string>{}(s))); }
    void add(const Box& box);
    uint64_t value() const { return value_; }

private:
    uint64_t value_ = 0;
};

using Listener = std::function<void(const Event&)>;
using FrameListener = std::function<void()>;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    std::string name;    // instance name
    std::string symbol;  // library symbol it was created from ("" for code-made objects)

    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0;
    double alpha = 1;  // stored as set (even 1.5 or -0.2); the renderer clamps
    bool visible = true;
    bool mouseEnabled = true;   // false: never the target itself
    bool mouseChildren = true;  // false: descendants are never targets (hits count for this object)
    std::optional<Tint> tint;
    double brightness = 0;  // -1 (black) .. 0 (none) .. 1 (white)
    std::optional<Perspective> perspective;
    // In local coordinates: only what lies inside is drawn, hit and measured, as under a mask
    // layer of the editor.
    std::optional<Rect> mask;

    std::vector<Box> drawing;  // the object's own drawing, on every frame

    Container* parent() const { return parent_; }
    bool onStage() const;  // on the runtime's display list
    Ptr self() { return shared_from_this(); }

    Matrix localMatrix() const { return Matrix::of(x, y, scaleX, scaleY, rotation); }
    Matrix globalMatrix() const;  // local → stage
    Point localToGlobal(Point p) const { return globalMatrix().apply(p); }
    Point globalToLocal(Point p) const { return globalMatrix().inverted().apply(p); }

    // Local-space boxes of what this object itself draws (frame drawing included); no children.
    virtual void ownShapes(std::vector<Rect>& out) const;
    // Adds the object's own drawn properties, not its children's, to `h`.
    virtual void hashDrawn(DrawnHash& h) const;
    // Bounds of this object and its descendants in `space`'s coordinates (stage when null).
    Rect bounds(const DisplayObject* space = nullptr) const;
    double width() const;   // from the bounds in the parent's space
    double height() const;
    void setWidth(double w);  // through scaleX
    void setHeight(double h);

    // Stage coordinates. Box: the stage-space bounds. Shape: the drawn shapes of this
    // object and its descendants. Neither looks at alpha or visibility.
    bool hitTestPoint(double sx, double sy, bool shape) const;

    // Mouse listeners, keyed so that adding the same key twice registers it once.
    void addListener(EventType type, const void* key, Listener fn);
    void removeListener(EventType type, const void* key);
    bool hasListener(EventType type, const void* key) const;

    // Frame listeners run in global registration order (see Runtime::tick).
    void addFrameListener(const void* key, FrameListener fn);
    void removeFrameListener(const void* key);

    // Dragging: follows the pointer, origin on the pointer or keeping its offset.
    void startDrag(bool lockCenter = false);
    void stopDrag();

    virtual Container* asContainer() { return nullptr; }
    const Container* asContainer() const { return const_cast<DisplayObject*>(this)->asContainer(); }

    // --- runtime bookkeeping -------------------------------------------------
    struct ListenerEntry {
        EventType type;
        const void* key;
        std::shared_ptr<Listener> fn;
    };
    const std::vector<ListenerEntry>& listeners() const { return listeners_; }
    bool fromTimeline = false;  // placed by a clip's timeline
    int depth = 0;              // authored order among timeline children
    int spanStart = 0;          // first frame of the span that placed it
    std::string placedName;     // the placement's instance name (code may rename the child)

protected:
    friend class Container;
    Container* parent_ = nullptr;
    std::vector<ListenerEntry> listeners_;
};

class Container : public DisplayObject {
public:
    ~Container() override;  // children that live on lose their parent
    using DisplayObject::asContainer;
    Container* asContainer() override { return this; }

    void addChild(Ptr child);                  // on top of everything
    void addChildAt(Ptr child, size_t index);  // clamped to [0, numChildren]
    void removeChild(DisplayObject* child);    // no-op when not a child
    void removeChildAt(size_t index);
    void setChildIndex(DisplayObject* child, size_t index);
    void toTop(DisplayObject* child);
    int childIndex(const DisplayObject* child) const;  // -1 when not a child
    bool contains(const DisplayObject* obj) const;     // self or a descendant

    size_t numChildren() const { return children_.size(); }
    Ptr childAt(size_t index) const;            // null past the end
    Ptr child(const std::string& name) const;   // quiet: first in child order, or null
    template <class T>
    std::shared_ptr<T> child(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(child(name));
    }
    Ptr find(const std::string& dottedPath) const;  // quiet "a.b.c"
    const std::vector<Ptr>& children() const { return children_; }

    // Inserts a timeline child below every code-added child, in authored depth order.
    void insertTimelineChild(Ptr child);

protected:
    std::vector<Ptr> children_;

private:
    const Ptr* childSlot(std::string_view name) const;  // the first child of that name
};

// Whether obj's own drawing holds the stage point `p`; `toStage` maps obj's space to the stage.
bool ownShapeHolds(const DisplayObject& obj, const Matrix& toStage, Point p);
// Whether the drawing of obj or of a descendant holds `p`. With `visibleOnly`, a hidden object
// and everything below it count for nothing.
bool shapeHolds(const DisplayObject& obj, const Matrix& toStage, Point p, bool visibleOnly);

}  // namespace veskora::rt
