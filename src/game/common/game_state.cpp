/*
 * Keeps one sorted list of state groups and carries out resets, saving, loading and snapshots by
 * walking it and calling the functions each group supplied. It knows no subsystem itself: a group
 * registered with add is covered by every walk. A new game resets the per-game groups, a new run
 * resets them all.
 */
#include "game/common/game_state.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include <nlohmann/json.hpp>

#include "game/common/state_writer.h"

namespace veskora {
namespace {

std::vector<StateGroup>& registry() {
    // Built on first use, so static initialisers in other source files can register in whatever
    // order they run.
    static std::vector<StateGroup> groups;
    return groups;
}

void resetGroup(const StateGroup& group) {
    for (const StateField& f : group.fields) f.reset();
    for (const auto& reset : group.transient) reset();
}

}  // namespace

bool GameState::add(StateGroup group) {
    auto& groups = registry();
    // Inserts after groups with an equal owner, keeping their registration order; "Album" sorts
    // before "Album.page".
    auto at = std::upper_bound(groups.begin(), groups.end(), group.owner,
                               [](const std::string& owner, const StateGroup& p) { return owner < p.owner; });
    groups.insert(at, std::move(group));
    return true;
}

const std::vector<StateGroup>& GameState::groups() { return registry(); }

void GameState::newGame() {
    for (const StateGroup& group : groups())
        if (group.lifetime == Lifetime::Game) resetGroup(group);
}

void GameState::newRun() {
    for (const StateGroup& group : groups()) resetGroup(group);
}

rt::Value GameState::save() {
    rt::Value record = rt::Value::record();
    for (const StateGroup& group : groups())
        for (const StateField& f : group.fields) record[f.key] = f.save();
    return record;
}

void GameState::load(const rt::Value& record) {
    // Fields kept per object are written into the objects existing now, so the catalogue must be
    // filled before loading.
    for (const StateGroup& group : groups())
        for (const StateField& f : group.fields) f.load(record[f.key]);
}

std::string GameState::snapshotText() {
    StateWriter state;
    for (const StateGroup& group : groups())
        if (group.snapshot) group.snapshot(state);
    return state.text();
}

// Parsing throws if a group wrote text that is not valid JSON.
nlohmann::json GameState::snapshot() { return nlohmann::json::parse(snapshotText()); }

std::string GameState::snapshotFor(const std::string& key) {
    // Which group writes which key, learnt from a whole snapshot built group by group; a later
    // group's key stands, as it would in the whole snapshot.
    static std::map<std::string, size_t> writers;
    if (auto it = writers.find(key); it != writers.end()) {
        StateWriter part;
        groups()[it->second].snapshot(part);
        // A group may leave out a key it wrote before; the whole snapshot is then built again.
        if (std::optional<std::string> one = part.textOf(key)) return *one;
    }
    StateWriter state;
    for (size_t i = 0; i < groups().size(); ++i) {
        if (!groups()[i].snapshot) continue;
        const size_t before = state.keys().size();
        groups()[i].snapshot(state);
        const std::vector<std::string> keys = state.keys();
        // Keys beyond the earlier count belong to this group: with 3 before and 5 after, keys 3
        // and 4 are credited to i.
        for (size_t k = before; k < keys.size(); ++k) writers[keys[k]] = i;
    }
    return state.text();
}

rt::Value toValue(int v) { return v; }
rt::Value toValue(double v) { return v; }
rt::Value toValue(bool v) { return v; }
rt::Value toValue(const std::string& v) { return v; }
rt::Value toValue(const rt::Value& v) { return v; }

void fromValue(const rt::Value& in, int& v) { v = in.asInt(v); }
void fromValue(const rt::Value& in, double& v) { v = in.asNumber(v); }
void fromValue(const rt::Value& in, bool& v) { v = in.asBool(v); }
void fromValue(const rt::Value& in, std::string& v) { v = in.asText(v); }
void fromValue(const rt::Value& in, rt::Value& v) { v = in; }

}  // namespace veskora
