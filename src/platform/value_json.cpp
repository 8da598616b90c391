/*
 * Turns runtime values into JSON text and back. appendJson walks a value recursively and appends
 * to the caller's string; parseJson runs a Reader that gives up at the first thing it refuses, so
 * a caller gets a whole value or none. Bytes and non-finite numbers travel as an object with one
 * tag key, which untag turns back during the read, so both sides must agree on tags and number
 * words. Both also use utf8Sequence: the writer replaces what it rejects, the reader refuses it.
 */
#include "platform/value_json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <limits>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace veskora::platform {

namespace {

// Part of the stored format: under a changed key, tagged values in existing files would read as
// plain records.
constexpr char kBytesKey[] = "$bytes";
constexpr char kNumberKey[] = "$number";
// Far deeper than any store; a hostile file cannot exhaust memory through nesting.
constexpr size_t kMaxDepth = 256;

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Up to three bytes fill a 24-bit number from the top, which is cut into four six-bit digits, with
// '=' for digits no byte reaches. The single byte 0x4D gives n = 0x4D0000, digits 19 and 16, so
// "TQ==".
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
    static const std::array<int, 256> digit = [] {
        std::array<int, 256> d;
        d.fill(-1);
        for (int i = 0; i < 64; ++i) d[uint8_t(kBase64[i])] = i;
        return d;
    }();
    if (text.size() % 4 != 0) return std::nullopt;
    // Only one or two '=' at the very end count as padding; any other reaches the loop and is
    // refused, having no digit.
    size_t pad = text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0;
    rt::Value::Bytes out;
    out.reserve(text.size() / 4 * 3);
    uint32_t n = 0;
    for (size_t i = 0; i < text.size() - pad; ++i) {
        int d = digit[uint8_t(text[i])];
        if (d < 0) return std::nullopt;
        // n is not reset between groups: older bits shift out of the top, and just the low 24 are
        // used.
        n = n << 6 | uint32_t(d);
        if (i % 4 == 3) {
            out.push_back(uint8_t(n >> 16));
            out.push_back(uint8_t(n >> 8));
            out.push_back(uint8_t(n));
        }
    }
    // Two leftover digits hold 12 bits, the upper 8 being the byte: "TQ==" leaves 19 * 64 + 16 =
    // 1232, and 1232 >> 4 is 77, or 0x4D. Three hold 18 bits, the upper 16 being two bytes.
    if (pad == 2) out.push_back(uint8_t(n >> 4));
    if (pad == 1) {
        out.push_back(uint8_t(n >> 10));
        out.push_back(uint8_t(n >> 2));
    }
    return out;
}

// A number as the JSON library writes one: the shortest digits that read back exactly, in
// plain notation from 1e-4 up to 1e15 with ".0" on whole numbers, else as d.ddde+XX.
void appendFinite(std::string& out, double d) {
    // signbit rather than d < 0, so that negative zero keeps its sign and is written as -0.0.
    if (std::signbit(d)) out += '-', d = -d;
    if (d < 1e15 && d == std::trunc(d)) {  // most numbers of a save: its digits, then ".0"
        char digits[24];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, int64_t(d)).ptr);
        out += ".0";
        return;
    }
    char sci[32];
    char* end = std::to_chars(sci, sci + sizeof sci, d, std::chars_format::scientific).ptr;
    char* e = std::find(sci, end, 'e');
    std::string digits(1, sci[0]);
    if (e > sci + 1) digits.append(sci + 2, e);  // the digits after the point
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
    // 12.5 is 1.25e+01, so digits 125 and n = 2 put the point after two digits. 0.00012 is
    // 1.2e-04, so n = -3 gives "0.", three zeros and 12. 1e-05 has n = -4 and keeps its exponent.
    const int k = int(digits.size()), n = exponent + 1;  // digits, and where the point goes
    if (k <= n && n <= 15) {
        out += digits;
        out.append(size_t(n - k), '0');
        out += ".0";
    } else if (0 < n && n <= 15) {
        out.append(digits, 0, size_t(n));
        out += '.';
        out.append(digits, size_t(n));
    } else if (-4 < n && n <= 0) {
        out += "0.";
        out.append(size_t(-n), '0');
        out += digits;
    } else {
        out += digits[0];
        if (k > 1) out += '.', out.append(digits, 1);
        char exp[16];
        std::snprintf(exp, sizeof exp, "e%c%02d", n - 1 < 0 ? '-' : '+', std::abs(n - 1));
        out += exp;
    }
}

