/*
 * Finds a Chinese-capable font, breaks styled text into positioned pieces and renders strings to
 * coverage masks through SDL_ttf. A layout request is looked up by its content; on a miss, build
 * splits each run into wrap units and feeds them to a LineBreaker, which asks the Typesetter for
 * widths and line metrics. Masks are made separately, when a caller draws the pieces. All of this
 * shares a small pool of resizable font faces, so a face is only at a given size until the next
 * request for another.
 */
#include "render/typeset.h"

#include <SDL2/SDL_ttf.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>

namespace veskora::render {

namespace {

const char* const kNoFont =
    "no CJK font found; install the Debian package fonts-wqy-microhei (or fonts-noto-cjk)";

// Tried in order; the first face that has Chinese characters wins.
const char* const kFontPatterns[] = {
    "WenQuanYi Micro Hei",    // fonts-wqy-microhei
    "Noto Sans CJK SC",       // fonts-noto-cjk
    "sans-serif:lang=zh-cn",  // whatever else the system maps Chinese to
};

// The caches are emptied whole when they reach their limit, with no eviction of single entries.
// References handed out by mask() and layout() survive later insertions but not such a clearing,
// so they should not be kept across further calls to the same method.
constexpr size_t kMaxMaskBytes = 64u << 20;
constexpr size_t kMaxLayouts = 4096;
constexpr size_t kMaxWidths = 16384;
// Zoomed text is laid out at its own size and drawn at another, so two faces; a third did not
// repay its opening.
constexpr size_t kFaces = 2;

std::optional<FontFile> matchCjk(FcConfig* config, const char* name) {
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(name));
    if (!pat) return std::nullopt;
    FcConfigSubstitute(config, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    // Fontconfig returns its closest face even when the named family is not installed, so the name
    // proves nothing; the test for U+4E2D below decides whether the face is usable.
    FcPattern* match = FcFontMatch(config, pat, &result);
    FcPatternDestroy(pat);
    if (!match) return std::nullopt;
    std::optional<FontFile> found;
    FcChar8* file = nullptr;
    FcCharSet* chars = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch && FcCharSetHasChar(chars, 0x4E2D)) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        // `file` points into `match`, so the path must be copied into the FontFile before the
        // pattern is destroyed.
        found = FontFile{reinterpret_cast<const char*>(file), index};
    }
    FcPatternDestroy(match);
    return found;
}

// The smallest piece the line breaker places: a word, one ideograph, bare leading spaces, or a
// line break with no text.
struct Unit {
    std::string word;
    int spaces = 0;
    bool ideograph = false;  // a line may break on either side of it
    bool newline = false;
};

// A plain threshold, so kana, Hangul syllables, full-width punctuation and most emoji also break
// like ideographs.
bool isIdeographic(uint32_t cp) { return cp >= 0x2E80; }

// Splits text into wrap units: a word with its trailing spaces, one ideograph, or a line break.
std::vector<Unit> units(const std::string& text) {
    std::vector<Unit> out;
    Unit cur;
    // Emits the pending unit unless it is empty, so two line breaks in a row do not produce a
    // blank unit between them.
    auto flush = [&] {
        if (!cur.word.empty() || cur.spaces) out.push_back(cur);
        cur = {};
    };
    for (size_t i = 0; i < text.size();) {
        unsigned char c = text[i];
        // The lead byte gives the sequence length, cut to what is left of the string. For E4 B8 AD
        // the length is 3 and the code point builds up as 0x4, 0x138, 0x4E2D.
        size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        len = std::min(len, text.size() - i);
        uint32_t cp = c < 0x80 ? c : c < 0xE0 ? c & 0x1F : c < 0xF0 ? c & 0x0F : c & 0x07;
        for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
        std::string ch = text.substr(i, len);
        i += len;
        if (cp == '\r') continue;
        if (cp == '\n') {
            flush();
            Unit brk;
            brk.newline = true;
            out.push_back(brk);
        } else if (cp == ' ' || cp == '\t') {
            // Spaces join the unit before them, and a tab counts as one space.
            ++cur.spaces;
        } else if (isIdeographic(cp)) {
            flush();
            cur.word = ch;
            cur.ideograph = true;
        } else {
            // A letter after spaces or after an ideograph starts a new unit: "ab", two spaces, an
            // ideograph and "c" give three units, the first with spaces = 2.
            if (cur.spaces || cur.ideograph) flush();
            cur.word += ch;
        }
    }
    flush();
    return out;
}

