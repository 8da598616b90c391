/*
 * Turns the text fields' markup into runs of equally formatted text and back, and implements the
 * text field and the check box. parseMarkup walks the string once with a stack of formats and
 * hands finished pieces to append, which joins neighbours of the same format. TextField stores its
 * content as runs alone: plain text and markup are both built from them on request. New content
 * goes through setRuns, apart from appendText, which extends the last run in place. Both display
 * objects give their extent in ownShapes and add their own fields to the hash in hashDrawn.
 */
#include "runtime/text.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace veskora::rt {

namespace {

// Named character entities the markup may hold.
struct Entity {
    const char* name;
    char ch;
};
constexpr Entity kEntities[] = {
    {"lt", '<'},    // less-than
    {"gt", '>'},    // greater-than
    {"amp", '&'},   // ampersand
    {"quot", '"'},  // double quote
    {"apos", '\''}, // apostrophe
};

// The format in force at one point of the markup; an unset member leaves the choice to the field.
struct Format {
    std::optional<uint32_t> color;
    std::optional<double> size;
};

std::string lower(std::string s) {
    // The cast matters: tolower is undefined for negative values, which bytes of UTF-8 text can be
    // where char is signed. The length stays the same, so offsets found in the copy also fit the
    // original.
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The value of attribute `name` inside a tag body such as "font color='#ff0000' size='12'".
std::optional<std::string> attribute(const std::string& tag, const std::string& name) {
    // Matching is done in the lower-case copy, so `name` must be given in lower case; the value is
    // cut from `tag` itself and keeps its case.
    std::string low = lower(tag);
    // Goes on past a match inside a longer word: in "font bgcolor='#fff' color='#000'" the first
    // "color" follows a 'g' and is skipped, the second follows a space and counts.
    for (size_t at = low.find(name); at != std::string::npos; at = low.find(name, at + 1)) {
        if (at > 0 && !std::isspace(static_cast<unsigned char>(low[at - 1]))) continue;
        size_t eq = low.find_first_not_of(' ', at + name.size());
        if (eq == std::string::npos || low[eq] != '=') continue;
        size_t open = low.find_first_not_of(' ', eq + 1);
        if (open == std::string::npos) return std::nullopt;
        char quote = low[open];
        // An unquoted value runs to the next space or the end of the tag: "font size=12
        // color=#ff0000" gives "12".
        if (quote != '\'' && quote != '"') {
            size_t end = low.find(' ', open);
            return tag.substr(open, end == std::string::npos ? std::string::npos : end - open);
        }
        size_t close = low.find(quote, open + 1);
        if (close == std::string::npos) return std::nullopt;
        return tag.substr(open + 1, close - open - 1);
    }
    return std::nullopt;
}

// Starts from the enclosing format `f`, so an attribute that is missing or has no usable number
// keeps the outer value.
Format fontFormat(const std::string& tag, Format f) {
    if (auto c = attribute(tag, "color"); c && !c->empty()) {
        const char* hex = c->c_str() + ((*c)[0] == '#' ? 1 : 0);
        char* end = nullptr;
        unsigned long v = std::strtoul(hex, &end, 16);
        // `end == hex` means that no digit was read. The mask keeps the low 24 bits, the RGB part.
        if (end != hex) f.color = uint32_t(v & 0xFFFFFF);
    }
    if (auto s = attribute(tag, "size")) {
        char* end = nullptr;
        double v = std::strtod(s->c_str(), &end);
        if (end != s->c_str() && v > 0) f.size = v;
    }
    return f;
}

void append(std::vector<TextRun>& runs, const std::string& text, const Format& f) {
    if (text.empty()) return;
    // Joining equal formats keeps the runs canonical: an unknown tag makes the parser flush, but
    // "a<b>b</b>" still ends up as one run "ab".
    if (!runs.empty() && runs.back().color == f.color && runs.back().size == f.size)
        runs.back().text += text;
    else
        runs.push_back({text, f.color, f.size});
}

std::string formatSize(double size) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", size);
    return buf;
}

}  // namespace