// JSON has no literal for NaN or the infinities, so they become an object such as
// {"$number":"NaN"}, whose words numberFromText must know.
void appendNumber(std::string& out, double d) {
    if (std::isfinite(d)) return appendFinite(out, d);
    out += "{\"";
    out += kNumberKey;
    out += "\":\"";
    out += std::isnan(d) ? "NaN" : d > 0 ? "Infinity" : "-Infinity";
    out += "\"}";
}

// Length of the well-formed UTF-8 sequence at s[i], or 0 when there is none.
size_t utf8Sequence(std::string_view s, size_t i) {
    // Past the end this reads 0, which is no continuation byte, so a sequence cut off by the end
    // fails the range checks.
    const auto byte = [&](size_t k) { return i + k < s.size() ? uint8_t(s[i + k]) : 0; };
    const uint8_t c = byte(0);
    auto tail = [&](size_t k, uint8_t lo = 0x80, uint8_t hi = 0xBF) { return byte(k) >= lo && byte(k) <= hi; };
    // C0 and C1 could only start overlong forms. For the same reason E0 needs a second byte from
    // A0 and F0 one from 90; the upper limits after ED and F4 keep out surrogates and code points
    // above 10FFFF. ASCII yields 0 too, so callers handle it first.
    if (c >= 0xC2 && c <= 0xDF) return tail(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        bool second = c == 0xE0 ? tail(1, 0xA0) : c == 0xED ? tail(1, 0x80, 0x9F) : tail(1);
        return second && tail(2) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        bool second = c == 0xF0 ? tail(1, 0x90) : c == 0xF4 ? tail(1, 0x80, 0x8F) : tail(1);
        return second && tail(2) && tail(3) ? 4 : 0;
    }
    return 0;
}

// Text as a JSON string, UTF-8 kept as it is. Broken UTF-8 (a typed name may hold some) is
// replaced byte by byte with U+FFFD, so that it cannot cost the save.
void appendString(std::string& out, std::string_view s) {
    out += '"';
    size_t run = 0;  // start of the bytes not yet copied
    for (size_t i = 0; i < s.size();) {
        const uint8_t c = uint8_t(s[i]);
        if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            if (size_t len = utf8Sequence(s, i)) {
                i += len;
                continue;
            }
        }
        out.append(s, run, i - run);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c >= 0x80) {
                    out += "\xEF\xBF\xBD";
                } else {
                    char esc[8];
                    std::snprintf(esc, sizeof esc, "\\u%04x", c);
                    out += esc;
                }
        }
        // Moves on by one byte even in broken UTF-8: E2 82 before an A gives two replacement
        // characters, then A, since 82 is tested afresh and cannot start a sequence.
        run = ++i;
    }
    out.append(s, run);
    out += '"';
}

// Records of up to this many keys are checked for a repeated key without a hash set.
constexpr size_t kFewKeys = 16;

// The caller must take i in ascending order, skip absent entries and pass the same set throughout:
// above kFewKeys the answer rests on the keys that earlier calls inserted. The set holds views of
// the keys, so entries must not change meanwhile.
bool repeated(const rt::Value::Record& entries, size_t i, std::unordered_set<std::string_view>& seen) {
    const std::string& key = entries[i].first;
    if (entries.size() > kFewKeys) return !seen.insert(key).second;
    for (size_t j = 0; j < i; ++j)
        if (entries[j].first == key && !entries[j].second.isAbsent()) return true;
    return false;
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
    // A tag is a lone entry with a text value; an object with a second key, or with a number under
    // $bytes, stays a record.
    if (entries.size() != 1 || !entries[0].second.isText()) return object;
    const std::string& key = entries[0].first;
    const std::string text = entries[0].second.asText();
    if (key == kBytesKey) {
        if (auto bytes = decodeBase64(text)) return rt::Value(std::move(*bytes));
        // A tag whose text cannot be decoded fails the whole parse, through record, instead of
        // passing as a record.
        return std::nullopt;
    }
    if (key == kNumberKey) {
        if (auto number = numberFromText(text)) return rt::Value(*number);
        return std::nullopt;
    }
    return object;
}

// Reads JSON text straight into a value, as strictly as the JSON grammar asks.
class Reader {
public:
    explicit Reader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {
        if (text.starts_with("\xEF\xBB\xBF")) p_ += 3;  // a byte order mark, as editors may leave
    }

