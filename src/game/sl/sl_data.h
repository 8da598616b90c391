#pragma once
#include <set>
#include <string>

#include "runtime/value.h"

namespace veskora {
namespace rt {
class Store;
}

// The slot record: the running game copied into a store's record and back. Every piece of
// state the record keeps saves and loads itself under its record key (GameState); this
// orders the keys, checks a record before it is applied, and redraws after a load.
class SL_data {
public:
    // Writes every key of the running game but `saved` and `b_d`, in the record's order.
    // Plays "off" when the input is blocked.
    static void save(rt::Value& record);
    // Applies a record that fits to the running game and redraws what depends on it.
    static void load(const rt::Value& record);

    // Fills slot `store` with the running game: `saved`, the game, the date last.
    static void write(rt::Store& store);
    // Whether a slot holds a saved game a load can apply whole; a damaged file never does.
    static bool fits(const rt::Store& store);
    // The keys a save writes: `saved`, `b_d` and the keys of every registered field.
    static const std::set<std::string>& keys();
};

}  // namespace veskora
