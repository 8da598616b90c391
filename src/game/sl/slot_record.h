#pragma once
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "runtime/value.h"

namespace veskora {
namespace rt {
struct DateTime;
}

// What a value of the slot record must be for the record to be loaded.
enum class SlotKind {
    Any,
    Number,
    NumberOrEmpty,  // a bar cell: an item id, or nothing
    Text,
    Bool,
    List,
    Bytes,
};

// How many entries a list of the slot record must hold at least.
enum class SlotCount {
    None,
    Items,      // one per item id
    Puzzles,    // one per puzzle id
    Events,     // one per story-event id
    DoorSides,  // one per row of the door table
    Rooms,      // entries 1 to the rooms the map covers; entry 0 absent
    BarCells,   // the bar's cells
    Ten,        // the ten lists the bar keeps
    Signs,      // entries 1 to the last zodiac sign; entry 0 absent
    Flags,      // as many as the record's `flag_lg` says
    EventSeven, // entry 7 only
    Photos,     // at most the album's capacity
};

// One key of the slot record. A list's entries (those counted) must be of `entry`.
struct SlotKey {
    const char* key;
    SlotKind kind;
    SlotCount count = SlotCount::None;
    SlotKind entry = SlotKind::Any;
};

// Every key of the slot record, in the order a save writes them.
const std::vector<SlotKey>& slotKeys();

// The sizes of the running game that a record must cover.
struct SlotCounts {
    size_t items, puzzles, events, doorSides, rooms, barCells, signs, photos;
};

// Whether a record holds a saved game (`saved` 1) of the shape a load can apply whole: each
// of `keys` (the keys the game writes) present, of its kind, no list shorter than the game.
// A record that fails is damaged: the game never applies part of it.
bool slotRecordFits(const rt::Value& record, const SlotCounts& counts, const std::set<std::string>& keys);

// `b_d`: "2026.1.5  09:03:07" in local time.
std::string slotDate(const rt::DateTime& at);

// The story-line letter of a record: "N" for the tutorial, "A" to "E" for lines 1 to 5, else "".
std::string slotLetter(const rt::Value& record);

}  // namespace veskora
