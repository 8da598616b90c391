/*
 * Puts up the new-objective notice and takes it down again. open() adds a notice to the in-game
 * screen with a frame listener that sets its visibility and checks whether it must go. The static
 * zt is shared by all notices, so one removal clears the rest as their own frame steps run.
 */
#include "game/juqing/common/new_mission.h"

#include "game/common/game_state.h"
#include "game/common/state_writer.h"
#include "game/common/screen.h"
#include "game/common/states.h"
#include "game/world/room.h"
#include "runtime/runtime.h"
#include "runtime/text.h"

namespace veskora {

std::shared_ptr<NewMission> NewMission::mc;
int NewMission::zt = 0;

namespace {

constexpr int kHiddenRoom = 8, kHiddenView = 3;  // a view whose picture the notice would cover

// Visibility is kept in alpha, which f() sets to exactly 1 or 0, so the equality test is exact.
bool shown() { return NewMission::mc && NewMission::mc->parent() && NewMission::mc->alpha == 1; }

const bool registered = GameState::add({"NewMission", Lifetime::Game, {},
                                        {transient(NewMission::mc), transient(NewMission::zt)},
                                        [](StateWriter& state) { state.field("notice", shown()); }});

}  // namespace

std::shared_ptr<NewMission> NewMission::open() {
    auto notice = std::make_shared<NewMission>(rt::Runtime::current().library().find("NewMission"));
    notice->name = notice->symbol = "NewMission";
    notice->init();
    zt = 1;
    // An earlier notice stays on the screen with its own listener; only the pointer moves on.
    mc = notice;
    if (auto t = notice->child<rt::TextField>("t")) t->setText("有新目标!");
    notice->x = kX;
    notice->y = kY;
    auto screen = Screen::MC;
    if (!screen) return notice;
    notice->screen_ = screen;
    screen->addChild(notice);
    NewMission* raw = notice.get();
    screen->addFrameListener(raw, [raw] { raw->f(); });
    return notice;
}

bool NewMission::clicked(double x, double y) { return zt == 1 && shown() && mc->hitTestPoint(x, y, true); }

NewMission::~NewMission() {
    if (auto screen = screen_.lock(); screen && rt::Runtime::exists()) screen->removeFrameListener(this);
}

void NewMission::remove() {
    // Holds a reference to this notice, since dropping mc and the parent's child entry could
    // otherwise destroy it before the last line.
    auto keep = self();
    zt = 0;
    if (mc.get() == this) mc.reset();
    if (parent()) parent()->removeChild(this);
    if (auto screen = screen_.lock()) screen->removeFrameListener(this);
}

void NewMission::f() {
    rt::Clip* map = Screen::clip(ui::kBigMap);
    // A removal by another notice is seen here as zt == 0.
    if (!GameFlags::begin || (map && map->currentFrame() == 2) || zt == 0) return remove();
    if (!parent()) return;
    const bool hiddenView = Room::room == kHiddenRoom && Room::cam == kHiddenView;
    alpha = inputState() == Input::Free && !hiddenView ? 1 : 0;
}

}  // namespace veskora
