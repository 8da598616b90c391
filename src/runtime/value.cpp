/*
 * Implements a variant value whose reads tolerate the wrong kind and whose mutable accessors
 * convert it. Const reads fall back on a given default, a shared empty container or the shared
 * absent value. The mutable arr() and rec() replace any other content with an empty container, and
 * the mutable subscripts and push() build on them. type() is the variant's index, so the enum and
 * the variant's list must keep the same order.
 */
#include "runtime/value.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace veskora::rt {

namespace {

// Returned by reference when a const accessor meets another kind, so the reference stays valid
// after the call.
const Value::Array kNoArray;
const Value::Record kNoRecord;
const Value::Bytes kNoBytes;

}  // namespace

// Copy (or move) out first: the source may be a part of what the assignment destroys.
Value& Value::operator=(const Value& o) {
    if (this != &o) {
        Value copy(o);
        v_ = std::move(copy.v_);
    }
    return *this;
}

Value& Value::operator=(Value&& o) noexcept {
    if (this != &o) {
        Value moved(std::move(o));
        v_ = std::move(moved.v_);
    }
    return *this;
}

const Value& Value::absent() {
    static const Value kAbsent;
    return kAbsent;
}

bool Value::asBool(bool fallback) const {
    if (auto b = std::get_if<bool>(&v_)) return *b;
    // NaN counts as false, although NaN != 0 holds.
    if (auto d = std::get_if<double>(&v_)) return *d != 0 && !std::isnan(*d);
    return fallback;
}

double Value::asNumber(double fallback) const {
    if (auto d = std::get_if<double>(&v_)) return *d;
    if (auto b = std::get_if<bool>(&v_)) return *b ? 1 : 0;
    return fallback;
}

int Value::asInt(int fallback) const {
    if (!isNumber() && !isBool()) return fallback;
    double d = asNumber();
    if (std::isnan(d)) return fallback;
    // Clamped, since converting an out-of-range double is undefined.
    constexpr double lo = std::numeric_limits<int>::min();
    // A double holds both int limits exactly. So 2.9 gives 2, -2.9 gives -2 and 1e12 gives
    // 2147483647; infinities are clamped as well.
    constexpr double hi = std::numeric_limits<int>::max();
    return int(std::clamp(std::trunc(d), lo, hi));
}

std::string Value::asText(const std::string& fallback) const {
    if (auto s = std::get_if<std::string>(&v_)) return *s;
    return fallback;
}

const Value::Array& Value::arr() const {
    auto a = std::get_if<Array>(&v_);
    return a ? *a : kNoArray;
}

Value::Array& Value::arr() {
    // Discards whatever else was held. On a non-const Value this overload is chosen even for a
    // mere read, so read through a const reference to keep the content.
    if (!isArray()) v_ = Array{};
    return std::get<Array>(v_);
}

const Value::Record& Value::rec() const {
    auto r = std::get_if<Record>(&v_);
    return r ? *r : kNoRecord;
}

Value::Record& Value::rec() {
    if (!isRecord()) v_ = Record{};
    return std::get<Record>(v_);
}

const Value::Bytes& Value::bytes() const {
    auto b = std::get_if<Bytes>(&v_);
    return b ? *b : kNoBytes;
}

const Value& Value::operator[](const std::string& key) const {
    // A linear search, as a record is a list of pairs in insertion order.
    for (const auto& [k, v] : rec())
        if (k == key) return v;
    return absent();
}

Value& Value::operator[](const std::string& key) {
    Record& r = rec();
    for (auto& [k, v] : r)
        if (k == key) return v;
    // Adding a key may move the entries, so references to other values of this record do not
    // outlive it.
    return r.emplace_back(key, Value()).second;
}

// Being const, this picks the const subscript and inserts nothing.
bool Value::has(const std::string& key) const { return !(*this)[key].isAbsent(); }

void Value::erase(const std::string& key) {
    // Without this check the mutable rec() below would turn any other kind into an empty record.
    if (!isRecord()) return;
    Record& r = rec();
    r.erase(std::remove_if(r.begin(), r.end(), [&](const auto& entry) { return entry.first == key; }), r.end());
}

const Value& Value::operator[](size_t i) const {
    const Array& a = arr();
    return i < a.size() ? a[i] : absent();
}

Value& Value::operator[](size_t i) {
    Array& a = arr();
    // Writing index 3 of a two-entry array makes four entries, with entry 2 absent.
    if (i >= a.size()) a.resize(i + 1);
    return a[i];
}

size_t Value::size() const {
    switch (type()) {
        case Type::Array: return arr().size();
        case Type::Record: return rec().size();
        case Type::Bytes: return bytes().size();
        case Type::Text: return std::get<std::string>(v_).size();
        default: return 0;
    }
}

// Taking `v` by value means that an entry of this same array can be pushed: it is copied before
// the array grows.
void Value::push(Value v) { arr().push_back(std::move(v)); }

bool Value::operator==(const Value& o) const {
    // Different kinds are never equal, so the number 1 differs from true and null from absent; it
    // also keeps the std::get calls below from throwing.
    if (type() != o.type()) return false;
    switch (type()) {
        case Type::Absent:
        case Type::Null: return true;
        case Type::Bool: return std::get<bool>(v_) == std::get<bool>(o.v_);
        // Follows floating-point rules: a value holding NaN is not equal even to itself.
        case Type::Number: return std::get<double>(v_) == std::get<double>(o.v_);
        case Type::Text: return std::get<std::string>(v_) == std::get<std::string>(o.v_);
        case Type::Array: return arr() == o.arr();
        case Type::Record: return rec() == o.rec();
        case Type::Bytes: return bytes() == o.bytes();
    }
    return false;
}

}  // namespace veskora::rt
