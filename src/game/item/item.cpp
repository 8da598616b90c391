#include "game/item/item.h"

namespace veskora {

std::shared_ptr<ItemArray> Item::_item;
std::shared_ptr<MitiArray> Item::_miti;
std::shared_ptr<PlotArray> Item::_plot;
std::shared_ptr<Room> Item::_room;
std::shared_ptr<Door> Item::_door;
std::shared_ptr<Map> Item::_map;

std::string Item::nameNow() const { return zt >= 0 && size_t(zt) < name.size() ? name[size_t(zt)] : ""; }

// Drawing, pick-up and giving come with the item model.
void Item::showItem() {}
void Item::getItem(double, double) {}
void Item::gt() {}
void Item::f_zuhe() {}

}  // namespace veskora