// Splits UTF-8 by gathering continuation bytes (10xxxxxx) behind each lead byte, so no character
// is cut in half.
std::vector<std::string> characters(const std::string& word) {
    std::vector<std::string> out;
    for (size_t i = 0; i < word.size();) {
        size_t len = 1;
        while (i + len < word.size() && (static_cast<unsigned char>(word[i + len]) & 0xC0) == 0x80) ++len;
        out.push_back(word.substr(i, len));
        i += len;
    }
    return out;
}

// Cache key of a string at a pixel size.
std::string sizedKey(const std::string& text, int px) { return std::to_string(px) + '\x1f' + text; }

template <class T>
void appendRaw(std::string& key, const T& v) {
    key.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// Built from the contents of the runs, not the pointer to them, so callers may pass a temporary
// vector. Each text is preceded by its length, which keeps run boundaries distinct: "ab" + "c" and
// "a" + "bc" get different keys.
std::string layoutKey(const TextBlock& b) {
    std::string key;
    appendRaw(key, b.rgb), appendRaw(key, b.size), appendRaw(key, b.width), appendRaw(key, b.wrap);
    appendRaw(key, b.align);
    for (const auto& run : *b.runs) {
        appendRaw(key, run.color.value_or(~0u)), appendRaw(key, run.size.value_or(-1.0));
        appendRaw(key, run.text.size());
        key += run.text;
    }
    return key;
}

// Builds lines left to right, then aligns each when it is complete.
class LineBreaker {
public:
    LineBreaker(Typesetter& ts, const TextBlock& b) : ts_(ts), b_(b) {}

    // Appends at the pen without any wrap check, joining the last piece when the format matches.
    // It leaves trimmed_ alone, so spaces added this way move the pen but do not count as line
    // width for alignment.
    void add(const std::string& text, int px, uint32_t rgb) {
        if (text.empty()) return;
        int w = ts_.width(text, px);
        Piece* last = line_.empty() ? nullptr : &line_.back();
        if (last && last->px == px && last->rgb == rgb)
            last->text += text;
        else
            line_.push_back(Piece{text, px, rgb, x_, 0});
        x_ += w;
    }
    void word(const std::string& w, int px, uint32_t rgb) {
        if (w.empty()) return;
        int ww = ts_.width(w, px);
        // A word wider than the whole block is placed character by character, starting on the
        // current line. The size test ends the recursion: a single character that is still too
        // wide is placed anyway.
        if (b_.wrap && ww > b_.width && characters(w).size() > 1) {
            for (const auto& ch : characters(w)) word(ch, px, rgb);
            return;
        }
        // With a width of 50 and the pen at 30, a word of 25 would reach 55 and moves to the next
        // line. An empty line never breaks here, which would only add blank lines.
        if (b_.wrap && !line_.empty() && x_ + ww > b_.width) breakLine(px);
        add(w, px, rgb);
        trimmed_ = x_;
        linePx_ = std::max(linePx_, px);
    }
    void breakLine(int px) {
        // A line without words has no size of its own and takes the height of `px`, so blank lines
        // keep their space.
        int lpx = linePx_ ? linePx_ : px;
        int ascent = ts_.ascent(lpx), skip = ts_.lineSkip(lpx);
        // The largest ascent and skip on the line win, so pieces of mixed sizes share one
        // baseline.
        for (const auto& p : line_) ascent = std::max(ascent, ts_.ascent(p.px)), skip = std::max(skip, ts_.lineSkip(p.px));
        // In a block 100 wide, a line of 60 shifts by 20 when centred and by 40 when aligned
        // right; trailing spaces are left out of the 60.
        double shift = b_.align == rt::Align::Center ? (b_.width - trimmed_) / 2
                       : b_.align == rt::Align::Right ? b_.width - trimmed_
                                                      : 0;
        for (auto& p : line_) {
            p.x += shift;
            p.baseline = top_ + ascent;
            out_.pieces.push_back(std::move(p));
        }
        out_.width = std::max(out_.width, trimmed_);
        top_ += skip;
        line_.clear();
        x_ = trimmed_ = 0;
        linePx_ = 0;
    }
    Layout finish(int px) {
        // The last line has no break of its own to close it. Empty text therefore still gets the
        // height of one line.
        breakLine(px);
        out_.height = top_;
        return std::move(out_);
    }

private:
    Typesetter& ts_;
    const TextBlock& b_;
    std::vector<Piece> line_;
    double x_ = 0, trimmed_ = 0, top_ = 0;
    int linePx_ = 0;
    Layout out_;
};

}  // namespace