std::vector<TextRun> parseMarkup(const std::string& html) {
    std::vector<TextRun> runs;
    // The bottom entry is the unset format and is never popped, so stack.back() is valid even when
    // there are more </font> than <font>.
    std::vector<Format> stack{Format{}};
    bool anyText = false;
    std::string pending;
    // Must run before the stack changes, since the collected text belongs to the format that was
    // in force while it was read.
    auto flush = [&] {
        append(runs, pending, stack.back());
        anyText = anyText || !pending.empty();
        pending.clear();
    };
    for (size_t i = 0; i < html.size();) {
        char c = html[i];
        if (c == '<') {
            size_t close = html.find('>', i);
            if (close == std::string::npos) break;  // a broken tag ends the text
            std::string tag = html.substr(i + 1, close - i - 1);
            std::string low = lower(tag);
            std::string name = low.substr(0, low.find_first_of(" /\t"));
            // A closing tag starts with '/', which leaves the name empty above; here it is taken
            // with its slash, so "/font" differs from "font", while "br/" has already become "br".
            if (name.empty() && low.size() > 1 && low[0] == '/') name = low.substr(0, low.find(' '));
            flush();
            if (name == "font") {
                stack.push_back(fontFormat(tag, stack.back()));
            } else if (name == "/font") {
                if (stack.size() > 1) stack.pop_back();
            } else if (name == "br") {
                pending += '\n';
            } else if (name == "p" && anyText) {
                // The break waits in `pending` and joins the text after it: "<p>a</p><p>b</p>"
                // gives "a\nb", because anyText is still false at the first tag.
                pending += '\n';  // each paragraph after the first starts a line
            }
            i = close + 1;
        } else if (c == '&') {
            size_t semi = html.find(';', i);
            const Entity* hit = nullptr;
            if (semi != std::string::npos)
                for (const Entity& e : kEntities)
                    if (html.compare(i + 1, semi - i - 1, e.name) == 0) hit = &e;
            if (hit) {
                pending += hit->ch;
                i = semi + 1;
            } else {
                // An ampersand that starts no known entity is ordinary text; only that one
                // character is consumed, and what follows is parsed as usual.
                pending += c;
                ++i;
            }
        } else {
            pending += c;
            ++i;
        }
    }
    flush();
    return runs;
}

std::string escapeMarkup(const std::string& plain) {
    std::string out;
    out.reserve(plain.size());
    for (char c : plain) {
        // Works character by character, so the '&' of an entity just written is not escaped again.
        // Quotes may stay, as the parser gives them a meaning only inside tags.
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else out += c;
    }
    return out;
}

