#include "game/item/item.h"

#include "game/common/click.h"

namespace veskora {

std::string Item::nameNow() const { return zt >= 0 && size_t(zt) < name.size() ? name[size_t(zt)] : ""; }

// Drawing, pick-up and giving come with the item model.
void Item::showItem() {}
void Item::getItem(const Click&) {}
void Item::gt() {}
void Item::f_zuhe() {}

}  // namespace veskora
