/*
 * Builds JSON text in one buffer, out_, with no tree in between. Nested keys, commas and brackets
 * go straight into the buffer, while a top-level key is only recorded in entries_ with the offset
 * where its value starts. text() and textOf() later cut the values out by these offsets and add
 * the top-level keys. Exactly one value must follow each key.
 */
#include "game/common/state_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

#include <nlohmann/json.hpp>

namespace veskora {

namespace {

// Compact output; invalid UTF-8 is replaced rather than making dump throw.
std::string dumped(const nlohmann::json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

// Plain printable ASCII is written as it stands; anything else the JSON library escapes.
bool plain(std::string_view s) {
    // Bytes from 0x80 up fail whether char is signed (negative, below 0x20) or unsigned (above
    // 0x7F).
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; });
}

void appendString(std::string& out, std::string_view s) {
    if (!plain(s)) {
        out += dumped(nlohmann::json(std::string(s)));
        return;
    }
    out += '"';
    out += s;
    out += '"';
}

}  // namespace

// Puts the comma before a value or nested key. None is due straight after a nested key, at the top
// level, where text() adds them, or for the first entry of a list or object.
void StateWriter::beforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (empty_.empty()) return;
    if (!empty_.back()) out_ += ',';
    empty_.back() = false;
}

void StateWriter::raw(std::string_view text) {
    beforeValue();
    out_ += text;
}

StateWriter& StateWriter::key(std::string_view name) {
    if (empty_.empty()) {
        entries_.push_back({std::string(name), out_.size()});
        afterKey_ = false;
        return *this;
    }
    beforeValue();
    appendString(out_, name);
    out_ += ':';
    afterKey_ = true;
    return *this;
}

StateWriter& StateWriter::null() {
    raw("null");
    return *this;
}

StateWriter& StateWriter::value(bool b) {
    raw(b ? "true" : "false");
    return *this;
}

StateWriter& StateWriter::value(int64_t n) {
    // Both 64-bit types need at most 20 characters, sign included.
    char digits[24];
    raw(std::string_view(digits, size_t(std::to_chars(digits, digits + sizeof digits, n).ptr - digits)));
    return *this;
}

StateWriter& StateWriter::value(uint64_t n) {
    char digits[24];
    raw(std::string_view(digits, size_t(std::to_chars(digits, digits + sizeof digits, n).ptr - digits)));
    return *this;
}

StateWriter& StateWriter::value(double d) {
    raw(dumped(nlohmann::json(d)));
    return *this;
}

StateWriter& StateWriter::number(double d) {
    // Below 9e15 a double holds whole numbers exactly and the cast cannot overflow. NaN and
    // infinity fail the test and go to the JSON library, which writes null.
    if (d == std::trunc(d) && std::abs(d) < 9e15) return value(int64_t(d));
    return value(d);
}

StateWriter& StateWriter::value(std::string_view s) {
    beforeValue();
    appendString(out_, s);
    return *this;
}

StateWriter& StateWriter::value(const rt::Value& v) {
    switch (v.type()) {
        case rt::Value::Type::Absent:
        case rt::Value::Type::Null: return null();
        case rt::Value::Type::Bool: return value(v.asBool());
        case rt::Value::Type::Number: return number(v.asNumber());
        case rt::Value::Type::Text: return value(v.asText());
        case rt::Value::Type::Bytes: return beginObject().field("bytes", uint64_t(v.size())).endObject();
        case rt::Value::Type::Array:
            beginArray();
            for (const rt::Value& entry : v.arr()) value(entry);
            return endArray();
        case rt::Value::Type::Record:
            beginObject();
            for (const auto& [name, entry] : v.rec()) key(name).value(entry);
            return endObject();
    }
    return null();
}

StateWriter& StateWriter::value(const nlohmann::json& j) {
    raw(dumped(j));
    return *this;
}

StateWriter& StateWriter::open(char bracket) {
    // Must come before the push: the comma belongs to the enclosing level, not to the one being
    // opened.
    raw(std::string_view(&bracket, 1));
    empty_.push_back(true);
    return *this;
}

StateWriter& StateWriter::close(char bracket) {
    empty_.pop_back();
    out_ += bracket;
    return *this;
}

std::vector<std::string> StateWriter::keys() const {
    std::vector<std::string> names;
    for (const Entry& e : entries_) names.push_back(e.key);
    return names;
}

std::optional<std::string> StateWriter::textOf(std::string_view key) const {
    // Searches from the end, so the value written last wins.
    for (size_t at = entries_.size(); at-- > 0;) {
        if (entries_[at].key != key) continue;
        // After b = 1 and a = [2], out_ is `1[2]` with offsets 0 and 1, so b's value is the text
        // from 0 to 1.
        const size_t end = at + 1 < entries_.size() ? entries_[at + 1].begin : out_.size();
        std::string one = "{";
        appendString(one, key);
        one += ':';
        one.append(out_, entries_[at].begin, end - entries_[at].begin);
        return one + "}";
    }
    return std::nullopt;
}

std::string StateWriter::text() const {
    std::vector<size_t> order(entries_.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // Sorts indices, because a value's end comes from the next entry in writing order. Stability
    // keeps equal keys in that order: b = 1, a = 2, b = 3 gives indices 1, 0, 2 and the text
    // {"a":2,"b":3}.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return entries_[a].key < entries_[b].key; });
    std::string all = "{";
    for (size_t i = 0; i < order.size(); ++i) {
        const size_t at = order[i];
        if (i + 1 < order.size() && entries_[order[i + 1]].key == entries_[at].key) continue;  // written again later
        const size_t end = at + 1 < entries_.size() ? entries_[at + 1].begin : out_.size();
        // Tests the text, not i, since the first rows may have been skipped as duplicates.
        if (all.size() > 1) all += ',';
        appendString(all, entries_[at].key);
        all += ':';
        all.append(out_, entries_[at].begin, end - entries_[at].begin);
    }
    return all + "}";
}

}  // namespace veskora