size_t utf8Length(const std::string& s) {
    size_t n = 0;
    // Counts the bytes that are not continuation bytes (10xxxxxx): "é" is C3 A9 and counts once.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

std::string utf8Prefix(const std::string& s, size_t chars) {
    size_t i = 0;
    for (size_t seen = 0; i < s.size(); ++i) {
        // Stops at the first byte of the character after the last wanted one, so no character is
        // split: two characters of "aéb" end before the 'b', at byte 3.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && seen++ == chars) break;
    }
    return s.substr(0, i);
}

// --- TextField ---------------------------------------------------------------

TextField::TextField(const TextSpec& format)
    : boxWidth(format.width),
      boxHeight(format.height),
      size(format.size),
      textColor(format.color),
      background(format.background),
      backgroundColor(format.backgroundColor),
      align(format.align),
      middle(format.middle),
      input(format.input),
      maxChars(format.maxChars) {
    if (format.html)
        setHtmlText(format.text);
    else
        setText(format.text);
}

std::string TextField::text() const {
    std::string out;
    for (const TextRun& r : runs_) out += r.text;
    return out;
}

void TextField::setRuns(std::vector<TextRun> runs) {
    // Setting the same content again leaves the field unchanged and reports no change.
    if (runs == runs_) return;
    runs_ = std::move(runs);
    noteChangeIn(*this);
}

void TextField::setText(const std::string& plain) {
    std::vector<TextRun> runs;
    // Empty text is stored as no runs at all, never as one empty run, so it compares equal to a
    // cleared field.
    if (!plain.empty()) runs.push_back({plain, {}, {}});
    setRuns(std::move(runs));
}

std::string TextField::htmlText() const {
    std::string out;
    for (const TextRun& r : runs_) {
        std::string body = escapeMarkup(r.text);
        // Done after escaping, or the inserted tags would be escaped too. The search resumes 4
        // characters on, past the "<br>" just written.
        for (size_t at = body.find('\n'); at != std::string::npos; at = body.find('\n', at + 4))
            body.replace(at, 1, "<br>");
        // Only what the run sets, so that the markup reads back to the same runs.
        std::string attrs;
        if (r.color) {
            char colour[16];
            // Six digits with leading zeros: 0x0000ff is written as "#0000ff".
            std::snprintf(colour, sizeof colour, "#%06x", unsigned(*r.color & 0xFFFFFF));
            attrs += " color='" + std::string(colour) + "'";
        }
        if (r.size) attrs += " size='" + formatSize(*r.size) + "'";
        out += attrs.empty() ? body : "<font" + attrs + ">" + body + "</font>";
    }
    return out;
}

void TextField::setHtmlText(const std::string& html) { setRuns(parseMarkup(html)); }

void TextField::appendText(const std::string& plain) {
    if (runs_.empty()) {
        setText(plain);
    } else if (!plain.empty()) {
        runs_.back().text += plain;  // goes on in the format of the last run
        noteChangeIn(*this);
    }
}

void TextField::typeText(const std::string& typed) {
    // Stored as plain text, so markup a player types shows literally.
    setText(maxChars > 0 ? utf8Prefix(typed, size_t(maxChars)) : typed);
}

void TextField::ownShapes(std::vector<Rect>& out) const {
    DisplayObject::ownShapes(out);
    out.push_back(Rect::of(0, 0, boxWidth, boxHeight));
}

void TextField::hashDrawn(DrawnHash& h) const {
    DisplayObject::hashDrawn(h);
    for (double d : {boxWidth, boxHeight, size}) h.add(d);
    // Packs the small fields into one number without overlap: text colour in bits 0–23, background
    // colour in 24–47, the background flag in 48, align in 49–50, middle in 51. This needs colours
    // within 24 bits and align values below 4. The runs are not added here; setRuns and appendText
    // report their changes through noteChangeIn.
    h.add(uint64_t(textColor) | uint64_t(backgroundColor) << 24 | uint64_t(background) << 48 | uint64_t(align) << 49 |
          uint64_t(middle) << 51);
}

// --- CheckBox ----------------------------------------------------------------

namespace {
// The square and the caption beside it; the renderer draws them at these sizes.
constexpr double kSquare = 14, kCaptionX = 20, kCaptionCharWidth = 14;
}  // namespace

CheckBox::CheckBox(std::string caption) : caption(std::move(caption)) {}

void CheckBox::hashDrawn(DrawnHash& h) const {
    DisplayObject::hashDrawn(h);
    // Both members are public and can be set without a call to noteChangeIn, so they go into the
    // hash themselves.
    h.add(uint64_t(selected));
    h.add(caption);
}

void CheckBox::ownShapes(std::vector<Rect>& out) const {
    DisplayObject::ownShapes(out);
    // Estimates the width from characters, not bytes: a caption of three characters gives 20 + 14
    // × 3 = 62, whatever their UTF-8 length.
    double w = caption.empty() ? kSquare : kCaptionX + kCaptionCharWidth * double(utf8Length(caption));
    out.push_back(Rect::of(0, 0, w, kSquare));
}

}  // namespace veskora::rt
