#include "game/sl/sl.h"

#include <array>
#include <utility>
#include <vector>

#include "game/common/autosave.h"
#include "game/common/game_state.h"
#include "game/common/state_writer.h"
#include "game/juqing/line.h"
#include "game/juqing/plot.h"
#include "game/juqing/story_tables.h"
#include "game/sl/auto_save.h"
#include "game/sl/slot_record.h"
#include "runtime/runtime.h"
#include "runtime/store.h"
#include "runtime/text.h"

namespace veskora {
namespace {

rt::Value zeros(size_t n) {
    rt::Value a = rt::Value::array();
    for (size_t i = 0; i < n; ++i) a.push(0);
    return a;
}

// The profile's first values, written once while the profile has no `saved`.
std::vector<std::pair<std::string, rt::Value>> firstValues() {
    return {
        {"showTipsBox", true},          // the tutorial tips boxes are on
        {"huimu", 1},                   // playthroughs, counted from 1
        {"time", rt::Value::array()},   // best play time as text, by ending
        {"time_s", rt::Value::array()}, // best play seconds, by ending
        {"autoMove", rt::Value::array()},  // automatic moves of the best result, by ending
        {"player", rt::Value::array()}, // player name of the best result, by ending
        {"level", rt::Value::array()},  // grade of the best result, by ending
        {"total", 0},                   // sum of the best scores
        {"totalTime", 0},               // sum of the best play seconds
        {"firstTime", true},            // no game was started yet
        {"ID", "玩家"},                 // the player's name
        {"knowName", rt::Value(rt::Value::Array{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},  // by character 0..12
    };
}

// The stores are opened by each run's start-up, for its runtime; the dialog's mode lives for the run.
void snapshot(StateWriter& state) {
    const rt::Store* profile = SL::store(0);
    state.field("profile", profile ? profile->data : rt::Value::absent());
    state.key("slots").beginArray();
    for (int n = 1; n <= SL::kSlots; ++n) {
        const rt::Store* store = SL::slot(n);
        const rt::Value& record = store ? std::as_const(store->data) : rt::Value::absent();
        const bool damaged = SL::damaged(n);
        if (record["saved"].asNumber() != 1 && !damaged) {
            state.null();
            continue;
        }
        state.beginObject()
            .field("room", record["room"])
            .field("date", record["b_d"])
            .field("letter", slotLetter(record))
            .field("damaged", damaged)
            .endObject();
    }
    state.endArray();
}

const bool registered =
    GameState::add({"SL", Lifetime::Run, {}, {transient(SL::sl_mode), transient(SL::select)}, snapshot});

}  // namespace

namespace {

const std::string& storeName(int n) {
    static const std::array<std::string, SL::kSlots + 1> names = [] {
        std::array<std::string, SL::kSlots + 1> a;
        for (size_t i = 0; i < a.size(); ++i) a[i] = "veskora" + std::to_string(i);
        return a;
    }();
    return names[size_t(n)];
}

}  // namespace

rt::Store* SL::store(int n) {
    if (n < 0 || n > kSlots || !rt::Runtime::exists()) return nullptr;
    return rt::Runtime::current().loadedStore(storeName(n));
}

void SL::open() {
    for (int n = 0; n <= kSlots; ++n) rt::Store::local(storeName(n));
}

rt::Value& SL::profile() { return store(0)->data; }

void SL::s0_init() {
    rt::Value& p = profile();
    if (p.has("saved")) return;
    for (auto& [key, value] : firstValues()) p[key] = std::move(value);
    saveProfile();
}

namespace {

// Grows what a profile of an earlier version holds too few entries of, keeping every entry:
// known names by all 13 characters, and a seen counter for every passage slot of each event.
void fitProfile(rt::Value& p, const PlotArray& plots) {
    const rt::Value& read = p;  // looks that add no key
    if (read["knowName"].isArray())
        while (p["knowName"].size() < size_t(kCharacters)) p["knowName"].push(0);
    if (!read["plot_done"].isArray()) return;
    for (const auto& plot : plots) {
        if (!plot || plot->plot_index < 0 || !read["plot_done"][plot->plot_index].isArray()) continue;
        rt::Value& row = p["plot_done"][size_t(plot->plot_index)];
        while (row.size() < plot->done.size()) row.push(0);
    }
}

}  // namespace

void SL::s0_init_2(const PlotArray& plots) {
    rt::Value& p = profile();
    if (p.has("saved")) return fitProfile(p, plots);
    p["saved"] = 1;
    rt::Value done = rt::Value::array();
    for (const auto& plot : plots) done.push(zeros(plot ? plot->done.size() : 0));
    p["plot_done"] = std::move(done);
    const size_t endings = Line::ending.size();
    p["endingGot"] = zeros(endings);
    p["score"] = zeros(endings);
    for (size_t i = 0; i < endings; ++i) p["time_s"][i] = 0;
    saveProfile();
}

void SL::saveProfile() { store(0)->flush(); }

std::string playerNameMarkup() {
    const rt::Value& p = SL::profile();
    return rt::escapeMarkup(p["ID"].asText());
}

}  // namespace veskora
