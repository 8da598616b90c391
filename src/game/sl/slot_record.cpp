#include "game/sl/slot_record.h"

#include <cmath>
#include <cstdio>

#include "game/common/states.h"
#include "runtime/runtime.h"

namespace veskora {

using K = SlotKind;
using C = SlotCount;
using R = SlotRange;

const std::vector<SlotKey>& slotKeys() {
    static const std::vector<SlotKey> keys = {
        {"saved", K::Number},                                              // 1: the slot holds a game
        {"ID", K::Text},                                                   // the player's name at saving time
        {"gameMode", K::Number, C::None, K::Any, R::Mode},                 // tutorial, main game or epilogue
        {"room", K::Number, C::None, K::Any, R::Room},                     // the place
        {"floor", K::Number, C::None, K::Any, R::Floor},
        {"cam", K::Number, C::None, K::Any, R::View},
        {"s_cam", K::Number, C::None, K::Any, R::AnyView},                 // the view left last
        {"time_s", K::Number, C::None, K::Any, R::Count},                  // seconds of play
        {"autoMove", K::Number, C::None, K::Any, R::Count},                // automatic moves used
        {"aim", K::Number, C::None, K::Any, R::Aim},                       // the objective
        {"s_aim", K::Number, C::None, K::Any, R::AimOrNone},               // the objective announced
        {"w_total", K::Number, C::None, K::Any, R::BarTotal},              // items in the bar
        {"get", K::List, C::BarCells, K::NumberOrEmpty, R::BarCell},       // the bar's cells
        {"rw_get", K::List, C::Ten, K::List},                              // ten lists, empty in every game
        {"top", K::Number, C::None, K::Any, R::BarTop},                    // 0 in every game
        {"bottom", K::Number, C::None, K::Any, R::BarBottom},              // 9 in every game
        {"i_get", K::List, C::Items, K::Number, R::Bit},                   // each item's get
        {"i_zt", K::List, C::Items, K::Number, R::State},                  // each item's state
        {"i_chance", K::List, C::Items, K::Number, R::State},              // each item's uses left
        {"i_path", K::List, C::Items, K::List},                            // each item's placement
        {"i_mix", K::List, C::Items, K::List},                             // each item's mix
        {"i_getNeedOther", K::List, C::Items, K::Number, R::HandRule},     // each item's pick-up rule
        {"i_re", K::List, C::Items, K::Any},                               // each item's stored value
        {"i_re_arr", K::List, C::Items, K::List},                          // each item's stored list
        {"i_zuheArr", K::List, C::Items, K::List},                         // each item's assembly slots
        {"m_zt", K::List, C::Puzzles, K::Number, R::State},                // each puzzle's state
        {"m_re", K::List, C::Puzzles, K::Any},                             // each puzzle's stored value
        {"m_re_arr", K::List, C::Puzzles, K::List},                        // each puzzle's stored list
        {"d", K::List, C::DoorSides, K::List, R::DoorRow},                 // the door table, row by row
        {"d_zt", K::List, C::DoorSides, K::Number, R::Bit},                // the doors' crossed flags
        {"r_room", K::List, C::Rooms, K::Number, R::Bit},                  // visited rooms
        {"plot_done", K::List, C::Events, K::List},                        // each story event's starts per passage
        {"plot_arr", K::List, C::EventSeven, K::List},                     // story event 7's hint records
        {"susu_room", K::Number, C::None, K::Any, R::RoomOrNone},
        {"canshow1", K::Bool},                                             // plan of floors 1 to 4 revealed
        {"canshow2", K::Bool},                                             // plan below ground revealed
        {"flag_x", K::List, C::Flags, K::Number},                          // the map's flags
        {"flag_y", K::List, C::Flags, K::Number},
        {"flag_c", K::List, C::Flags, K::Number, R::FlagColour},
        {"flag_f", K::List, C::Flags, K::Number, R::Floor},
        {"flag_lg", K::Number, C::None, K::Any, R::FlagCount},             // how many flags
        {"plot_ranks", K::List, C::None, K::Number, R::Bit},               // the party
        {"plot_knowName", K::List, C::None, K::Number, R::Bit},            // names known in this game
        {"plot_line", K::List, C::None, K::Number, R::Count},              // the story line
        {"letter", K::List, C::Signs, K::List},                            // each sign's active flag
        {"p", K::List, C::Photos, K::Bytes},                               // the album's photos, JPEG
        {"b_d", K::Text},                                                  // date and time of the save
    };
    return keys;
}

namespace {

bool isWhole(const rt::Value& v) { return v.isNumber() && std::isfinite(v.asNumber()) && v.asNumber() == std::trunc(v.asNumber()); }

bool isKind(const rt::Value& v, SlotKind kind) {
    switch (kind) {
        case K::Any: return true;
        case K::Number: return v.isNumber();
        case K::NumberOrEmpty: return v.isNumber() || v.isAbsent() || v.isNull();
        case K::Text: return v.isText();
        case K::Bool: return v.isBool();
        case K::List: return v.isArray();
        case K::Bytes: return v.isBytes();
    }
    return false;
}

// The entries [first, end) a list must hold, or none for a cap (photos).
struct Span {
    size_t first, end;
};

Span spanOf(const SlotKey& key, const rt::Value& record, const SlotCounts& n, size_t size) {
    switch (key.count) {
        case C::None: return {0, size};
        case C::Items: return {0, n.items};
        case C::Puzzles: return {0, n.puzzles};
        case C::Events: return {0, n.events};
        case C::DoorSides: return {0, n.doorSides};
        case C::Rooms: return {1, n.rooms + 1};
        case C::BarCells: return {0, n.barCells};
        case C::Ten: return {0, 10};
        case C::Signs: return {1, n.signs + 1};
        case C::Flags: return {0, size_t(record["flag_lg"].asNumber())};
        case C::EventSeven: return {7, 8};
        case C::Photos: return {0, size};
    }
    return {0, size};
}

// Whether a value stays within what the game keeps: finite numbers within ±kMaxNumber, no list
// or record of more than kMaxEntries, nothing nested deeper than kMaxDepth.
bool bounded(const rt::Value& v, int depth = 0) {
    if (v.isNumber()) return std::isfinite(v.asNumber()) && std::abs(v.asNumber()) <= kMaxNumber;
    if (!v.isArray() && !v.isRecord()) return true;
    if (depth == kMaxDepth || v.size() > kMaxEntries) return false;
    for (const rt::Value& entry : v.arr())
        if (!bounded(entry, depth + 1)) return false;
    for (const auto& [name, entry] : v.rec())
        if (!bounded(entry, depth + 1)) return false;
    return true;
}

bool between(const rt::Value& v, double lo, double hi) {
    return isWhole(v) && v.asNumber() >= lo && v.asNumber() <= hi;
}

bool isItem(const rt::Value& v, const SlotCounts& n) { return between(v, 0, double(n.items) - 1); }

bool isRoom(const rt::Value& v, const SlotCounts& n) { return isWhole(v) && n.views(int(v.asNumber())) > 0; }

constexpr double kNoItem = -1, kNeverPicked = 999;  // the bar's empty cell, a key of none; a hand rule

bool withinRange(const rt::Value& v, SlotRange range, const rt::Value& record, const SlotCounts& n);

// [state, key item, floor, room, view, kind], where the side leads; a side that is not is empty.
bool doorRowFits(const rt::Value& row, const SlotCounts& n) {
    if (!row.isArray()) return false;
    if (row.size() == 0) return true;
    return row.size() >= 6 && isWhole(row[0]) && n.doorStates.count(int(row[0].asNumber())) &&
           (row[1].asNumber() == kNoItem || isItem(row[1], n)) && withinRange(row[2], R::Floor, row, n) &&
           isRoom(row[3], n) && between(row[4], 1, n.views(int(row[3].asNumber()))) &&
           between(row[5], 0, double(n.doorKinds) - 1);
}

bool withinRange(const rt::Value& v, SlotRange range, const rt::Value& record, const SlotCounts& n) {
    if (!bounded(v)) return false;
    switch (range) {
        case R::Value: return true;
        case R::Bit: return between(v, 0, 1);
        case R::Mode: return between(v, Mode::Tutorial, Mode::Epilogue);
        case R::Room: return isRoom(v, n);
        case R::RoomOrNone: return v.asNumber() == 0 || isRoom(v, n);
        case R::Floor: return between(v, n.lowestFloor, n.highestFloor);
        case R::View: return between(v, 1, n.views(record["room"].asInt()));
        case R::AnyView: return between(v, 1, n.mostViews);
        case R::Count: return between(v, 0, kMaxNumber);
        case R::State: return v.asNumber() >= -1 && v.asNumber() <= kMaxState;
        case R::Aim: return between(v, 0, double(n.aims) - 1);
        case R::AimOrNone: return between(v, -1, double(n.aims) - 1);
        case R::BarTotal: return between(v, 0, double(n.barCells));
        case R::BarCell: return v.isAbsent() || v.isNull() || v.asNumber() == kNoItem || isItem(v, n);
        case R::BarTop: return v.asNumber() == 0;
        case R::BarBottom: return v.asNumber() == 9;
        case R::HandRule: return v.asNumber() == kNoItem || v.asNumber() == kNeverPicked || isItem(v, n);
        case R::FlagCount: return between(v, 0, double(n.flags));
        case R::FlagColour: return between(v, 1, double(n.flagColours));
        case R::DoorRow: return doorRowFits(v, n);
    }
    return false;
}

bool fits(const SlotKey& key, const rt::Value& record, const SlotCounts& counts) {
    const rt::Value& v = record[key.key];
    if (!isKind(v, key.kind)) return false;
    if (key.kind != K::List) return withinRange(v, key.range, record, counts);
    if (key.count == C::Photos && v.size() > counts.photos) return false;
    if (v.size() > kMaxEntries) return false;
    const Span span = spanOf(key, record, counts, v.size());
    if (v.size() < span.end) return false;
    for (size_t i = 0; i < v.size(); ++i) {
        const bool counted = i >= span.first && i < span.end;
        if (counted && (!isKind(v[i], key.entry) || !withinRange(v[i], key.range, record, counts))) return false;
        if (!counted && !bounded(v[i], 1)) return false;
    }
    return true;
}

// The same item in two cells of the bar would be taken out of it twice.
bool noItemTwice(const rt::Value& cells) {
    std::set<int> seen;
    for (const rt::Value& cell : cells.arr())
        if (cell.isNumber() && cell.asNumber() != kNoItem && !seen.insert(cell.asInt()).second) return false;
    return true;
}

std::string twoDigits(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

}  // namespace

bool slotRecordFits(const rt::Value& record, const SlotCounts& counts, const std::set<std::string>& keys) {
    if (!record.isRecord() || record["saved"].asNumber() != 1) return false;
    // The flag lists are as long as the count says: it is checked before them.
    if (keys.count("flag_lg") && !withinRange(record["flag_lg"], R::FlagCount, record, counts)) return false;
    for (const SlotKey& key : slotKeys())
        if (keys.count(key.key) && !fits(key, record, counts)) return false;
    return !keys.count("get") || noItemTwice(record["get"]);
}

std::string slotDate(const rt::DateTime& at) {
    return std::to_string(at.year) + "." + std::to_string(at.month) + "." + std::to_string(at.day) + "  " +
           twoDigits(at.hours) + ":" + twoDigits(at.minutes) + ":" + twoDigits(at.seconds);
}

std::string slotLetter(const rt::Value& record) {
    const rt::Value& first = record["plot_line"][0];
    if (!first.isNumber()) return "";
    const double node = first.asNumber();
    if (node == 100) return "N";
    if (node >= 1 && node <= 5 && node == std::trunc(node)) return std::string(1, char('A' + int(node) - 1));
    return "";
}

}  // namespace veskora
