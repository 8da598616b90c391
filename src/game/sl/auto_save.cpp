#include "game/sl/auto_save.h"

#include <algorithm>

#include "game/common/game_state.h"
#include "game/common/states.h"
#include "game/common/services.h"
#include "game/sl/sl.h"
#include "game/sl/sl_data.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"
#include "runtime/store.h"
#include "runtime/timer.h"

namespace veskora {
namespace {

constexpr double kTickMs = 10;
constexpr int kHold = 80, kGone = 90;  // ticks at full opacity before fading, and until gone

std::vector<std::unique_ptr<AutoSave>> g_notices;

const bool registered = GameState::add({"AutoSave", Lifetime::Game, {}, {[] { g_notices.clear(); }}, {}});

}  // namespace

void AutoSave::create() {
    rt::Store* slot = SL::slot(1);
    if (!slot) return;
    SL_data::write(*slot);
    // An autosave must survive a crash: it goes to disk at once.
    slot->flush();
    // Its notice takes the place of one still shown: two at one place would slide over each other.
    g_notices.clear();
    g_notices.push_back(std::unique_ptr<AutoSave>(new AutoSave()));
}

size_t AutoSave::notices() { return g_notices.size(); }

AutoSave::AutoSave() : timer_(std::make_unique<rt::Timer>(kTickMs)) {
    timer_->onTick = [this] { tick(); };
    timer_->start();
}

AutoSave::~AutoSave() {
    if (notice_ && notice_->parent() && rt::Runtime::exists()) notice_->parent()->removeChild(notice_.get());
}

void AutoSave::tick() {
    if (!GameFlags::begin) return finish();
    if (!notice_) {
        notice_ = rt::Runtime::current().library().create<rt::Clip>("AutoSave");
        const std::shared_ptr<rt::Clip> top = Services::topScreen ? Services::topScreen() : nullptr;
        if (!notice_ || !top) return finish();
        notice_->name = "autoSave";
        notice_->mouseEnabled = notice_->mouseChildren = false;  // it takes no clicks
        notice_->x = -100;
        notice_->y = 80;
        notice_->scaleX = notice_->scaleY = 0.5;
        top->addChild(notice_);
    }
    if (notice_->x < 0) {
        notice_->x += 20;
        return;
    }
    ++count_;
    if (count_ >= kHold) notice_->alpha -= 0.1;
    if (count_ >= kGone) finish();
}

void AutoSave::finish() {
    timer_->stop();
    auto it = std::find_if(g_notices.begin(), g_notices.end(), [this](const auto& n) { return n.get() == this; });
    if (it == g_notices.end()) return;
    auto self = std::move(*it);  // this notice goes when the call returns
    g_notices.erase(it);
}

}  // namespace veskora
