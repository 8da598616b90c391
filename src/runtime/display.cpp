/*
 * Holds the tree of drawn objects and answers where they are, how large and what lies under a
 * point. Measuring and hit tests walk down a subtree, multiplying local matrices on the way, and
 * take each object's shapes from the virtual ownShapes. A container shares ownership of its
 * children, while a child points back through a plain parent_ that the container must clear.
 * Adding, removing and moving a child raise one global counter, which ends the validity of a
 * ChildListMark, and tell the runtime when there is one.
 */
#include "runtime/display.h"

#include <algorithm>
#include <cassert>

#include "runtime/runtime.h"

namespace veskora::rt {

namespace {

// Bounds of `obj` and its descendants, `m` mapping obj's local space to the wanted space.
Rect boundsWith(const DisplayObject& obj, const Matrix& m) {
    // One list for the whole walk: an object's shapes are used up before its children are visited.
    thread_local std::vector<Rect> shapes;
    shapes.clear();
    obj.ownShapes(shapes);
    Rect r;
    for (const Rect& s : shapes) r = r.united(m.apply(s));
    if (auto* c = obj.asContainer())
        for (const Ptr& child : c->children()) r = r.united(boundsWith(*child, m * child->localMatrix()));
    if (!obj.mask || r.empty) return r;
    // Content from x 0 to 100 under a mask from 20 to 150 gives x 20 and w 80. A mask that only
    // touches the content leaves an empty rectangle. A rotated mask counts as its enclosing box,
    // so the bounds can exceed what shows.
    const Rect cut = m.apply(*obj.mask);
    const double l = std::max(r.x, cut.x), t = std::max(r.y, cut.y);
    const double rt = std::min(r.x + r.w, cut.x + cut.w), b = std::min(r.y + r.h, cut.y + cut.h);
    return rt > l && b > t ? Rect::of(l, t, rt - l, b - t) : Rect{};
}

}  // namespace

void noteChange() {
    if (Runtime::exists()) Runtime::current().noteChange();
}

void noteChangeIn(const DisplayObject& obj) {
    if (!Runtime::exists()) return;
    const DisplayObject* o = &obj;
    for (;; o = o->parent()) {
        if (!o->visible || o->alpha <= 0) return;
        if (!o->parent()) break;
    }
    if (Runtime::current().isStage(o)) Runtime::current().noteChange();
}

bool ownShapeHolds(const DisplayObject& obj, const Matrix& toStage, Point p) {
    // A hit test visits every object under the pointer's search: one list, reused, spares an
    // allocation for each.
    thread_local std::vector<Rect> shapes;
    shapes.clear();
    obj.ownShapes(shapes);
    if (shapes.empty()) return false;
    // Moving the point into local space, rather than the shapes to the stage, tests a rotated box
    // by its true outline and not by the box around it.
    Point local = toStage.inverted().apply(p);
    return std::any_of(shapes.begin(), shapes.end(), [&](const Rect& r) { return r.contains(local); });
}

bool shapeHolds(const DisplayObject& obj, const Matrix& toStage, Point p, bool visibleOnly) {
    if (visibleOnly && !obj.visible) return false;
    if (obj.mask && !obj.mask->contains(toStage.inverted().apply(p))) return false;
    if (ownShapeHolds(obj, toStage, p)) return true;
    if (auto* c = obj.asContainer())
        for (const Ptr& child : c->children())
            if (shapeHolds(*child, toStage * child->localMatrix(), p, visibleOnly)) return true;
    return false;
}

DisplayObject::~DisplayObject() {
    // Frame listeners and drags were given to the runtime with this plain pointer, so it hears of
    // the end before the address can be used again.
    if (Runtime::exists()) Runtime::current().forgetObject(this);
}

bool DisplayObject::onStage() const {
    const DisplayObject* top = this;
    while (top->parent_) top = top->parent_;
    return Runtime::exists() && Runtime::current().isStage(top);
}

Matrix DisplayObject::globalMatrix() const {
    Matrix m = localMatrix();
    // Each ancestor goes on the left, since the inner matrix applies first: x 5 inside a parent at
    // x 10 with scaleX 2 lands on 20.
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

void DrawnHash::add(const Box& box) {
    for (double d : {box.rect.x, box.rect.y, box.rect.w, box.rect.h, box.labelSize}) add(d);
    add(uint64_t(box.rect.empty) | uint64_t(box.outline) << 1 | uint64_t(box.fill) << 2 | uint64_t(box.line) << 34);
    add(box.label);
}

void DisplayObject::hashDrawn(DrawnHash& h) const {
    for (double d : {x, y, scaleX, scaleY, rotation, alpha, brightness}) h.add(d);
    // Bit 0 is visibility, bit 1 the presence of a tint, bits 2 to 33 its colour, so a visible
    // object gives 1 without a tint and 3 with a black one.
    h.add(uint64_t(visible) | uint64_t(tint.has_value()) << 1 | uint64_t(tint ? tint->rgb : 0) << 2);
    h.add(tint ? tint->amount : 0.0);
    h.add(uint64_t(mask.has_value()));
    if (mask)
        for (double d : {mask->x, mask->y, mask->w, mask->h}) h.add(d);
    h.add(uint64_t(drawing.size()));
    for (const Box& b : drawing) h.add(b);
}

void DisplayObject::ownShapes(std::vector<Rect>& out) const {
    for (const Box& b : drawing) out.push_back(b.rect);
}

Rect DisplayObject::bounds(const DisplayObject* space) const {
    Matrix m = globalMatrix();
    // Local space goes to the stage and from there into space; the box is fitted once, in the
    // final coordinates, so no intermediate box widens it.
    if (space) m = space->globalMatrix().inverted() * m;
    return boundsWith(*this, m);
}

double DisplayObject::width() const {
    Rect r = parent_ ? bounds(parent_) : boundsWith(*this, localMatrix());
    return r.empty ? 0 : r.w;
}

double DisplayObject::height() const {
    Rect r = parent_ ? bounds(parent_) : boundsWith(*this, localMatrix());
    return r.empty ? 0 : r.h;
}

void DisplayObject::setWidth(double w) {
    double now = width();
    if (now == 0 && scaleX == 0) {  // a collapsed object: measure it at its natural scale
        // No factor can lift a scale of 0, so the object is measured at 1: content 40 wide, asked
        // for 20, ends at 0.5. With nothing to measure, the 0 is put back.
        scaleX = 1;
        now = width();
        if (now == 0) scaleX = 0;
    }
    // Scaling by the ratio keeps the sign, so a mirrored object stays mirrored: unrotated at
    // scaleX -1 and 50 wide, a request for 100 gives -2. An object without content has width 0 and
    // keeps its scale.
    if (now != 0) scaleX *= w / now;
}

void DisplayObject::setHeight(double h) {
    double now = height();
    if (now == 0 && scaleY == 0) {
        scaleY = 1;
        now = height();
        if (now == 0) scaleY = 0;
    }
    if (now != 0) scaleY *= h / now;
}

bool DisplayObject::hitTestPoint(double sx, double sy, bool shape) const {
    if (!shape) return bounds().contains({sx, sy});
    return shapeHolds(*this, globalMatrix(), {sx, sy}, false);
}

void DisplayObject::addListener(EventType type, const void* key, Listener fn) {
    if (hasListener(type, key)) return;
    listeners_.push_back({type, key, std::make_shared<Listener>(std::move(fn))});
}

void DisplayObject::removeListener(EventType type, const void* key) {
    std::erase_if(listeners_, [&](const ListenerEntry& e) { return e.type == type && e.key == key; });
}

bool DisplayObject::hasListener(EventType type, const void* key) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const ListenerEntry& e) { return e.type == type && e.key == key; });
}

