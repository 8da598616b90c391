#include "runtime/runtime.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "runtime/clip.h"
#include "runtime/text.h"
#include "runtime/timer.h"

namespace veskora::rt {

Runtime* Runtime::current_ = nullptr;

namespace {

// The clips below `c` that would move on a tick, in pre-order: parents before children.
void collectPlayingClips(const Container& c, std::vector<std::weak_ptr<Clip>>& out) {
    for (const Ptr& child : c.children()) {
        auto* sub = child->asContainer();
        if (!sub) continue;
        if (auto* clip = dynamic_cast<Clip*>(sub); clip && clip->isPlaying() && clip->totalFrames() > 1)
            out.push_back(std::static_pointer_cast<Clip>(child));
        collectPlayingClips(*sub, out);
    }
}

// Topmost target under `p` inside `obj`, or null. Alpha is ignored on purpose:
// transparent clips still take clicks. Nothing outside a mask is hit, so its subtree is skipped.
DisplayObject* pick(DisplayObject& obj, const Matrix& m, Point p) {
    if (!obj.visible) return nullptr;
    if (obj.mask && !obj.mask->contains(m.inverted().apply(p))) return nullptr;
    auto* c = obj.asContainer();
    if (c && obj.mouseChildren) {
        const auto& kids = c->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            if (DisplayObject* hit = pick(**it, m * (*it)->localMatrix(), p)) return hit;
    }
    if (!obj.mouseEnabled) return nullptr;
    // Without mouse children, every visible descendant's drawing counts for obj.
    bool hit = obj.mouseChildren ? ownShapeHolds(obj, m, p) : shapeHolds(obj, m, p, true);
    return hit ? &obj : nullptr;
}

// Runs obj's listeners for `event`, as the list stood when the event reached obj.
void deliver(DisplayObject& obj, Event event) {
    event.currentTarget = &obj;
    std::vector<std::shared_ptr<Listener>> snapshot;
    for (const auto& e : obj.listeners())
        if (e.type == event.type) snapshot.push_back(e.fn);
    for (const auto& fn : snapshot) {
        const auto& now = obj.listeners();
        if (std::any_of(now.begin(), now.end(), [&](const auto& e) { return e.fn == fn; })) (*fn)(event);
    }
}

// On the display list and visible all the way up.
bool shown(const DisplayObject& obj) {
    for (const DisplayObject* o = &obj; o; o = o->parent())
        if (!o->visible) return false;
    return obj.onStage();
}

// The drawn properties of `obj` and of everything it shows below it; of a hidden or fully
// transparent object, only that nothing of it shows.
void hashShown(const DisplayObject& obj, DrawnHash& h) {
    if (!obj.visible || obj.alpha <= 0) return h.add(uint64_t(0));
    obj.hashDrawn(h);
    if (auto* c = obj.asContainer())
        for (const Ptr& child : c->children()) hashShown(*child, h);
}

TextField* firstShownInput(const Container& c) {
    for (const Ptr& child : c.children()) {
        if (!child->visible) continue;
        if (auto* f = dynamic_cast<TextField*>(child.get()); f && f->input) return f;
        if (auto* sub = child->asContainer())
            if (TextField* f = firstShownInput(*sub)) return f;
    }
    return nullptr;
}

}  // namespace

Runtime::Runtime(Services services) : services_(std::move(services)), rng_(services_.seed) {
    assert(!current_ && "one Runtime at a time");
    current_ = this;
    stage_ = std::make_shared<Container>();
}

Runtime::~Runtime() {
    stage_.reset();  // objects die while their runtime still answers
    // A listener's captures may remove listeners as they die: they find the table empty.
    std::vector<FrameEntry> listeners = std::move(frameListeners_);
    frameListeners_.clear();
    listeners.clear();
    current_ = nullptr;
}

Runtime& Runtime::current() {
    assert(current_ && "no Runtime");
    return *current_;
}

bool Runtime::exists() { return current_ != nullptr; }

// --- time --------------------------------------------------------------------

void Runtime::frameAt(int64_t time) {
    fireDueTimers(time - 1);
    now_ = time;
    nextFrameAt_ = time + kFramePeriod;
    tick();
}

void Runtime::runFrames(int n) {
    for (int i = 0; i < n; ++i) frameAt(nextFrameAt_);
}

void Runtime::advanceMs(double ms) {
    int64_t end = now_ + std::llround(ms * kTicksPerMs);
    while (nextFrameAt_ <= end) frameAt(nextFrameAt_);
    fireDueTimers(end);
    now_ = std::max(now_, end);
}

// One frame tick. Steps 1 and 3 work on snapshots: scripts and listeners may destroy,
// move or create anything.
void Runtime::tick() {
    followDrag();

    // 1. Playing clips on the display list advance one frame, parents before children.
    //    Clips created in this step are not in the snapshot, so they wait for the next tick.
    if (std::exchange(playingStale_, false)) {
        playing_.clear();
        collectPlayingClips(*stage_, playing_);
    }
    const std::vector<std::weak_ptr<Clip>> clips = playing_;
    std::vector<std::pair<std::weak_ptr<Clip>, unsigned>> entered;
    for (const auto& weak : clips)
        if (auto clip = weak.lock(); clip && clip->onStage() && clip->advance())
            entered.emplace_back(clip, clip->entries());

    // 2. Frame listeners, in global registration order, on or off the display list.
    runFrameListeners();

    // 3. Scripts of the frames entered in step 1, unless their clip died or left that frame
    //    (a goto that left it, even one that came back, has run the script of where it went).
    for (const auto& [weak, entries] : entered)
        if (auto clip = weak.lock(); clip && clip->entries() == entries) clip->runFrameScript();

    ++ticks_;
}

void Runtime::runFrameListeners() {
    std::vector<FrameEntry> snapshot = frameListeners_;
    for (const FrameEntry& e : snapshot) {
        // Entries stay sorted by order, so a removed one is found quickly to be gone.
        auto it = std::lower_bound(frameListeners_.begin(), frameListeners_.end(), e.order,
                                   [](const FrameEntry& f, uint64_t order) { return f.order < order; });
        if (it != frameListeners_.end() && it->order == e.order) (*e.fn)();
    }
}

uint64_t Runtime::changes() {
    DrawnHash h;
    hashShown(*stage_, h);
    if (h.value() != drawnHash_) {
        drawnHash_ = h.value();
        ++changes_;
    }
    return changes_;
}

DateTime Runtime::date() const {
    int64_t ms = services_.startDateMs + now_ / kTicksPerMs;
    int64_t secs = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    std::time_t t = std::time_t(secs);
    std::tm tm{};
    gmtime_r(&t, &tm);  // the start date is naive local time; UTC arithmetic keeps it as given
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, int(ms - secs * 1000)};
}

