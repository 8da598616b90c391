/*
 * Takes the player through a door as a zoom. f_gd starts a timer whose tick zooms the scene
 * towards the door and fades it, calls switchPlace once the scale passes 3, then zooms out from
 * the partner's clip until finish puts the scene at rest. The static zt holds the phase, and f_gd
 * does nothing while it is not 0.
 */
#include "game/world/gd.h"

#include <algorithm>
#include <cmath>

#include "game/common/game_state.h"
#include "game/common/screen.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/juqing/plot.h"
#include "game/world/clip_name.h"
#include "game/world/door.h"
#include "game/world/move_ai.h"
#include "game/world/room.h"
#include "runtime/clip.h"
#include "runtime/timer.h"

namespace veskora {
namespace {

constexpr double kZoom = 1.1;
constexpr double kRestX = 0, kRestY = 50;

// A game torn down mid-crossing must not leave the next one unable to cross.
const bool registered = GameState::add({"Gd", Lifetime::Game, {}, {transient(Gd::zt)}, {}});

void setArrowsAlpha(double alpha) {
    if (auto fx = Screen::child(ui::kArrows)) fx->alpha = alpha;
}


}  // namespace

Gd::Gd(Room& room, Door& door, bool story) : room_(room), door_(door), story_(story) {
    if (Screen::MC) mc_ = Screen::MC->child<rt::Clip>(ui::kView);
}

Gd::~Gd() = default;

void Gd::f_gd(int side, int partner) {
    if (zt != 0 || !mc_) return;
    zt = 1;
    side_ = side;
    partner_ = partner;
    setArrowsAlpha(0);
    focusOn(side_);
    if (const char* sound = startSound(door_.side(partner_).kind)) Sounds::f_sound(sound);
    _timer = std::make_unique<rt::Timer>(40);
    _timer->onTick = [this] { tick(); };
    _timer->start();
}

void Gd::focusOn(int side) {
    auto view = mc_->child<rt::Clip>("r");
    auto clip = view ? view->child(clipName("d", side)) : nullptr;
    if (!clip) {
        _x = 300, _y = 200;
        return;
    }
    _x = clip->x + clip->width() / 2;
    _y = clip->y + clip->height() / 2;
}

// Scaling pushes the focus out by a tenth of its offset, so the origin moves back as far and the
// door stays put: with _x at 300 the clip shifts 30 left and _x becomes 330.
void Gd::zoomIn() {
    mc_->scaleX *= kZoom;
    mc_->scaleY *= kZoom;
    mc_->x -= std::trunc(0.1 * _x);
    mc_->y -= std::trunc(0.1 * _y);
    _x *= kZoom;
    _y *= kZoom;
}

void Gd::zoomOut() {
    mc_->scaleX /= kZoom;
    mc_->scaleY /= kZoom;
    mc_->x += std::trunc(_x - _x / kZoom);
    mc_->y += std::trunc(_y - _y / kZoom);
    _x /= kZoom;
    _y /= kZoom;
}

void Gd::tick() {
    if (zt == 1) {
        zoomIn();
        mc_->alpha = std::max(0.0, mc_->alpha - 0.1);
    } else if (zt == 2) {
        zoomOut();
        --zoomSteps_;
    }
    // From scale 1 the twelfth step passes 3 (1.1 to the 12th is about 3.14); the fade takes ten,
    // so the place changes unseen.
    if (mc_->scaleX > 3)
        switchPlace();
    else if (zt == 2 && zoomSteps_ <= 0)
        finish();
}

void Gd::switchPlace() {
    zt = 2;
    const DoorSide& through = door_.side(side_);
    // Read before goTo changes the place, so that s_cam ends up with the view just left.
    const int left = Room::cam;
    Room::goTo(through.floor, through.room, through.view);
    Room::s_cam = left;
    room_.turn();
    if (isLift(through.kind)) room_.f_lift(Room::floor);
    if (const char* sound = arrivalSound(door_.side(partner_).kind)) Sounds::f_sound(sound);
    room_.bgm();
    _timer->stop();
    _timer->setDelay(1);
    _timer->start();
    mc_->scaleX = mc_->scaleY = 1;
    mc_->x = kRestX;
    mc_->y = kRestY;
    focusOn(partner_);
    // Eight steps reach about 2.14, short of the 3 that would switch places again.
    for (zoomSteps_ = 0; mc_->scaleX < 2; ++zoomSteps_) zoomIn();
    mc_->alpha = 1;
}

void Gd::finish() {
    zt = 0;
    _timer->stop();
    // Truncated offsets do not add up on the way back: put the scene exactly at rest.
    mc_->scaleX = mc_->scaleY = 1;
    mc_->x = kRestX;
    mc_->y = kRestY;
    mc_->alpha = 1;
    setArrowsAlpha(1);
    // The first case that applies owns the input: a story step, a running story, an automatic
    // walk, then the player.
    if (story_) {
        Plot::crossingEnded();  // the story goes on at the next click and keeps the input
        setArrowsAlpha(0);
    } else if (Plot::now_plot != -1) {
        setArrowsAlpha(0);  // a story that started during the crossing keeps the input
    } else if (Move_Ai::zt != 0) {
        setInputState(Input::AutoMove);
    } else {
        setInputState(Input::Free);
    }
}

}  // namespace veskora
