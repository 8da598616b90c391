#include "game/miti/miti.h"

#include "game/common/click.h"
#include "game/common/game_state.h"
#include "game/common/screen.h"
#include "game/common/states.h"
#include "game/item/item.h"
#include "runtime/clip.h"

namespace veskora {

bool Miti::showSelect = false;
int Miti::now_miti = -1;

namespace {

int s_zt = -1;  // the autosave's memory: the selected puzzle's state a frame ago, -1 for none

const bool registered = GameState::add(
    {"Miti", Lifetime::Game, {}, {transient(Miti::showSelect), transient(Miti::now_miti), transient(s_zt)}, {}});

rt::Ptr viewChild(const std::string& name) {
    rt::Clip* view = Screen::clip(ui::kViewLayer);
    return view ? view->child(name) : nullptr;
}

}  // namespace

void Miti::getMiti(const Click& click) {
    const std::string id = std::to_string(index);
    auto m = viewChild("m" + id);
    if (inputState() == Input::Free) {
        if (m && m->alpha == 1 && m->hitTestPoint(click.x, click.y, true)) {
            now_miti = index;
            return;
        }
        auto t = viewChild("t_m" + id);
        if (t && t->hitTestPoint(click.x, click.y, false)) now_miti = index;
    } else if (inputState() == Input::CloseUp) {
        if (m && viewChild("s_m" + id) && m->alpha == 1) now_miti = index;
    }
}

void Miti::autoSave() {
    const Miti* selected = miti(now_miti);
    if (!selected || inputState() != Input::Free) {
        s_zt = -1;
        return;
    }
    // A change against the memory (s_zt not -1) is what writes slot 1; the autosave that
    // writes it is not part of the game yet, so only the memory is kept.
    s_zt = int(selected->zt);
}

void Miti::showItem() {
    if (!GameObjects::_item || !Screen::MC) return;
    const Click at{Screen::MC->x, Screen::MC->y, nullptr};
    for (const auto& it : *GameObjects::_item) {
        it->showItem();
        it->special(at);
    }
}

}  // namespace veskora