    // The text must hold exactly one value, with optional space around it: empty text and "1 2"
    // are both refused.
    std::optional<rt::Value> document() {
        rt::Value v;
        if (!value(v, 0)) return std::nullopt;
        skipSpace();
        if (p_ != end_) return std::nullopt;
        return v;
    }

private:
    void skipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    bool take(char c) {
        skipSpace();
        if (p_ == end_ || *p_ != c) return false;
        ++p_;
        return true;
    }
    bool word(std::string_view w) {
        if (size_t(end_ - p_) < w.size() || std::string_view(p_, w.size()) != w) return false;
        p_ += w.size();
        return true;
    }

    // `depth`: the arrays and records open around this value.
    bool value(rt::Value& out, size_t depth) {
        skipSpace();
        if (p_ == end_) return false;
        switch (*p_) {
            // The test also keeps the list index in range: the deepest container gets depth 256,
            // the last of the kMaxDepth + 1 slots, and one level more is refused before its list
            // is touched.
            case '{': return depth < kMaxDepth && record(out, depth + 1);
            case '[': return depth < kMaxDepth && array(out, depth + 1);
            case '"': {
                std::string text;
                if (!string(text)) return false;
                out = std::move(text);
                return true;
            }
            case 't': return word("true") && (out = true, true);
            case 'f': return word("false") && (out = false, true);
            case 'n': return word("null") && (out = rt::Value::null(), true);
            default: return number(out);
        }
    }

    // Entries are gathered in a list kept for their depth, then moved into one of the
    // right size: growing each small record and array as it is read costs far more.
    template <class List>
    static List exact(List& gathered) {
        List out(std::make_move_iterator(gathered.begin()), std::make_move_iterator(gathered.end()));
        // Without this the next container at the same depth would start with the moved-from
        // entries of this one.
        gathered.clear();
        return out;
    }

    bool array(rt::Value& out, size_t depth) {
        ++p_;
        // Containers nested in this one gather in the lists of greater depths, so this list stays
        // undisturbed while they are read.
        rt::Value::Array& entries = arrays_[depth];
        if (!take(']')) {
            do {
                rt::Value v;
                if (!value(v, depth)) return false;
                // Null in an array becomes a default-constructed value, whereas in a record or at
                // the top it stays null.
                entries.push_back(v.isNull() ? rt::Value() : std::move(v));
            } while (take(','));
            if (!take(']')) return false;
        }
        out = exact(entries);
        return true;
    }

    bool record(rt::Value& out, size_t depth) {
        ++p_;
        rt::Value::Record& entries = records_[depth];
        if (!take('}')) {
            do {
                std::string key;
                rt::Value v;
                skipSpace();
                if (!string(key) || !take(':') || !value(v, depth)) return false;
                // Repeated keys are all kept, in the order of the text.
                entries.emplace_back(std::move(key), std::move(v));
            } while (take(','));
            if (!take('}')) return false;
        }
        auto value = untag(rt::Value(exact(entries)));
        if (!value) return false;
        out = std::move(*value);
        return true;
    }

