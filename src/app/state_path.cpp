/*
 * Finds one value inside JSON text by walking it in place, without building a tree. A single Scan
 * moves forward through the text: for each dotted step, textAtPath sees whether the cursor stands
 * on an object or an array and lets member or entry carry it onto the wanted child. The value is
 * then skipped to find its end. The result is a view into the caller's text, so it is good only as
 * long as that text is.
 */
#include "app/state_path.h"

#include <algorithm>
#include <charconv>

namespace veskora {

namespace {

// A cursor over JSON text the game wrote itself, so well formed.
class Scan {
public:
    explicit Scan(std::string_view text) : s_(text) {}

    size_t at() const { return i_; }
    void seek(size_t i) { i_ = i; }
    char peek() {
        blanks();
        return i_ < s_.size() ? s_[i_] : '\0';
    }
    bool take(char c) {
        if (peek() != c) return false;
        ++i_;
        return true;
    }
    // The raw text between the quotes of the string here.
    std::string_view string() {
        take('"');
        const size_t start = i_;
        while (i_ < s_.size() && s_[i_] != '"') i_ += s_[i_] == '\\' ? 2 : 1;
        // An escape is stepped over as two characters, so a backslash ending the text can leave i_
        // one past the end; the clamp keeps the length within it.
        const std::string_view raw = s_.substr(start, std::min(i_, s_.size()) - start);
        ++i_;
        return raw;
    }
    void skipValue() {
        const char c = peek();
        if (c == '"') {
            string();
        } else if (c == '{' || c == '[') {
            int depth = 0;
            do {
                const char d = peek();
                if (d == '"') {
                    string();
                    // Jumps to the loop's condition, so brackets inside a string never touch
                    // depth.
                    continue;
                }
                if (d == '{' || d == '[') ++depth;
                if (d == '}' || d == ']') --depth;
                ++i_;
            } while (depth > 0 && i_ < s_.size());
        } else {
            while (i_ < s_.size() && std::string_view(",}] \t\r\n").find(s_[i_]) == std::string_view::npos) ++i_;
        }
    }

private:
    void blanks() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\r' || s_[i_] == '\n')) ++i_;
    }
    std::string_view s_;
    size_t i_ = 0;
};

// Moves the cursor onto the member `key` of the object here.
bool member(Scan& scan, std::string_view key) {
    if (!scan.take('{')) return false;
    while (scan.peek() == '"') {
        // Keys are compared undecoded, so one written with an escape matches only in its escaped
        // spelling.
        const bool found = scan.string() == key;
        scan.take(':');
        if (found) return true;
        scan.skipValue();
        scan.take(',');
    }
    return false;
}

// Moves the cursor onto the entry `index` of the array here.
bool entry(Scan& scan, std::string_view index) {
    size_t n = 0;
    // An index must be all digits, and one too large for size_t fails in from_chars instead of
    // wrapping.
    if (index.empty() || !std::all_of(index.begin(), index.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        std::from_chars(index.data(), index.data() + index.size(), n).ec != std::errc() || !scan.take('['))
        return false;
    // For "choices.1" in {"choices":[7, 42]}, one pass skips 7 and its comma, leaving the cursor
    // at 42.
    for (size_t k = 0; k < n; ++k) {
        if (scan.peek() == ']') return false;
        scan.skipValue();
        scan.take(',');
    }
    return scan.peek() != ']';
}

}  // namespace

std::optional<std::string_view> textAtPath(std::string_view json, const std::string& path) {
    Scan scan(json);
    for (size_t start = 0; start <= path.size();) {
        const size_t dot = std::min(path.find('.', start), path.size());
        const std::string_view step = std::string_view(path).substr(start, dot - start);
        const char here = scan.peek();
        if (!(here == '{' ? member(scan, step) : here == '[' && entry(scan, step))) return std::nullopt;
        start = dot + 1;
    }
    // The peek moves past blanks first, so begin is the value's own first character.
    const size_t begin = (scan.peek(), scan.at());
    scan.skipValue();
    return json.substr(begin, scan.at() - begin);
}

}  // namespace veskora
