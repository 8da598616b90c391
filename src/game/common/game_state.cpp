#include "game/common/game_state.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include <nlohmann/json.hpp>

#include "game/common/state_json.h"

namespace veskora {
namespace {

std::vector<StateGroup>& registry() {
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
    for (const StateGroup& group : groups())
        for (const StateField& f : group.fields) f.load(record[f.key]);
}

nlohmann::json GameState::snapshot() {
    nlohmann::json state = nlohmann::json::object();
    for (const StateGroup& group : groups())
        if (group.snapshot) group.snapshot(state);
    return state;
}

nlohmann::json GameState::snapshotFor(const std::string& key) {
    // Which group writes which key, learnt from a whole snapshot built group by group; a later
    // group's key stands, as it would in the whole snapshot.
    static std::map<std::string, size_t> writers;
    if (auto it = writers.find(key); it != writers.end()) {
        nlohmann::json part = nlohmann::json::object();
        groups()[it->second].snapshot(part);
        if (part.contains(key)) return part;
    }
    nlohmann::json state = nlohmann::json::object();
    for (size_t i = 0; i < groups().size(); ++i) {
        if (!groups()[i].snapshot) continue;
        nlohmann::json part = nlohmann::json::object();
        groups()[i].snapshot(part);
        for (auto& [k, value] : part.items()) {
            writers[k] = i;
            state[k] = std::move(value);
        }
    }
    return state;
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

nlohmann::json snapshotNumber(double d) {
    if (d == std::trunc(d) && std::abs(d) < 9e15) return static_cast<int64_t>(d);
    return d;
}

nlohmann::json snapshotValue(const rt::Value& v) {
    switch (v.type()) {
        case rt::Value::Type::Absent:
        case rt::Value::Type::Null: return nullptr;
        case rt::Value::Type::Bool: return v.asBool();
        case rt::Value::Type::Number: return snapshotNumber(v.asNumber());
        case rt::Value::Type::Text: return v.asText();
        case rt::Value::Type::Bytes: return {{"bytes", v.size()}};
        case rt::Value::Type::Array: {
            nlohmann::json out = snapshotArray(v.arr().size());
            for (const auto& entry : v.arr()) out.push_back(snapshotValue(entry));
            return out;
        }
        case rt::Value::Type::Record: {
            nlohmann::json out = nlohmann::json::object();
            auto& fields = out.get_ref<nlohmann::json::object_t&>();
            for (const auto& [key, entry] : v.rec()) fields.insert_or_assign(key, snapshotValue(entry));
            return out;
        }
    }
    return nullptr;
}

}  // namespace veskora
