#include "platform/value_json.h"

#include <array>
#include <cmath>
#include <limits>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace veskora::platform {

namespace {

constexpr char kBytesKey[] = "$bytes";
constexpr char kNumberKey[] = "$number";
// Far deeper than any store; a hostile file cannot exhaust memory through nesting.
constexpr size_t kMaxDepth = 256;

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string encodeBase64(const rt::Value::Bytes& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t n = uint32_t(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= uint32_t(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= bytes[i + 2];
        out += kBase64[(n >> 18) & 63];
        out += kBase64[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kBase64[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kBase64[n & 63] : '=';
    }
    return out;
}

std::optional<rt::Value::Bytes> decodeBase64(const std::string& text) {
    std::array<int, 256> digit;
    digit.fill(-1);
    for (int i = 0; i < 64; ++i) digit[uint8_t(kBase64[i])] = i;
    if (text.size() % 4 != 0) return std::nullopt;
    size_t pad = text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0;
    rt::Value::Bytes out;
    out.reserve(text.size() / 4 * 3);
    uint32_t n = 0;
    for (size_t i = 0; i < text.size() - pad; ++i) {
        int d = digit[uint8_t(text[i])];
        if (d < 0) return std::nullopt;
        n = n << 6 | uint32_t(d);
        if (i % 4 == 3) {
            out.push_back(uint8_t(n >> 16));
            out.push_back(uint8_t(n >> 8));
            out.push_back(uint8_t(n));
        }
    }
    if (pad == 2) out.push_back(uint8_t(n >> 4));
    if (pad == 1) {
        out.push_back(uint8_t(n >> 10));
        out.push_back(uint8_t(n >> 2));
    }
    return out;
}

Json numberToJson(double d) {
    if (std::isfinite(d)) return d;
    return Json{{kNumberKey, std::isnan(d) ? "NaN" : d > 0 ? "Infinity" : "-Infinity"}};
}

std::optional<double> numberFromText(const std::string& text) {
    if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<double>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
    return std::nullopt;
}

// What a parsed object stands for: bytes or a number when toJson tagged it, else itself.
std::optional<rt::Value> untag(rt::Value object) {
    const auto& entries = object.rec();
    if (entries.size() != 1 || !entries[0].second.isText()) return object;
    const std::string& key = entries[0].first;
    const std::string text = entries[0].second.asText();
    if (key == kBytesKey) {
        if (auto bytes = decodeBase64(text)) return rt::Value(std::move(*bytes));
        return std::nullopt;
    }
    if (key == kNumberKey) {
        if (auto number = numberFromText(text)) return rt::Value(*number);
        return std::nullopt;
    }
    return object;
}

// Builds the value while the parser reads, with no JSON tree in between: a tree of
// ordered_json looks up every key it inserts, which is slow for records of many keys.
class ValueBuilder : public nlohmann::json_sax<Json> {
public:
    bool null() override { return put(rt::Value::null()); }
    bool boolean(bool b) override { return put(b); }
    bool number_integer(number_integer_t n) override { return put(double(n)); }
    bool number_unsigned(number_unsigned_t n) override { return put(double(n)); }
    bool number_float(number_float_t d, const string_t&) override { return put(d); }
    bool string(string_t& s) override { return put(std::move(s)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(rt::Value::record()); }
    bool key(string_t& k) override {
        key_ = std::move(k);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(rt::Value::array()); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    std::optional<rt::Value> result;

private:
    // A container being filled, with the key it goes under in its parent record.
    struct Open {
        rt::Value value;
        std::string key;
    };

    bool put(rt::Value v) {
        if (open_.empty()) {
            result = std::move(v);
            return true;
        }
        rt::Value& parent = open_.back().value;
        if (parent.isArray())
            parent.arr().push_back(v.isNull() ? rt::Value() : std::move(v));
        else
            parent.rec().emplace_back(std::move(key_), std::move(v));
        return true;
    }
    bool open(rt::Value container) {
        if (open_.size() >= kMaxDepth) return false;
        open_.push_back({std::move(container), std::move(key_)});
        return true;
    }
    bool close() {
        Open done = std::move(open_.back());
        open_.pop_back();
        key_ = std::move(done.key);
        if (!done.value.isRecord()) return put(std::move(done.value));
        auto value = untag(std::move(done.value));
        return value && put(std::move(*value));
    }

    std::vector<Open> open_;
    std::string key_;
};

}  // namespace

Json toJson(const rt::Value& value) {
    using Type = rt::Value::Type;
    switch (value.type()) {
        case Type::Absent:
        case Type::Null: return nullptr;
        case Type::Bool: return value.asBool();
        case Type::Number: return numberToJson(value.asNumber());
        case Type::Text: return value.asText();
        case Type::Bytes: return Json{{kBytesKey, encodeBase64(value.bytes())}};
        case Type::Array: {
            Json out = Json::array();
            for (const rt::Value& entry : value.arr()) out.push_back(toJson(entry));
            return out;
        }
        case Type::Record: {
            Json out = Json::object();
            // Appended directly: ordered_json's own insert searches its keys, slow for large
            // records. Of a repeated key the first counts, as reading the record does.
            auto& members = out.get_ref<Json::object_t&>();
            std::unordered_set<std::string_view> seen;
            for (const auto& [key, entry] : value.rec())
                if (!entry.isAbsent() && seen.insert(key).second) members.emplace_back(key, toJson(entry));
            return out;
        }
    }
    return nullptr;
}

std::optional<rt::Value> parseJson(const std::string& text) {
    ValueBuilder builder;
    if (!Json::sax_parse(text, &builder)) return std::nullopt;
    return std::move(builder.result);
}

}  // namespace veskora::platform
