#pragma once
#include <cstddef>
#include <functional>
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

// What the numbers of a value (of a list's entries, for a list) may be: those the game itself
// writes. Every value is also bounded as `Value` is, whatever its range.
enum class SlotRange {
    Value,      // any value an object keeps: numbers within ±kMaxNumber, lists and nesting bounded
    Bit,        // 0 or 1
    Mode,       // a mode that plays: tutorial, main game or epilogue
    Room,       // a room of the room table
    RoomOrNone, // 0, or a room of the room table
    Floor,      // a floor of the building
    View,       // a view of the record's room
    AnyView,    // a view of some room
    Count,      // 0 to kMaxNumber
    State,      // an object's state, -1 to kMaxState; a puzzle's may be on its way (3.9)
    Aim,        // a row of the objectives' table
    AimOrNone,  // -1, or a row of the objectives' table
    BarTotal,   // 0 to the bar's cells
    BarCell,    // an item id, or empty
    BarTop,     // the bar's first row: 0 in every game
    BarBottom,  // the bar's last row: 9 in every game
    HandRule,   // an item's pick-up hand rule: -1, an item id, or 999
    FlagCount,  // 0 to the map's most flags
    FlagColour, // a colour of the map's palette, from 1
    DoorRow,    // a row of the door table: empty, or [state, key, floor, room, view, kind]
};

// Bounds for values that nothing in the game keeps larger. Any count or clock stays far below
// kMaxNumber (three years of play in seconds), and sums of them still fit an int.
inline constexpr double kMaxNumber = 1e8;
inline constexpr double kMaxState = 99;
inline constexpr size_t kMaxEntries = 1000;  // in any list of the record
inline constexpr int kMaxDepth = 6;          // lists and records inside one another, in one value

// One key of the slot record. A list's entries (those counted) must be of `entry`; a number,
// or a list's entries, within `range`.
struct SlotKey {
    const char* key;
    SlotKind kind;
    SlotCount count = SlotCount::None;
    SlotKind entry = SlotKind::Any;
    SlotRange range = SlotRange::Value;
};

// Every key of the slot record, in the order a save writes them.
const std::vector<SlotKey>& slotKeys();

// The sizes of the running game that a record must cover, and the limits of its tables.
struct SlotCounts {
    size_t items, puzzles, events, doorSides, rooms, barCells, signs, photos;
    int lowestFloor, highestFloor;
    std::function<int(int room)> views;  // the views of a room; 0 for a number that names none
    int mostViews;                       // of any room
    size_t aims, flags, flagColours, doorKinds;
    std::set<int> doorStates;
};

// Whether a record holds a saved game (`saved` 1) of the shape a load can apply whole, with
// only values the game itself could have written: each of `keys` (the keys the game writes)
// present, of its kind, no list shorter than the game, every value within its range, the
// place within the room table, no item twice in the bar. A record that fails is damaged: the
// game never applies part of it.
bool slotRecordFits(const rt::Value& record, const SlotCounts& counts, const std::set<std::string>& keys);

// `b_d`: "2026.1.5  09:03:07" in local time.
std::string slotDate(const rt::DateTime& at);

// The story-line letter of a record: "N" for the tutorial, "A" to "E" for lines 1 to 5, else "".
std::string slotLetter(const rt::Value& record);

}  // namespace veskora
