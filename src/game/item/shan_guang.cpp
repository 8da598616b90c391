/*
 * Keeps a list of sparkles, each tied to one spot clip and to the room and cam in force when it
 * was made. A sparkle listens on the screen and withdraws itself, which only marks it gone; the
 * object is freed by the next placement or by a clear.
 */
#include "game/item/shan_guang.h"

#include <algorithm>

#include "game/common/catalogue.h"
#include "game/common/game_state.h"
#include "game/common/screen.h"
#include "game/common/states.h"
#include "game/item/item.h"
#include "game/world/room.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"

namespace veskora {
namespace {

const bool registered = GameState::add({"ShanGuang", Lifetime::Game, {}, {[] { ShanGuang::clear(); }}, {}});

}  // namespace

void ShanGuang::place(rt::Clip& spot, int id) {
    // The sweep comes first, otherwise a sparkle already gone would still match its spot and block
    // a new one.
    std::erase_if(live_, [](const auto& s) { return s->gone_; });
    for (const auto& s : live_)
        if (s->spot_.lock().get() == &spot) return;
    live_.push_back(std::make_unique<ShanGuang>(spot, id));
}

size_t ShanGuang::count() {
    return size_t(std::count_if(live_.begin(), live_.end(), [](const auto& s) { return !s->gone_; }));
}

void ShanGuang::clear() {
    for (const auto& s : live_) s->remove();
    live_.clear();
}

ShanGuang::ShanGuang(rt::Clip& spot, int id)
    : spot_(std::static_pointer_cast<rt::Clip>(spot.self())), item_(id), room_(Room::room), cam_(Room::cam) {
    // Without a runtime, a parent or a screen it is born gone, shows nothing and waits for the
    // next sweep.
    if (!rt::Runtime::exists() || !spot.parent() || !Screen::MC) {
        gone_ = true;
        return;
    }
    clip_ = rt::Runtime::current().library().create("ShanGuang");
    clip_->x = spot.x;
    clip_->y = spot.y;
    clip_->mouseEnabled = clip_->mouseChildren = false;  // it only shows where the item lies
    spot.parent()->addChild(clip_);
    screen_ = Screen::MC;
    Screen::MC->addFrameListener(this, [this] { onFrame(); });
    Screen::MC->addListener(rt::EventType::MouseUp, this, [this](const rt::Event&) { onMouseUp(); });
}

ShanGuang::~ShanGuang() { remove(); }

void ShanGuang::onFrame() {
    const Item* it = item(item_);
    if (!GameFlags::begin || Room::room != room_ || Room::cam != cam_ || !it || it->get == 1) remove();
}

void ShanGuang::onMouseUp() {
    const Item* it = item(item_);
    // Both forms of the path are tried, so the sparkle stays while either one resolves.
    if (!it || (!it->getPath(true) && !it->getPath(false))) remove();
}

// Leaves the object in the list until the next placement sweeps it: it may be running one of
// its own listeners right now.
void ShanGuang::remove() {
    // clear() calls this and the destructor calls it again, so a second run must do nothing.
    if (gone_) return;
    gone_ = true;
    if (clip_ && clip_->parent()) clip_->parent()->removeChild(clip_.get());
    if (!rt::Runtime::exists()) return;
    if (auto screen = screen_.lock()) {
        // The listeners capture this object's address and must be off the screen before it is
        // freed.
        screen->removeFrameListener(this);
        screen->removeListener(rt::EventType::MouseUp, this);
    }
}

}  // namespace veskora
