#include "game/juqing/events/_7_MitiPlot.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/common/game_state.h"
#include "game/common/state_writer.h"
#include "game/common/screen.h"
#include "game/item/item.h"
#include "game/juqing/common/get_tips.h"
#include "game/juqing/line.h"
#include "game/miti/miti.h"
#include "game/miti/zodiac_panel.h"
#include "game/world/door.h"
#include "game/world/room.h"
#include "runtime/clip.h"

namespace veskora {

_7_MitiPlot* hintEvent() { return dynamic_cast<_7_MitiPlot*>(plot(7)); }

namespace {

constexpr int kSelf = 7;
constexpr double kAnyState = -1;
constexpr int kGridHint = 3, kNoteHint = 4, kNote = 41;
constexpr int kRecordOnly = 23;  // its test records it; only the hint button plays it

// The records saved at entry 7 of the slot's `plot_arr`, the other entries left unset.
rt::Value savedRecords() {
    rt::Value out = rt::Value::array();
    if (const _7_MitiPlot* hints = hintEvent()) out[size_t(kSelf)] = toValue(hints->arr);
    return out;
}

void loadRecords(const rt::Value& saved) {
    _7_MitiPlot* hints = hintEvent();
    if (hints && saved[kSelf].isArray()) fromValue(saved[kSelf], hints->arr);
}

// The records belong to the event, which every game builds anew.
const bool registered = GameState::add({"_7_MitiPlot", Lifetime::Game,
                                        {StateField{"plot_arr", [] {}, savedRecords, loadRecords}},
                                        {},
                                        [](StateWriter& state) {
                                            const _7_MitiPlot* hints = hintEvent();
                                            state.field("hints", nlohmann::json(hints ? hints->arr : std::vector<HintRecord>{}));
                                        }});

double puzzleState(int id) {
    const Miti* m = miti(id);
    return m ? m->zt : kAnyState;
}

// A hint test, for the selected puzzle or the item just inspected.
struct Hint {
    int passage;
    int puzzle = -1;          // the selected puzzle it is about, or
    int item = -1;            // the item just inspected
    double state = kAnyState; // the state that puzzle or item must be in
    int room = 0, view = 0;   // 0: any
    std::vector<int> with;    // the companions it needs
    bool clue = false;        // the puzzle's clue t_m<p> stands on the view
    bool (*also)() = nullptr;
    std::vector<std::pair<int, int>> byView = {};  // the passage by view; another view: none
};

// The first test that holds chooses the hint; a test that holds with no passage for the view
// chooses none, and no later test is tried.
const std::vector<Hint> kHints = {
    {.passage = 1, .puzzle = 12, .state = 0, .with = {4}},                  // a handle missing
    {.passage = 2, .puzzle = 22, .state = 0, .room = 15, .with = {6}, .clue = true},  // ASCII
    {.passage = 3, .puzzle = 24, .state = 0, .with = {4}},                  // longitude and latitude
    {.passage = 5, .puzzle = 18, .state = 0, .with = {4}, .clue = true},    // pi
    {.passage = 6, .item = 68, .state = 1, .with = {4}},                    // gallium
    {.passage = 7, .puzzle = 52, .with = {6}, .clue = true,                 // & and ||
     .also = [] {
         const auto* panel = dynamic_cast<const _52_XingZuo*>(miti(52));
         return panel && panel->tips;  // its clue stands open
     }},
    {.passage = 8, .puzzle = 36, .state = 0, .with = {1}, .clue = true},    // the school bell
    {.passage = 9, .puzzle = 47, .state = 0, .with = {6},                   // like the fourth floor's
     .also = [] { return puzzleState(23) != 0; }},
    {.passage = 10, .puzzle = 31, .state = 0, .with = {5},                  // the desks
     .also = [] { return plot(0) && plot(0)->doneCount(29) == 0; }},     // before the coin scene
    {.passage = 11, .puzzle = 41, .state = 0, .with = {4}},                 // small to large
    {.passage = 12, .puzzle = 42, .state = 0, .room = 88, .with = {4}},     // the compass of stars
    {.passage = 13, .puzzle = 25, .state = 0, .with = {6}, .byView = {{2, 13}, {3, 22}}},  // colours
    {.passage = 14, .puzzle = 60, .state = 0, .with = {6},                  // the four digits
     .also = [] { return plot(4) && plot(4)->doneCount(1) != 0; }},
    {.passage = 15, .puzzle = 10, .with = {4}, .clue = true,                // the formula's rules
     .also = [] { return puzzleState(10) < 2; }},
    {.passage = 16, .puzzle = 9, .state = 0, .room = 44, .view = 1, .with = {1}},  // pale chairs
    {.passage = 17, .puzzle = 9, .state = 1, .with = {4}, .clue = true,     // the chair without
     .also = [] {
         const Miti* chairs = miti(9);
         return chairs && chairs->re.asNumber() == 40;
     }},
    {.passage = 18, .puzzle = 19, .state = 0, .with = {1}},                 // card suits
    {.passage = 19, .item = 31, .state = 1, .with = {4}},                   // cobalt chloride
    {.passage = 20, .puzzle = 11, .with = {1}, .also = [] { return Line::got({5}); }},  // line E
    {.passage = 21, .puzzle = 39, .state = 2, .room = 50, .with = {5, 4}},  // ten keys
    {.passage = kRecordOnly, .puzzle = 7, .state = 0, .room = 29, .with = {1},  // 5 by 5
     .also = [] {
         const Door* doors = gameDoors();
         return doors && doors->letter[1].active == 1;
     }},
    {.passage = 24, .item = 24, .state = 1, .with = {1}},                   // nine red buttons
};

bool onView(const std::string& name) {
    const rt::Clip* layer = Screen::clip(ui::kViewLayer);
    return layer && layer->child(name);
}

bool holds(const Hint& h, int inspected) {
    if (h.item != -1) {
        const Item* it = item(inspected);
        if (inspected != h.item || !it || it->zt != h.state) return false;
    } else {
        const int p = Miti::now_miti;
        if (p != h.puzzle || (h.state != kAnyState && puzzleState(p) != h.state)) return false;
        if (h.clue && !onView("t_m" + std::to_string(p))) return false;
    }
    if ((h.room && h.room != Room::room) || (h.view && h.view != Room::cam)) return false;
    if (std::any_of(h.with.begin(), h.with.end(), [](int c) { return !Plot::inParty(c); })) return false;
    return !h.also || h.also();
}

}  // namespace

// The passage of the hint the table chooses now, 0 for none.
int _7_MitiPlot::chosenHint() const {
    for (const Hint& h : kHints) {
        if (!holds(h, ck_item)) continue;
        if (h.byView.empty()) return h.passage;
        for (auto [view, passage] : h.byView)
            if (view == Room::cam) return passage;
        return 0;
    }
    return 0;
}

HintRecord _7_MitiPlot::record(int passage) const {
    if (const Item* inspected = item(ck_item)) return {double(ck_item), double(inspected->zt), double(passage)};
    const int p = Miti::now_miti;
    return {double(Room::room), double(Room::cam), double(p), puzzleState(p), double(passage)};
}

int _7_MitiPlot::trigger(const PlotContext& context) {
    int hint = chosenHint();
    if (hint == kRecordOnly) {
        // Recorded on every call until it has played, so that the hint button offers it; it
        // never plays by itself. The first record wins, so the repeats change nothing else.
        if (doneCount(kRecordOnly) == 0) arr.push_back(record(kRecordOnly));
        hint = 0;
    }
    const bool button = GetTips::onMitiTips(context.click);
    const bool firstTime = hint && doneCount(hint) == 0;
    if (!firstTime && !button) return 0;
    if (firstTime) arr.push_back(record(hint));
    return hint ? hint : std::max(GetTips::index, 0);
}

int _7_MitiPlot::jump() {
    const Item* note = item(kNote);
    return index == kGridHint && note && note->get == 0 ? kNoteHint : index;
}

}  // namespace veskora
