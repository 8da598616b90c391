#include "game/sl/slot_record.h"

#include <cmath>
#include <cstdio>

#include "runtime/runtime.h"

namespace veskora {

using K = SlotKind;
using C = SlotCount;

const std::vector<SlotKey>& slotKeys() {
    static const std::vector<SlotKey> keys = {
        {"saved", K::Number},                                    // 1: the slot holds a game
        {"ID", K::Text},                                         // the player's name at saving time
        {"gameMode", K::Number},                                 // tutorial, main game or epilogue
        {"room", K::Number},                                     // the place
        {"floor", K::Number},
        {"cam", K::Number},
        {"s_cam", K::Number},                                    // the view left last
        {"time_s", K::Number},                                   // seconds of play
        {"autoMove", K::Number},                                 // automatic moves used
        {"aim", K::Number},                                      // the objective
        {"s_aim", K::Number},                                    // the objective announced
        {"w_total", K::Number},                                  // items in the bar
        {"get", K::List, C::BarCells, K::NumberOrEmpty},         // the bar's cells
        {"rw_get", K::List, C::Ten, K::List},                    // ten lists, empty in every game
        {"top", K::Number},                                      // 0 in every game
        {"bottom", K::Number},                                   // 9 in every game
        {"i_get", K::List, C::Items, K::Number},                 // each item's get
        {"i_zt", K::List, C::Items, K::Number},                  // each item's state
        {"i_chance", K::List, C::Items, K::Number},              // each item's uses left
        {"i_path", K::List, C::Items, K::List},                  // each item's placement
        {"i_mix", K::List, C::Items, K::List},                   // each item's mix
        {"i_getNeedOther", K::List, C::Items, K::Number},        // each item's pick-up rule
        {"i_re", K::List, C::Items, K::Any},                     // each item's stored value
        {"i_re_arr", K::List, C::Items, K::List},                // each item's stored list
        {"i_zuheArr", K::List, C::Items, K::List},               // each item's assembly slots
        {"m_zt", K::List, C::Puzzles, K::Number},                // each puzzle's state
        {"m_re", K::List, C::Puzzles, K::Any},                   // each puzzle's stored value
        {"m_re_arr", K::List, C::Puzzles, K::List},              // each puzzle's stored list
        {"d", K::List, C::DoorSides, K::List},                   // the door table, row by row
        {"d_zt", K::List, C::DoorSides, K::Number},              // the doors' crossed flags
        {"r_room", K::List, C::Rooms, K::Number},                // visited rooms
        {"plot_done", K::List, C::Events, K::List},              // each story event's starts per passage
        {"plot_arr", K::List, C::EventSeven, K::List},           // story event 7's hint records
        {"susu_room", K::Number},
        {"canshow1", K::Bool},                                   // plan of floors 1 to 4 revealed
        {"canshow2", K::Bool},                                   // plan below ground revealed
        {"flag_x", K::List, C::Flags, K::Number},                // the map's flags
        {"flag_y", K::List, C::Flags, K::Number},
        {"flag_c", K::List, C::Flags, K::Number},
        {"flag_f", K::List, C::Flags, K::Number},
        {"flag_lg", K::Number},                                  // how many flags
        {"plot_ranks", K::List, C::None, K::Number},             // the party
        {"plot_knowName", K::List, C::None, K::Number},          // names known in this game
        {"plot_line", K::List, C::None, K::Number},              // the story line
        {"letter", K::List, C::Signs, K::List},                  // each sign's active flag
        {"p", K::List, C::Photos, K::Bytes},                     // the album's photos, JPEG
        {"b_d", K::Text},                                        // date and time of the save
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

bool fits(const SlotKey& key, const rt::Value& record, const SlotCounts& counts) {
    const rt::Value& v = record[key.key];
    if (!isKind(v, key.kind)) return false;
    if (key.kind != K::List) return true;
    if (key.count == C::Photos && v.size() > counts.photos) return false;
    const Span span = spanOf(key, record, counts, v.size());
    if (v.size() < span.end) return false;
    for (size_t i = span.first; i < span.end; ++i)
        if (!isKind(v[i], key.entry)) return false;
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
    if (keys.count("flag_lg")) {
        const rt::Value& flags = record["flag_lg"];
        if (!isWhole(flags) || flags.asNumber() < 0) return false;
    }
    for (const SlotKey& key : slotKeys())
        if (keys.count(key.key) && !fits(key, record, counts)) return false;
    return true;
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