void DisplayObject::addFrameListener(const void* key, FrameListener fn) {
    Runtime::current().addFrameListener(this, key, std::move(fn));
}

void DisplayObject::removeFrameListener(const void* key) {
    if (Runtime::exists()) Runtime::current().removeFrameListener(this, key);
}

void DisplayObject::startDrag(bool lockCenter) { Runtime::current().startDrag(this, lockCenter); }

void DisplayObject::stopDrag() {
    if (Runtime::exists()) Runtime::current().stopDrag(this);
}

// --- Container ---------------------------------------------------------------

namespace {
uint64_t childLists = 0;
}  // namespace

uint64_t childListChanges() { return childLists; }

Container::~Container() {
    for (const Ptr& c : children_) c->parent_ = nullptr;
}

void Container::addChild(Ptr child) { addChildAt(std::move(child), children_.size()); }

void Container::addChildAt(Ptr child, size_t index) {
    assert(child && !(child->asContainer() && child->asContainer()->contains(this)));  // no cycles
    if (child->parent_) child->parent_->removeChild(child.get());
    // Clamped after the removal, which may have shortened this very list: addChild of A in [A, B,
    // C] asks for 3, and with A gone that becomes 2.
    index = std::min(index, children_.size());
    child->parent_ = this;
    DisplayObject* added = child.get();
    children_.insert(children_.begin() + std::ptrdiff_t(index), std::move(child));
    ++childLists;
    noteChangeIn(*this);
    if (!Runtime::exists()) return;
    Runtime::current().notePlayingClips();
    Runtime::current().objectAdded(added);
}