void Runtime::addTimer(Timer* t) {
    if (std::find(timers_.begin(), timers_.end(), t) == timers_.end()) timers_.push_back(t);
}

void Runtime::removeTimer(Timer* t) { std::erase(timers_, t); }

Timer* Runtime::nextDueTimer(int64_t upTo) const {
    Timer* best = nullptr;
    for (Timer* t : timers_) {
        if (t->due() > upTo) continue;
        if (!best || t->due() < best->due() || (t->due() == best->due() && t->startOrder() < best->startOrder()))
            best = t;
    }
    return best;
}

void Runtime::fireDueTimers(int64_t upTo) {
    // Chosen afresh each time: a listener may stop, start or destroy timers.
    while (Timer* t = nextDueTimer(upTo)) {
        now_ = std::max(now_, t->due());
        t->fire();
    }
}

// --- frame listeners and object bookkeeping ------------------------------------

void Runtime::addFrameListener(DisplayObject* owner, const void* key, FrameListener fn) {
    for (const FrameEntry& e : frameListeners_)
        if (e.owner == owner && e.key == key) return;
    frameListeners_.push_back({++frameOrder_, owner, key, std::make_shared<FrameListener>(std::move(fn))});
}

void Runtime::removeFrameListener(DisplayObject* owner, const void* key) {
    std::erase_if(frameListeners_, [&](const FrameEntry& e) { return e.owner == owner && e.key == key; });
}

void Runtime::forgetObject(DisplayObject* obj) {
    std::erase_if(frameListeners_, [&](const FrameEntry& e) { return e.owner == obj; });
    if (dragged_ == obj) dragged_ = nullptr;
}

// --- mouse ---------------------------------------------------------------------

DisplayObject* Runtime::targetAt(double x, double y) {
    DisplayObject* hit = pick(*stage_, stage_->localMatrix(), {x, y});
    return hit ? hit : stage_.get();
}

void Runtime::pointTo(double x, double y) {
    pointer_ = {x, y};
    followDrag();
}

void Runtime::mouseMove(double x, double y) {
    pointTo(x, y);
    dispatch(EventType::MouseMove, targetAt(x, y), pointer_);
}

