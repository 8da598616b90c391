#include "game/miti/miti.h"

#include "game/item/item.h"
#include "game/shell/main.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"

namespace veskora {

std::shared_ptr<ItemArray> Miti::_item;
std::shared_ptr<MitiArray> Miti::_miti;
std::shared_ptr<PlotArray> Miti::_plot;
std::shared_ptr<Room> Miti::_room;
std::shared_ptr<Door> Miti::_door;
std::shared_ptr<Map> Miti::_map;
bool Miti::showSelect = false;
int Miti::now_miti = -1;
int Miti::s_zt = -1;

namespace {

rt::Ptr viewChild(const std::string& name) {
    if (!Main::MC) return nullptr;
    auto view = Main::MC->find("mc.r");
    return view && view->asContainer() ? view->asContainer()->child(name) : nullptr;
}

// Slot 1 is written by the autosave, which comes with the save slots.
void saveSlotOne() {}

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
    if (s_zt != -1 && double(s_zt) != selected->zt) saveSlotOne();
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
