#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "runtime/value.h"

namespace veskora {

// The runner's `state` written straight as JSON text: the runner asks for it every few frames,
// and a tree of JSON values would cost an allocation or two for every value in it. Each
// subsystem writes its own top-level keys; the text holds them in the order of their names,
// where a key written twice stands as written last.
class StateWriter {
public:
    StateWriter& key(std::string_view name);
    StateWriter& null();
    StateWriter& value(bool b);
    StateWriter& value(int n) { return value(int64_t(n)); }
    StateWriter& value(int64_t n);
    StateWriter& value(uint64_t n);
    StateWriter& value(double d);   // a JSON number as written by the JSON library: 3.0 stays 3.0
    StateWriter& number(double d);  // a whole number as an integer (3, not 3.0), as states read
    StateWriter& value(std::string_view s);
    StateWriter& value(const char* s) { return value(std::string_view(s)); }
    StateWriter& value(const std::string& s) { return value(std::string_view(s)); }
    // Absent as null, numbers as number() writes them, bytes as {"bytes": their count}.
    StateWriter& value(const rt::Value& v);
    StateWriter& value(const nlohmann::json& j);
    template <class T>
    StateWriter& value(const std::vector<T>& list) {
        beginArray();
        for (const T& entry : list) value(entry);
        return endArray();
    }
    template <class T>
    StateWriter& value(const std::optional<T>& v) {  // none as null
        return v ? value(*v) : null();
    }
    template <class T>
    StateWriter& field(std::string_view name, const T& v) {
        return key(name).value(v);
    }
    StateWriter& beginObject() { return open('{'); }
    StateWriter& endObject() { return close('}'); }
    StateWriter& beginArray() { return open('['); }
    StateWriter& endArray() { return close(']'); }

    // The names of the top-level keys written, in the order written.
    std::vector<std::string> keys() const;
    // Everything written, as one JSON object.
    std::string text() const;
    // The same holding only `key`, or none when it was not written.
    std::optional<std::string> textOf(std::string_view key) const;

private:
    void beforeValue();
    void raw(std::string_view text);
    StateWriter& open(char bracket);
    StateWriter& close(char bracket);

    struct Entry {
        std::string key;
        size_t begin;  // where its value starts in out_; it ends where the next entry starts
    };
    std::string out_;
    std::vector<Entry> entries_;
    std::vector<bool> empty_;  // of each open list or object, whether it holds nothing yet
    bool afterKey_ = false;
};

}  // namespace veskora