    // The grammar is checked by hand first, because from_chars alone would also take .5, 1. or
    // inf. A leading zero stands alone: of 012 just the 0 is read, and the caller refuses the
    // rest.
    bool number(rt::Value& out) {
        const char* start = p_;
        auto digits = [&] {
            const char* from = p_;
            while (p_ != end_ && *p_ >= '0' && *p_ <= '9') ++p_;
            return p_ > from;
        };
        if (p_ != end_ && *p_ == '-') ++p_;
        if (p_ != end_ && *p_ == '0') ++p_;
        else if (!digits()) return false;
        if (p_ != end_ && *p_ == '.' && (++p_, !digits())) return false;
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (!digits()) return false;
        }
        double d = 0;
        auto [end, ec] = std::from_chars(start, p_, d);
        if (end != p_ || (ec != std::errc() && ec != std::errc::result_out_of_range)) return false;
        // Past the smallest double it reads as the nearest one; past the largest it is refused,
        // as JSON readers do.
        if (ec == std::errc::result_out_of_range) d = std::strtod(std::string(start, p_).c_str(), nullptr);
        // 1e400 has become infinity and is refused here, while 1e-400 passes as 0.
        if (std::isinf(d)) return false;
        out = d;
        return true;
    }

    bool hex4(uint32_t& cp) {
        if (end_ - p_ < 4) return false;
        auto [end, ec] = std::from_chars(p_, p_ + 4, cp, 16);
        // Parsing stops at the first character that is no hex digit, so 12g4 ends after two and is
        // refused.
        if (ec != std::errc() || end != p_ + 4 || p_[0] == '+' || p_[0] == '-') return false;
        p_ += 4;
        return true;
    }

    // Expects the backslash to be consumed already, and appends the character as UTF-8.
    bool escape(std::string& out) {
        if (p_ == end_) return false;
        char c = *p_++;
        switch (c) {
            case '"': case '\\': case '/': out += c; return true;
            case 'b': out += '\b'; return true;
            case 'f': out += '\f'; return true;
            case 'n': out += '\n'; return true;
            case 'r': out += '\r'; return true;
            case 't': out += '\t'; return true;
            case 'u': break;
            default: return false;
        }
        uint32_t cp = 0;
        // The low half of a pair may not come first.
        if (!hex4(cp) || (cp >= 0xDC00 && cp <= 0xDFFF)) return false;
        if (cp >= 0xD800 && cp <= 0xDBFF) {  // a surrogate pair
            uint32_t low = 0;
            if (!word("\\u") || !hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        // Surrogates are gone by now, so the result is well-formed. U+00E9 takes two bytes, C0 | 3
        // and 80 | 29, or C3 A9.
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | cp >> 6), out += char(0x80 | (cp & 63));
        } else if (cp < 0x10000) {
            out += char(0xE0 | cp >> 12), out += char(0x80 | (cp >> 6 & 63)), out += char(0x80 | (cp & 63));
        } else {
            out += char(0xF0 | cp >> 18), out += char(0x80 | (cp >> 12 & 63));
            out += char(0x80 | (cp >> 6 & 63)), out += char(0x80 | (cp & 63));
        }
        return true;
    }

    // A string at p_ (its opening quote); its text must be well-formed UTF-8.
    bool string(std::string& out) {
        if (p_ == end_ || *p_ != '"') return false;
        ++p_;
        while (true) {
            const char* run = p_;
            while (p_ != end_ && *p_ != '"' && *p_ != '\\' && uint8_t(*p_) >= 0x20) {
                if (uint8_t(*p_) < 0x80) {
                    ++p_;
                } else if (size_t len = utf8Sequence(std::string_view(p_, size_t(end_ - p_)), 0)) {
                    p_ += len;
                } else {
                    return false;
                }
            }
            out.append(run, p_);
            // The run ended at a quote, a backslash, a control character or the end of the text.
            // The last two are refused, so a line break inside a string has to be escaped.
            if (p_ == end_ || uint8_t(*p_) < 0x20) return false;
            if (*p_++ == '"') return true;
            if (!escape(out)) return false;
        }
    }

    const char* p_;
    const char* end_;
    // By depth; sized once, so that a reference to one survives the reading of what it holds.
    std::vector<rt::Value::Array> arrays_ = std::vector<rt::Value::Array>(kMaxDepth + 1);
    std::vector<rt::Value::Record> records_ = std::vector<rt::Value::Record>(kMaxDepth + 1);
};

}  // namespace

// Adds to out without clearing it. Absent and null both become null at the top and in arrays,
// while an absent entry of a record is left out with its key.
void appendJson(std::string& out, const rt::Value& value) {
    using Type = rt::Value::Type;
    switch (value.type()) {
        case Type::Absent:
        case Type::Null: out += "null"; return;
        case Type::Bool: out += value.asBool() ? "true" : "false"; return;
        case Type::Number: return appendNumber(out, value.asNumber());
        case Type::Text: return appendString(out, value.asText());
        case Type::Bytes:
            out += "{\"";
            out += kBytesKey;
            out += "\":\"";
            out += encodeBase64(value.bytes());
            out += "\"}";
            return;
        case Type::Array: {
            out += '[';
            bool first = true;
            for (const rt::Value& entry : value.arr()) {
                if (!first) out += ',';
                first = false;
                appendJson(out, entry);
            }
            out += ']';
            return;
        }
        case Type::Record: {
            out += '{';
            const auto& entries = value.rec();
            // Of a repeated key the first counts, as reading the record does.
            std::unordered_set<std::string_view> seen;
            if (entries.size() > kFewKeys) seen.reserve(entries.size());
            bool first = true;
            for (size_t i = 0; i < entries.size(); ++i) {
                const auto& [key, entry] = entries[i];
                // The absent test has to come first: repeated may insert the key it is asked
                // about, and an absent entry would then hide a later one that has a value.
                if (entry.isAbsent() || repeated(entries, i, seen)) continue;
                if (!first) out += ',';
                first = false;
                appendString(out, key);
                out += ':';
                appendJson(out, entry);
            }
            out += '}';
            return;
        }
    }
}

// The reader points into text only during this call; the strings in the result are copies.
std::optional<rt::Value> parseJson(const std::string& text) { return Reader(text).document(); }

}  // namespace veskora::platform
