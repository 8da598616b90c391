#pragma once
#include <memory>
#include <vector>

#include "game/item/item.h"

namespace veskora {

// One row of the item catalogue, in id order. An item with behaviour of its own has a class
// and its factory; every other item is a plain Item.
struct ItemRow {
    int id;
    const char* className;
    std::unique_ptr<Item> (*make)() = nullptr;
};

// The 76 rows, index = id.
const std::vector<ItemRow>& itemRows();

// Appends the 76 items to `items`, in id order.
void createItems(ItemArray& items);

}  // namespace veskora