// Rounds to whole pixels, at least 1 so that callers can divide by the result: 13.5 gives 14 and
// 0.2 gives 1.
int pixelSize(double size) { return std::clamp(int(std::lround(size)), 1, 1000); }

FontFile findCjkFont() {
    // An empty variable counts as unset, but a path that cannot be read is an error rather than a
    // reason to fall back to the search.
    if (const char* env = std::getenv("VESKORA_FONT"); env && *env) {
        if (!std::ifstream(env)) throw std::runtime_error(std::string("VESKORA_FONT=") + env + " cannot be read");
        return {env, 0};
    }
    // A private configuration, released after the search, leaves no fontconfig state behind.
    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    if (config)
        for (const char* name : kFontPatterns)
            if (auto f = matchCjk(config.get(), name)) return *f;
    throw std::runtime_error(kNoFont);
}

namespace {

// The whole file mapped read-only, or null.
void* mapFile(const std::string& path, size_t& size) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    void* at = nullptr;
    // An empty file cannot be mapped. `size` is written only on success, and the mapping outlives
    // the descriptor closed below.
    if (::fstat(fd, &st) == 0 && st.st_size > 0) {
        at = ::mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (at == MAP_FAILED) at = nullptr;
        else size = size_t(st.st_size);
    }
    ::close(fd);
    return at;
}

}  // namespace

Typesetter::Typesetter(const FontFile& font) : file_(font) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
    // Must come before open(), which reads from the mapping when there is one and from the path
    // otherwise.
    mapped_ = mapFile(file_.path, mappedSize_);
    TTF_Font* first = open(14);
    if (!first) {
        // The destructor does not run when a constructor throws, so the mapping and SDL_ttf are
        // released by hand, after the error text has been copied.
        std::string why = TTF_GetError();
        if (mapped_) ::munmap(mapped_, mappedSize_);
        TTF_Quit();
        throw std::runtime_error("cannot open font " + file_.path + ": " + why);
    }
    faces_.push_back({first, 14, 0});
}

Typesetter::~Typesetter() {
    // Faces read glyphs from the mapping, so they are closed before it is unmapped, and SDL_ttf
    // shuts down last.
    for (const Face& f : faces_) TTF_CloseFont(f.font);
    if (mapped_) ::munmap(mapped_, mappedSize_);
    TTF_Quit();
}

TTF_Font* Typesetter::open(int px) {
    if (!mapped_) return TTF_OpenFontIndex(file_.path.c_str(), px, file_.index);
    // SDL does not copy these bytes, so the mapping must outlive the face. The argument 1 below
    // makes SDL_ttf close the stream itself.
    SDL_RWops* bytes = SDL_RWFromConstMem(mapped_, int(mappedSize_));
    return bytes ? TTF_OpenFontIndexRW(bytes, 1, px, file_.index) : nullptr;
}

TTF_Font* Typesetter::font(int px) {
    ++uses_;
    for (Face& f : faces_)
        if (f.px == px) return f.lastUse = uses_, f.font;
    if (faces_.size() < kFaces) {
        TTF_Font* f = open(px);
        if (!f) throw std::runtime_error("cannot open font " + file_.path + ": " + TTF_GetError());
        faces_.push_back({f, px, uses_});
        return f;
    }
    // With both slots taken, the face used longest ago is resized: with faces at 14 and 28 and 14
    // used last, a request for 20 turns the 28 into 20. A TTF_Font* from an earlier call may thus
    // change size, so use it at once.
    Face& f = *std::min_element(faces_.begin(), faces_.end(),
                                [](const Face& a, const Face& b) { return a.lastUse < b.lastUse; });
    if (TTF_SetFontSize(f.font, px) != 0)
        throw std::runtime_error("cannot size font " + file_.path + ": " + TTF_GetError());
    f.px = px, f.lastUse = uses_;
    return f.font;
}