void Runtime::mouseDown(double x, double y) {
    pointTo(x, y);
    DisplayObject* target = targetAt(x, y);
    pressTarget_ = target->weak_from_this();
    if (auto* field = dynamic_cast<TextField*>(target); field && field->input) focus_ = target->weak_from_this();
    dispatch(EventType::MouseDown, target, pointer_);
}

void Runtime::mouseUp(double x, double y) {
    pointTo(x, y);
    // Held to the end: a click handler may take the target off the display list, its last owner.
    Ptr target = targetAt(x, y)->weak_from_this().lock();
    auto pressed = pressTarget_.lock();
    pressTarget_.reset();
    dispatch(EventType::MouseUp, target.get(), pointer_);
    // A check box toggles after the release, as a click would.
    if (auto* box = dynamic_cast<CheckBox*>(target.get()); box && pressed == target) box->selected = !box->selected;
}

void Runtime::dispatch(EventType type, DisplayObject* target, Point stagePoint) {
    if (!target) return;
    // The path is fixed now, and held, so objects removed on the way still pass the event on.
    std::vector<std::pair<DisplayObject*, Ptr>> path;
    for (DisplayObject* o = target; o; o = o->parent()) path.emplace_back(o, o->weak_from_this().lock());
    Event event{type, stagePoint.x, stagePoint.y, target, nullptr};
    for (auto& [obj, hold] : path) deliver(*obj, event);
}

void Runtime::objectAdded(DisplayObject* obj) {
    if (!obj->onStage()) return;
    std::vector<Ptr> subtree{obj->weak_from_this().lock()};
    if (!subtree[0]) return;
    for (size_t i = 0; i < subtree.size(); ++i)
        if (auto* c = subtree[i]->asContainer()) subtree.insert(subtree.end(), c->children().begin(), c->children().end());
    for (const Ptr& o : subtree) deliver(*o, Event{EventType::AddedToStage, 0, 0, o.get(), nullptr});
}

void Runtime::startDrag(DisplayObject* obj, bool lockCenter) {
    dragged_ = obj;
    dragOffset_ = {};
    if (!lockCenter) {
        Point p = obj->parent() ? obj->parent()->globalToLocal(pointer_) : pointer_;
        dragOffset_ = {obj->x - p.x, obj->y - p.y};
    }
    followDrag();
}

void Runtime::stopDrag(DisplayObject* obj) {
    if (dragged_ == obj) dragged_ = nullptr;
}

void Runtime::followDrag() {
    if (!dragged_) return;
    Point p = dragged_->parent() ? dragged_->parent()->globalToLocal(pointer_) : pointer_;
    dragged_->x = p.x + dragOffset_.x;
    dragged_->y = p.y + dragOffset_.y;
}

// --- text input ----------------------------------------------------------------

TextField* Runtime::focus() const {
    auto obj = focus_.lock();
    return obj && shown(*obj) ? dynamic_cast<TextField*>(obj.get()) : nullptr;
}

TextField* Runtime::shownInput() {
    if (TextField* f = focus()) return f;
    return stage_->visible ? firstShownInput(*stage_) : nullptr;
}

void Runtime::typeText(const std::string& text) {
    if (TextField* f = shownInput()) f->typeText(text);
}

// --- services ------------------------------------------------------------------

double Runtime::random() {
    return double(rng_() >> 11) * 0x1.0p-53;  // 53 random bits, the same on every standard library
}

std::shared_ptr<SoundChannel> Runtime::playSound(const std::string& symbol, double startMs, int repeats,
                                                 double volume) {
    int voice = audio().play(symbol, startMs, repeats, volume);
    return std::make_shared<SoundChannel>(audio(), voice, symbol);
}

Store& Runtime::store(const std::string& name) {
    auto& slot = stores_[name];
    if (!slot) {
        auto loaded = storeBackend().load(name);
        slot = loaded && loaded->isRecord() ? std::make_unique<Store>(name, std::move(*loaded))
                                            : std::make_unique<Store>(name);
        slot->damaged = storeBackend().damaged(name);
    }
    return *slot;
}

Store* Runtime::loadedStore(const std::string& name) {
    auto found = stores_.find(name);
    return found == stores_.end() ? nullptr : found->second.get();
}

void Runtime::writeAllStores() {
    // A store that cannot be written is reported by the back end, once.
    for (const auto& [name, store] : stores_) store->write();
}

void debugLog(const std::string& message) {
#ifdef VESKORA_DEBUG
    std::fprintf(stderr, "veskora: %s\n", message.c_str());
#else
    (void)message;
#endif
}

}  // namespace veskora::rt
