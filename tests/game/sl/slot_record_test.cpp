/*
 * Tests the check of slot records without a running game, against the counts of a small made-up
 * one. goodRecord() builds a record that fits, and each damage case changes a fresh copy and
 * expects a refusal. The cases therefore mean something only while the good record itself fits,
 * which a test of its own confirms. The key table, the date text and the story-line letter are
 * tested apart from that.
 */
#include "game/sl/slot_record.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <set>

#include "runtime/runtime.h"

namespace veskora {
namespace {

using rt::Value;

// A small game: rooms 1 to 5 of two views each and room 30 of three.
int viewsOf(int room) { return room >= 1 && room <= 5 ? 2 : room == 30 ? 3 : 0; }

// Small limits put the edges within reach: items are 0 to 2, objectives end at 3, floors run from
// -3 to 4. Whether a room exists follows from its views, not from .rooms: 30 has three views and
// is accepted, 6 has none and is refused.
const SlotCounts kCounts{.items = 3, .puzzles = 2, .events = 8, .doorSides = 4, .rooms = 5, .barCells = 6,
                         .signs = 2, .photos = 24, .lowestFloor = -3, .highestFloor = 4, .views = viewsOf,
                         .mostViews = 3, .aims = 4, .flags = 3, .flagColours = 6, .doorKinds = 5,
                         .doorStates = {0, 1, 2, 6}};

std::set<std::string> allKeys() {
    std::set<std::string> keys;
    for (const SlotKey& key : slotKeys()) keys.insert(key.key);
    return keys;
}

// Requires the full set of keys; the test of optional keys calls slotRecordFits() itself with a
// smaller set.
bool fits(const Value& record) { return slotRecordFits(record, kCounts, allKeys()); }

Value list(size_t n, Value entry) { return Value(Value::Array(n, entry)); }

// A record of the shape a save writes, for the small game of kCounts.
Value goodRecord() {
    Value r = Value::record();
    // Gives each key a 0 first, so none is missing; the lines below replace those that need
    // another kind or value. The clock, the floor and the objective, among others, stay at 0.
    for (const SlotKey& key : slotKeys()) r[key.key] = 0;
    r["saved"] = 1;
    r["ID"] = "玩家";
    r["room"] = 30;
    // The last view of room 30, so the damage case with view 4 is just one past the edge.
    r["cam"] = 3;
    r["s_cam"] = 1;
    r["bottom"] = 9;
    r["b_d"] = "2026.1.1  00:00:00";
    r["canshow1"] = false;
    r["canshow2"] = true;
    // -1 is a cell without an item and may repeat, while the same item in two cells is refused.
    r["get"] = list(6, -1);
    r["rw_get"] = list(10, Value::array());
    for (const char* k : {"i_get", "i_zt", "i_chance", "i_getNeedOther"}) r[k] = list(3, 0);
    for (const char* k : {"i_path", "i_mix", "i_re_arr", "i_zuheArr"}) r[k] = list(3, Value::array());
    r["i_re"] = list(3, "any");
    r["m_zt"] = list(2, 0.5);
    r["m_re"] = list(2, Value());
    r["m_re_arr"] = list(2, Value::array());
    // The damage cases show the row's order: entry 0 is the door's state, 1 the key item or -1 for
    // none, 3 the room it leads to, 4 the view there and 5 its kind. This one leads to view 1 of
    // room 30.
    r["d"] = list(4, Value(Value::Array{1, -1, 2, 30, 1, 1}));
    r["d"][3] = Value::array();  // a side that is none
    r["d_zt"] = list(4, 0);
    r["r_room"] = Value::array();
    // Rooms count from 1 and entry 0 stays unset, so five rooms need a list of six. That is why
    // five entries count as too few in the damage cases.
    for (size_t i = 1; i <= 5; ++i) r["r_room"][i] = 1;
    r["plot_done"] = list(8, Value(Value::Array{0, 1}));
    r["plot_arr"] = Value::array();
    // Setting entry 7 stretches the list to eight, and the check asks for the hint list of event 7
    // to be there.
    r["plot_arr"][7] = Value::array();
    r["flag_lg"] = 2;
    // One value serves all four lists: 4 is a valid colour out of 6 and also the highest floor.
    // The lists need at least flag_lg entries, here 2.
    for (const char* k : {"flag_x", "flag_y", "flag_c", "flag_f"}) r[k] = list(2, 4);
    r["plot_ranks"] = list(12, 0);
    r["plot_knowName"] = list(12, 1);
    r["plot_line"] = Value(Value::Array{1, 6});
    r["letter"] = Value::array();
    // Signs count from 1 like the rooms, so two signs make a list of three.
    for (size_t k = 1; k <= 2; ++k) r["letter"][k] = Value(Value::Array{0});
    r["p"] = list(2, Value(Value::Bytes{0xFF, 0xD8}));
    return r;
}

TEST(SlotRecord, KeysAreTheRecordsFortySevenInOrder) {
    const auto& keys = slotKeys();
    // Stops the test on a wrong count, because the lines below index up to 45. The names pinned at
    // fixed places catch a key that was moved or swapped there.
    ASSERT_EQ(keys.size(), 47u);
    EXPECT_STREQ(keys.front().key, "saved");
    EXPECT_STREQ(keys[13].key, "rw_get");
    EXPECT_STREQ(keys[28].key, "d");
    EXPECT_STREQ(keys[45].key, "p");
    EXPECT_STREQ(keys.back().key, "b_d");
    std::set<std::string> unique;
    for (const auto& k : keys) unique.insert(k.key);
    EXPECT_EQ(unique.size(), keys.size());
}

TEST(SlotRecord, ARecordOfTheGamesShapeFits) {
    EXPECT_TRUE(fits(goodRecord()));
    Value longer = goodRecord();
    // i_zt now has four entries for three items. Lists are measured against a minimum here,
    // whereas the photos also have an upper limit of 24.
    longer["i_zt"].push(3);  // more than the game has is not short
    EXPECT_TRUE(fits(longer));
    Value noPhotos = goodRecord();
    noPhotos["p"] = Value::array();
    EXPECT_TRUE(fits(noPhotos));
}

// One way to spoil a good record. The text serves both as the failure message and, with other
// characters replaced, as the test's name, so it must differ from case to case.
struct Damage {
    const char* what;
    std::function<void(Value&)> apply;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's text instead of the
// bytes of the struct.
void PrintTo(const Damage& c, std::ostream* os) { *os << c.what; }

class DamagedRecord : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedRecord, DoesNotFit) {
    Value r = goodRecord();
    GetParam().apply(r);
    EXPECT_FALSE(fits(r)) << GetParam().what;
}

// Each change should leave the rest of the record valid, or a case could pass for another reason
// than the one it names. For the same reason many values lie just past a limit: floor -4 under a
// lowest of -3, or 7 items for 6 cells.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedRecord,
    ::testing::Values(
        Damage{"not a record", [](Value& r) { r = Value::array(); }},
        Damage{"empty slot", [](Value& r) { r = Value::record(); }},
        Damage{"saved not 1", [](Value& r) { r["saved"] = 0; }},
        Damage{"a key missing", [](Value& r) { r.erase("susu_room"); }},
        Damage{"a number as text", [](Value& r) { r["room"] = "32"; }},
        Damage{"fewer items", [](Value& r) { r["i_path"] = list(2, Value::array()); }},
        Damage{"fewer puzzles", [](Value& r) { r["m_zt"] = list(1, 0); }},
        Damage{"fewer events", [](Value& r) { r["plot_done"] = list(7, Value::array()); }},
        Damage{"fewer door rows", [](Value& r) { r["d"] = list(3, Value::array()); }},
        Damage{"fewer rooms", [](Value& r) { r["r_room"] = list(5, 1); }},
        Damage{"fewer bar cells", [](Value& r) { r["get"] = list(5, -1); }},
        Damage{"a placement not a list", [](Value& r) { r["i_path"][1] = 7; }},
        Damage{"a door row not a list", [](Value& r) { r["d"][3] = 1; }},
        Damage{"no hint list of event 7", [](Value& r) { r["plot_arr"] = list(7, Value::array()); }},
        Damage{"fewer signs", [](Value& r) { r["letter"] = list(2, Value(Value::Array{0})); }},
        Damage{"fewer flags than counted", [](Value& r) { r["flag_lg"] = 3; }},
        Damage{"a flag count not whole", [](Value& r) { r["flag_lg"] = 1.5; }},
        Damage{"a negative flag count", [](Value& r) { r["flag_lg"] = -1; }},
        Damage{"a photo not bytes", [](Value& r) { r["p"][0] = "jpeg"; }},
        Damage{"more photos than the album holds", [](Value& r) { r["p"] = list(25, Value(Value::Bytes{1})); }},
        Damage{"a flag of the map not Boolean", [](Value& r) { r["canshow1"] = Value::array(); }},
        // Of the right shape, with a value the game never writes.
        Damage{"a bar cell holding item 999", [](Value& r) { r["get"][0] = 999; }},
        Damage{"a bar cell holding the largest int", [](Value& r) { r["get"][0] = INT_MAX; }},
        Damage{"the same item in two cells", [](Value& r) { r["get"][0] = r["get"][4] = 2; }},
        Damage{"the clock at the largest int", [](Value& r) { r["time_s"] = INT_MAX; }},
        Damage{"the clock not whole", [](Value& r) { r["time_s"] = 0.5; }},
        Damage{"automatic moves below 0", [](Value& r) { r["autoMove"] = -1; }},
        Damage{"a door state 99", [](Value& r) { r["d"][0][0] = 99; }},
        Damage{"a door state the largest int", [](Value& r) { r["d"][1][0] = INT_MAX; }},
        Damage{"a door state not in the set", [](Value& r) { r["d"][1][0] = 3; }},
        Damage{"a door key no item", [](Value& r) { r["d"][0][1] = 3; }},
        Damage{"a door to no room", [](Value& r) { r["d"][0][3] = 9999; }},
        Damage{"a door to a view its room lacks", [](Value& r) { r["d"][0][4] = 4; }},
        Damage{"a door of no kind", [](Value& r) { r["d"][0][5] = 5; }},
        Damage{"a door row cut short", [](Value& r) { r["d"][0] = Value(Value::Array{1, -1, 2}); }},
        Damage{"the floor at the largest int", [](Value& r) { r["floor"] = INT_MAX; }},
        Damage{"the floor at the smallest int", [](Value& r) { r["floor"] = INT_MIN; }},
        Damage{"the floor below the building", [](Value& r) { r["floor"] = -4; }},
        Damage{"the room 9999", [](Value& r) { r["room"] = 9999; }},
        Damage{"a room number no room has", [](Value& r) { r["room"] = 6; }},
        Damage{"a view the room lacks", [](Value& r) { r["cam"] = 4; }},
        Damage{"no view", [](Value& r) { r["cam"] = 0; }},
        Damage{"a view left last no room has", [](Value& r) { r["s_cam"] = 4; }},
        Damage{"a mode that does not play", [](Value& r) { r["gameMode"] = -1; }},
        Damage{"an objective past the table", [](Value& r) { r["aim"] = 4; }},
        Damage{"an objective announced below none", [](Value& r) { r["s_aim"] = -2; }},
        Damage{"more items than cells", [](Value& r) { r["w_total"] = 7; }},
        Damage{"another top row", [](Value& r) { r["top"] = 1; }},
        Damage{"another bottom row", [](Value& r) { r["bottom"] = 8; }},
        Damage{"an item taken twice over", [](Value& r) { r["i_get"][0] = 2; }},
        Damage{"an item's state the largest int", [](Value& r) { r["i_zt"][1] = INT_MAX; }},
        Damage{"an item's uses left huge", [](Value& r) { r["i_chance"][2] = 1e20; }},
        Damage{"a hand rule naming no item", [](Value& r) { r["i_getNeedOther"][0] = 3; }},
        Damage{"a puzzle's state at the largest int", [](Value& r) { r["m_zt"][1] = INT_MAX; }},
        Damage{"a puzzle's stored value huge", [](Value& r) { r["m_re"][1] = 1e300; }},
        Damage{"a puzzle's stored value infinite", [](Value& r) { r["m_re"][0] = HUGE_VAL; }},
        Damage{"a huge number deep in a stored list", [](Value& r) { r["m_re_arr"][0] = Value(Value::Array{Value(Value::Array{-1e9})}); }},
        Damage{"a stored value nested too deep",
               [](Value& r) {
                   // The loop wraps the number in kMaxDepth + 1 lists, one more than the limit.
                   Value deep = 1;
                   for (int k = 0; k < kMaxDepth + 1; ++k) deep = Value(Value::Array{deep});
                   r["i_re"][0] = deep;
               }},
        Damage{"a list too long", [](Value& r) { r["plot_line"] = list(kMaxEntries + 1, 1); }},
        Damage{"a crossed flag 2", [](Value& r) { r["d_zt"][0] = 2; }},
        Damage{"a visited flag -1", [](Value& r) { r["r_room"][3] = -1; }},
        Damage{"a flag count of 1e20", [](Value& r) { r["flag_lg"] = 1e20; }},
        Damage{"more flags than the map holds", [](Value& r) {
                   // All four lists get four entries with a valid colour and floor, so only the
                   // count can be at fault: 4 against the 3 flags of kCounts.
                   r["flag_lg"] = 4;
                   for (const char* k : {"flag_x", "flag_y", "flag_c", "flag_f"}) r[k] = list(4, 1);
               }},
        Damage{"a flag of no colour", [](Value& r) { r["flag_c"][0] = 0; }},
        Damage{"a flag on no floor", [](Value& r) { r["flag_f"][1] = 5; }},
        Damage{"a flag far off the map", [](Value& r) { r["flag_x"][1] = -1e12; }},
        Damage{"a party place 2", [](Value& r) { r["plot_ranks"][0] = 2; }},
        Damage{"a known name -1", [](Value& r) { r["plot_knowName"][0] = -1; }},
        Damage{"a story-line node below 0", [](Value& r) { r["plot_line"][1] = -6; }},
        Damage{"a companion's room no room", [](Value& r) { r["susu_room"] = 6; }}),
    [](const auto& info) {
        std::string name;
        // Test names may hold only letters, digits and underscores, so "saved not 1" becomes
        // "saved_not_1". The cast is needed because std::isalnum is undefined for negative char
        // values.
        for (char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(SlotRecord, OnlyTheKeysTheGameWritesAreRequired) {
    Value r = goodRecord();
    r.erase("flag_lg");
    r.erase("flag_x");
    std::set<std::string> keys = allKeys();
    keys.erase("flag_lg");
    keys.erase("flag_x");
    // The same record passes or fails by the set of keys asked for. With flag_lg gone and not
    // required, the flag lists that remain are no reason to refuse it.
    EXPECT_TRUE(slotRecordFits(r, kCounts, keys));
    EXPECT_FALSE(slotRecordFits(r, kCounts, allKeys()));
}

TEST(SlotRecord, DateTextHasNoLeadingZerosInTheDate) {
    // Month and day stand without padding, while hours, minutes and seconds take two digits.
    EXPECT_EQ(slotDate({2026, 1, 5, 9, 3, 7, 0}), "2026.1.5  09:03:07");
    // The 999 milliseconds are dropped, not rounded up into the next second.
    EXPECT_EQ(slotDate({2025, 12, 31, 23, 59, 59, 999}), "2025.12.31  23:59:59");
}

TEST(SlotRecord, LetterOfTheStoryLine) {
    struct Row {
        Value line;
        const char* letter;
    };
    // The first node decides: 100 gives N, 1 gives A and 5 gives E, whatever follows. Node 6, an
    // empty line and a node stored as text give no letter.
    const Row rows[] = {
        {Value(Value::Array{100}), "N"}, {Value(Value::Array{1, 6, 7}), "A"}, {Value(Value::Array{5}), "E"},
        {Value::array(), ""},            {Value(Value::Array{6}), ""},       {Value(Value::Array{"1"}), ""},
    };
    for (const Row& row : rows) {
        // The record holds nothing but the story line, so the letter must not depend on other
        // keys.
        Value r = Value::record();
        r["plot_line"] = row.line;
        EXPECT_EQ(slotLetter(r), row.letter);
    }
}

}  // namespace
}  // namespace veskora