const Typesetter::Metrics& Typesetter::metrics(int px) {
    auto it = metrics_.find(px);
    if (it == metrics_.end()) {
        TTF_Font* f = font(px);
        it = metrics_.emplace(px, Metrics{TTF_FontAscent(f), TTF_FontLineSkip(f)}).first;
    }
    return it->second;
}

int Typesetter::ascent(int px) { return metrics(px).ascent; }
int Typesetter::lineSkip(int px) { return metrics(px).lineSkip; }

int Typesetter::width(const std::string& text, int px) {
    if (text.empty()) return 0;
    std::string key = sizedKey(text, px);
    if (auto it = widths_.find(key); it != widths_.end()) return it->second;
    if (widths_.size() >= kMaxWidths) widths_.clear();
    int w = 0, h = 0;
    // A string that cannot be measured counts as 0 wide, and that result is cached too.
    if (TTF_SizeUTF8(font(px), text.c_str(), &w, &h) != 0) w = 0;
    return widths_[std::move(key)] = w;
}

const Mask& Typesetter::mask(const std::string& text, int px) {
    std::string key = sizedKey(text, px);
    if (auto it = masks_.find(key); it != masks_.end()) return it->second;
    // Checked before the new mask is added, so the total can pass the limit by one entry.
    if (maskBytes_ > kMaxMaskBytes) masks_.clear(), maskBytes_ = 0;
    Mask m;
    // Empty text or a failed render leaves a 0 by 0 mask, which is cached like any other.
    if (SDL_Surface* s = text.empty() ? nullptr : TTF_RenderUTF8_Blended(font(px), text.c_str(), {255, 255, 255, 255})) {
        // Blended output is ARGB8888 in one colour: only the alpha matters.
        SDL_LockSurface(s);
        m.width = s->w, m.height = s->h;
        m.alpha.resize(size_t(m.width) * m.height);
        m.inkStart.assign(size_t(m.height), 0);
        m.inkEnd.assign(size_t(m.height), 0);
        for (int y = 0; y < s->h; ++y) {
            // Rows are stepped by pitch, in bytes, because a surface row may be padded beyond its
            // width.
            auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch);
            for (int x = 0; x < s->w; ++x) {
                uint8_t a = uint8_t(row[x] >> 24);
                m.alpha[size_t(y) * m.width + x] = a;
                if (!a) continue;
                // Equal bounds mean no ink yet in this row. Coverage in columns 3 to 5 ends as [3,
                // 6), and a blank row stays [0, 0).
                if (m.inkStart[y] == m.inkEnd[y]) m.inkStart[y] = x;
                m.inkEnd[y] = x + 1;
            }
        }
        SDL_UnlockSurface(s);
        SDL_FreeSurface(s);
    }
    // Counting the key gives even an empty mask some weight towards the limit.
    maskBytes_ += m.alpha.size() + key.size();
    return masks_.emplace(std::move(key), std::move(m)).first->second;
}

const Layout& Typesetter::layout(const TextBlock& block) {
    std::string key = layoutKey(block);
    if (auto it = layouts_.find(key); it != layouts_.end()) return it->second;
    if (layouts_.size() >= kMaxLayouts) layouts_.clear();
    return layouts_.emplace(std::move(key), build(block)).first->second;
}

Layout Typesetter::build(const TextBlock& b) {
    LineBreaker lines(*this, b);
    // Holds references to this object and `b`, both of which outlast the call.
    int lastPx = pixelSize(b.size);
    for (const auto& run : *b.runs) {
        int px = pixelSize(run.size.value_or(b.size));
        uint32_t rgb = run.color.value_or(b.rgb) & 0xFFFFFF;
        lastPx = px;
        for (const auto& u : units(run.text)) {
            if (u.newline) {
                lines.breakLine(px);
                continue;
            }
            lines.word(u.word, px, rgb);
            // Added after the word and outside the wrap check, so spaces at a wrap stay at the end
            // of the old line instead of indenting the next.
            lines.add(std::string(size_t(u.spaces), ' '), px, rgb);
        }
    }
    // The last run's size sets the height of a final blank line: "hi" followed by a line break is
    // two lines high.
    return lines.finish(lastPx);
}

}  // namespace veskora::render
