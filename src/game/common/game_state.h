#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/common/catalogue.h"
#include "runtime/value.h"

namespace veskora {

class StateWriter;

// How long a subsystem's class-wide state lives: one game (back to its start at every game
// build), or the whole run (the root screen's, the stores', what the title flow sets before a
// game is built or reads after it ended).
enum class Lifetime { Game, Run };

// One class-wide field the slot record keeps, under its record key.
struct StateField {
    std::string key;
    std::function<void()> reset;  // back to the value the field is declared with
    std::function<rt::Value()> save;
    std::function<void(const rt::Value&)> load;  // an absent value leaves the field alone
};

// One subsystem's class-wide state, declared once next to the fields.
struct StateGroup {
    std::string owner;  // the class, e.g. "Room"
    Lifetime lifetime = Lifetime::Game;
    std::vector<StateField> fields;        // what the slot record keeps
    std::vector<std::function<void()>> transient;  // the rest: reset only
    std::function<void(StateWriter&)> snapshot;  // writes its keys of the runner's `state`, or none
};

// The registry of every subsystem's class-wide state. Groups register at start-up; every walk
// over them (reset, save, load, snapshot) goes in owner order, then in declaration order.
class GameState {
public:
    static bool add(StateGroup group);
    static const std::vector<StateGroup>& groups();

    static void newGame();  // every per-game group back to its start: one call per game build
    static void newRun();   // every group: one call per run, before the root screen exists
    static rt::Value save();  // a record of every field, by record key
    static void load(const rt::Value& record);
    static std::string snapshotText();  // the runner's `state`
    static nlohmann::json snapshot();   // the same, read into JSON values
    // The snapshot's top-level `key` alone, as JSON text: only the group that writes it builds
    // its keys (the whole snapshot while no group is known to write it).
    static std::string snapshotFor(const std::string& key);
};

// --- helpers for declaring fields; the start value is the one the field is declared with ---

rt::Value toValue(int v);
rt::Value toValue(double v);
rt::Value toValue(bool v);
rt::Value toValue(const std::string& v);
rt::Value toValue(const rt::Value& v);
template <class T>
rt::Value toValue(const std::vector<T>& v) {
    rt::Value out = rt::Value::array();
    for (const auto& e : v) out.push(toValue(e));
    return out;
}
template <class T, size_t N>
rt::Value toValue(const std::array<T, N>& v) {
    rt::Value out = rt::Value::array();
    for (const auto& e : v) out.push(toValue(e));
    return out;
}

void fromValue(const rt::Value& in, int& v);
void fromValue(const rt::Value& in, double& v);
void fromValue(const rt::Value& in, bool& v);
void fromValue(const rt::Value& in, std::string& v);
void fromValue(const rt::Value& in, rt::Value& v);
template <class T>
void fromValue(const rt::Value& in, std::vector<T>& v) {
    if (!in.isArray()) return;
    v.assign(in.size(), T{});
    for (size_t i = 0; i < v.size(); ++i) fromValue(in[i], v[i]);
}
template <class T, size_t N>
void fromValue(const rt::Value& in, std::array<T, N>& v) {
    if (!in.isArray()) return;
    for (size_t i = 0; i < N && i < in.size(); ++i) fromValue(in[i], v[i]);
}

// A field the slot record keeps under `key`.
template <class T>
StateField saved(std::string key, T& field) {
    return {std::move(key), [&field, start = field] { field = start; }, [&field] { return toValue(field); },
            [&field](const rt::Value& v) {
                if (!v.isAbsent()) fromValue(v, field);
            }};
}

// A field kept once per object of a catalogue array: the record holds one entry per id. The
// objects are built anew for every game, so there is nothing to reset.
template <class T, class Get, class Set>
StateField perObject(std::string key, std::shared_ptr<ObjectArray<T>>& objects, Get get, Set set) {
    return {std::move(key), [] {},
            [&objects, get] {
                rt::Value all = rt::Value::array();
                if (objects)
                    for (const auto& obj : *objects) all.push(get(*obj));
                return all;
            },
            [&objects, set](const rt::Value& all) {
                if (!objects || !all.isArray()) return;
                size_t id = 0;
                for (const auto& obj : *objects)
                    if (id < all.size()) set(*obj, all[id++]);
            }};
}

// A field of one of the world objects of the running game.
template <class T, class Get, class Set>
StateField ofWorld(std::string key, std::shared_ptr<T>& object, Get get, Set set) {
    return {std::move(key), [] {}, [&object, get] { return object ? get(*object) : rt::Value(); },
            [&object, set](const rt::Value& v) {
                if (object && !v.isAbsent()) set(*object, v);
            }};
}

// A field that only goes back to its start.
template <class T>
std::function<void()> transient(T& field) {
    return [&field, start = field] { field = start; };
}

}  // namespace veskora