void Container::removeChild(DisplayObject* child) {
    int i = childIndex(child);
    if (i >= 0) removeChildAt(size_t(i));
}

void Container::removeChildAt(size_t index) {
    if (index >= children_.size()) {
        debugLog("removeChildAt past the end");
        return;
    }
    Ptr gone = std::move(children_[index]);  // dies after the list is consistent again
    children_.erase(children_.begin() + std::ptrdiff_t(index));
    gone->parent_ = nullptr;
    ++childLists;
    noteChangeIn(*this);
    if (Runtime::exists()) Runtime::current().notePlayingClips();
}

void Container::setChildIndex(DisplayObject* child, size_t index) {
    int from = childIndex(child);
    if (from < 0) return;
    Ptr keep = std::move(children_[size_t(from)]);
    children_.erase(children_.begin() + from);
    // The index counts in the list without the child, so moving A to 1 in [A, B, C] gives [B, A,
    // C]. toTop passes the full size and relies on the clamp.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + std::ptrdiff_t(index), std::move(keep));
    if (index == size_t(from)) return;
    ++childLists;
    noteChangeIn(*this);
    if (Runtime::exists()) Runtime::current().notePlayingClips();
}

void Container::toTop(DisplayObject* child) { setChildIndex(child, children_.size()); }

int Container::childIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return int(i);
    return -1;
}

bool Container::contains(const DisplayObject* obj) const {
    for (const DisplayObject* o = obj; o; o = o->parent())
        if (o == this) return true;
    return false;
}

Ptr Container::childAt(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }

const Ptr* Container::childSlot(std::string_view name) const {
    for (const Ptr& c : children_)
        if (c->name == name) return &c;
    return nullptr;
}

Ptr Container::child(const std::string& name) const {
    const Ptr* found = childSlot(name);
    return found ? *found : nullptr;
}

Ptr Container::find(const std::string& dottedPath) const {
    // Walks by plain pointers and views of the path: a lookup runs on every click, many times.
    const Container* at = this;
    const std::string_view path = dottedPath;
    size_t start = 0;
    while (true) {
        const size_t dot = path.find('.', start);
        const Ptr* found = at->childSlot(path.substr(start, dot == std::string_view::npos ? path.npos : dot - start));
        if (!found || dot == std::string_view::npos) return found ? *found : nullptr;
        // Each part but the last must name a container: for "a.b", a is looked up here and b among
        // a's children, and a plain object at a gives null.
        at = (*found)->asContainer();
        if (!at) return nullptr;
        start = dot + 1;
    }
}

void Container::insertTimelineChild(Ptr child) {
    // Stops at the first code-added child or greater depth. With depths 0 and 2 below a code-added
    // child, depth 1 goes in at index 1; an equal depth goes after its equals.
    size_t i = 0;
    while (i < children_.size() && children_[i]->fromTimeline && children_[i]->depth <= child->depth) ++i;
    addChildAt(std::move(child), i);
}

}  // namespace veskora::rt
