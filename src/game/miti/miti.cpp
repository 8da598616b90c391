#include "game/miti/miti.h"

#include "game/item/item.h"
#include "game/shell/main.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"

namespace veskora {

bool Miti::showSelect = false;
int Miti::now_miti = -1;
int Miti::s_zt = -1;

namespace {

rt::Ptr viewChild(const std::string& name) {
    if (!Main::MC) return nullptr;
    auto view = Main::MC->find("mc.r");
    return view && view->asContainer() ? view->asContainer()->child(name) : nullptr;
}

}  // namespace

void Miti::getMiti() {
    const std::string id = std::to_string(index);
    auto m = viewChild("m" + id);
    const rt::Point at = rt::Runtime::current().pointer();
    if (Main::zt == 1) {
        if (m && m->alpha == 1 && m->hitTestPoint(at.x, at.y, true)) {
            now_miti = index;
            return;
        }
        auto t = viewChild("t_m" + id);
        if (t && t->hitTestPoint(at.x, at.y, false)) now_miti = index;
    } else if (Main::zt == 4) {
        if (m && viewChild("s_m" + id) && m->alpha == 1) now_miti = index;
    }
}

void Miti::autoSave() {
    const Miti* selected = _miti ? _miti->at(now_miti) : nullptr;
    if (!selected || Main::zt != 1) {
        s_zt = -1;
        return;
    }
    // A change against the memory (s_zt not -1) is what writes slot 1; the autosave that
    // writes it is not part of the game yet, so only the memory is kept.
    s_zt = int(selected->zt);
}

void Miti::showItem() {
    if (!_item || !Main::MC) return;
    for (const auto& item : *_item) {
        item->showItem();
        item->special(Main::MC->x, Main::MC->y);
    }
}

}  // namespace veskora
