#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/catalogue.h"
#include "runtime/value.h"

namespace veskora {

// A combination recipe: the item it makes (the item itself for one that absorbs its partner)
// and its level.
struct Recipe {
    int result;
    int level;
};

struct ItemRow;
class Item;

// One row of the item catalogue: what the item is when a game creates it. An item with behaviour
// of its own has a class, whose factory `make` builds it from the row; every other item is a
// plain Item.
struct ItemRow {
    int id;
    const char* className;
    std::vector<std::string> name{};  // by state (entry zt); "" where a state has none
    std::vector<int> states{};      // the states it takes; the first is its state when created
    const char* link = "";          // family word, "" for none
    int chance = 1;                 // uses
    int getNeedOther = -1;          // pick-up rule: -1 empty hand, N with item N held, 999 never
    rt::Value p = rt::Value::array();  // placement
    std::optional<Recipe> zuhe{};
    std::vector<std::string> info{};      // description by state
    std::vector<std::string> tips{};      // the item's own messages
    std::vector<std::string> zuheInfo{};  // message by state after a join
    std::unique_ptr<Item> (*make)(const ItemRow&) = nullptr;
};

// Pick-up rule of an item that only ever comes by being given.
constexpr int kNeverByHand = 999;
// The placement marker of the three items that the cabinet puzzle places.
inline const char* const kCabinetMarker = "柜子谜题";

// The 76 rows, index = id.
const std::vector<ItemRow>& itemRows();
// The row of item `id`, or null.
const ItemRow* itemRow(int id);

// The entry of `texts` for state `zt`, or "" inside a gap or past the end.
const std::string& textAt(const std::vector<std::string>& texts, int zt);
// The name for state `zt`: its own entry, else the first name the item has, since some name
// tables have gaps (a beaker names only state 0); "" for an item without names.
const std::string& nameAt(const std::vector<std::string>& names, int zt);

// Where beaker 17 may lie in room 46; one is drawn for every new game.
inline constexpr int kBeakerSpots[] = {10, 13, 16, 19};

// Appends the 76 items to `items`, in id order.
void createItems(ItemArray& items);

}  // namespace veskora
