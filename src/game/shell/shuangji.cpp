#include "game/shell/shuangji.h"

#include <algorithm>
#include <vector>

#include "game/common/game_state.h"
#include "runtime/timer.h"

namespace veskora {

int ShuangJi::zt = 0;

namespace {

// Open windows live until their timer stops; a finished one is dropped at the next open,
// never from inside its own tick.
std::vector<std::unique_ptr<ShuangJi>> g_windows;

// A window never outlives its game: its timer belongs to that game's runtime.
const bool registered =
    GameState::add({"ShuangJi", Lifetime::Game, {}, {transient(ShuangJi::zt), [] { g_windows.clear(); }}, {}});

}  // namespace

ShuangJi::ShuangJi() : timer_(std::make_unique<rt::Timer>(25)) {
    zt = 1;
    count_ = 0;
    timer_->onTick = [this] { tick(); };
    timer_->start();
}

ShuangJi::~ShuangJi() = default;

void ShuangJi::open() {
    std::erase_if(g_windows, [](const auto& w) { return w->closed(); });
    g_windows.push_back(std::make_unique<ShuangJi>());
}

void ShuangJi::tick() {
    count_ += 1;
    if (count_ > 10 || zt != 1) {
        count_ = 0;
        zt = 0;
        timer_->stop();
        closed_ = true;
    }
}

}  // namespace veskora
