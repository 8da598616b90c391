#pragma once
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace veskora {

namespace detail {
inline void putFields(nlohmann::json::object_t&) {}
template <class Value, class... Rest>
void putFields(nlohmann::json::object_t& fields, const char* key, Value&& value, Rest&&... rest) {
    fields.emplace_hint(fields.end(), key, std::forward<Value>(value));
    putFields(fields, std::forward<Rest>(rest)...);
}
}  // namespace detail

// An object of the runner's `state` from keys and values in turn, moved in place: the runner
// asks for the state every few frames, and an initializer list copies every value it holds.
// Keys given in order are each placed at once.
template <class... KeysAndValues>
nlohmann::json snapshotObject(KeysAndValues&&... keysAndValues) {
    static_assert(sizeof...(KeysAndValues) % 2 == 0, "a value for every key");
    nlohmann::json out(nlohmann::json::value_t::object);
    detail::putFields(out.get_ref<nlohmann::json::object_t&>(), std::forward<KeysAndValues>(keysAndValues)...);
    return out;
}

// An empty array with room for `n` entries.
inline nlohmann::json snapshotArray(size_t n) {
    nlohmann::json out(nlohmann::json::value_t::array);
    out.get_ref<nlohmann::json::array_t&>().reserve(n);
    return out;
}

// The numbers 1 to `last` with their keys, in the order of the keys ("1", "10", "100", "11", ...),
// so that an object keyed by numbers is filled at its end.
template <int last>
const std::vector<std::pair<std::string, int>>& numberKeys() {
    static const std::vector<std::pair<std::string, int>> keys = [] {
        std::vector<std::pair<std::string, int>> all;
        for (int n = 1; n <= last; ++n) all.emplace_back(std::to_string(n), n);
        std::sort(all.begin(), all.end());
        return all;
    }();
    return keys;
}

}  // namespace veskora
