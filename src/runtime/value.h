#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace veskora::rt {

// A stored value: absent, null, Boolean, number, text, array, record or bytes.
// Values copy deeply. Reading what is not there gives absent, never a crash.
class Value {
public:
    enum class Type { Absent, Null, Bool, Number, Text, Array, Record, Bytes };
    struct Absent {};
    struct Null {};
    using Array = std::vector<Value>;
    using Record = std::vector<std::pair<std::string, Value>>;  // insertion order
    using Bytes = std::vector<uint8_t>;

    Value() = default;  // absent
    Value(const Value&) = default;
    Value(Value&&) noexcept = default;
    // Safe when the source lives inside this value (`v = v["child"]`).
    Value& operator=(const Value& o);
    Value& operator=(Value&& o) noexcept;
    ~Value() = default;
    Value(Null) : v_(Null{}) {}
    Value(bool b) : v_(b) {}
    Value(double d) : v_(d) {}
    Value(int i) : v_(double(i)) {}
    Value(long i) : v_(double(i)) {}
    Value(long long i) : v_(double(i)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(Array a) : v_(std::move(a)) {}
    Value(Record r) : v_(std::move(r)) {}
    Value(Bytes b) : v_(std::move(b)) {}
    static Value null() { return Value(Null{}); }
    static Value array() { return Value(Array{}); }
    static Value record() { return Value(Record{}); }

    Type type() const { return Type(v_.index()); }
    bool isAbsent() const { return type() == Type::Absent; }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isNumber() const { return type() == Type::Number; }
    bool isText() const { return type() == Type::Text; }
    bool isArray() const { return type() == Type::Array; }
    bool isRecord() const { return type() == Type::Record; }
    bool isBytes() const { return type() == Type::Bytes; }

    // Loose reads with a fallback for other kinds.
    bool asBool(bool fallback = false) const;      // Boolean, or number != 0
    double asNumber(double fallback = 0) const;    // number, or Boolean as 0/1
    int asInt(int fallback = 0) const;             // asNumber truncated
    std::string asText(const std::string& fallback = {}) const;

    const Array& arr() const;   // empty when not an array
    Array& arr();               // makes this an empty array when not one
    const Record& rec() const;  // empty when not a record
    Record& rec();              // makes this an empty record when not one
    const Bytes& bytes() const;

    // Record access. const: absent when missing. Mutable: makes a record and inserts the key.
    const Value& operator[](const std::string& key) const;
    Value& operator[](const std::string& key);
    const Value& operator[](const char* key) const { return (*this)[std::string(key)]; }
    Value& operator[](const char* key) { return (*this)[std::string(key)]; }
    bool has(const std::string& key) const;  // a key holding absent counts as missing
    void erase(const std::string& key);

    // Array access. const: absent past the end. Mutable: makes an array and grows it with absents;
    // growing moves the entries, so a reference into the array read before does not survive it.
    const Value& operator[](size_t i) const;
    Value& operator[](size_t i);
    const Value& operator[](int i) const { return i < 0 ? absent() : (*this)[size_t(i)]; }
    Value& operator[](int i) { return (*this)[size_t(i < 0 ? 0 : i)]; }
    size_t size() const;  // array entries, record keys, bytes, text bytes
    void push(Value v);

    bool operator==(const Value& o) const;  // deep; records compare in their order
    bool operator!=(const Value& o) const { return !(*this == o); }

    static const Value& absent();

private:
    std::variant<Absent, Null, bool, double, std::string, Array, Record, Bytes> v_;
};

}  // namespace veskora::rt
