/*
 * Plays a text script against a booted game and prints what the script asks for. Lines come from a
 * stream through `playCommands`, whose reader numbers them; `Script` deals with blank lines,
 * comments and `repeat` blocks and hands the other commands to `Runner`, which looks them up in a
 * table and drives the runtime, the host or the renderer. A failure inside a command travels as
 * CommandError, gains its line number as ScriptError and ends as one message and status 2. The
 * game's exit request is shared state: the loops over lines, frames and repeats test it and stop
 * early.
 */
#include "app/runner.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string_view>
#include <vector>

#include "app/session.h"
#include "app/state_path.h"
#include "render/png.h"
#include "runtime/clip.h"
#include "runtime/text.h"

namespace veskora {
namespace {

namespace fs = std::filesystem;

// Knows nothing of line numbers; `Script::playLine` catches it and adds one. It does not derive
// from std::exception, so the handler in main would not catch it if it got past there.
struct CommandError {
    std::string message;
};

// The shortest decimal form that reads back as the same double, whatever the locale: 1.0 prints as
// 1, 0.1 as 0.1. The longest such form is 24 characters, so the buffer cannot run out.
std::string number(double v) {
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    return std::string(buf, end);
}

// As a JSON string, so a line break inside a text comes out as \n and the answer stays on one
// line. Bytes that are not valid UTF-8 are replaced; the default handler would throw.
std::string quoted(const std::string& s) {
    return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

const char* boolText(bool b) { return b ? "true" : "false"; }

std::vector<std::string> split(std::string_view s, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    // Runs one step past the last character so that the final part is added too. Empty parts are
    // kept: "a..b" gives "a", "", "b", and an empty text gives one empty part, which is how `find`
    // notices a bad path.
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == sep) {
            parts.emplace_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

std::vector<std::string> words(std::string_view s) {
    std::istringstream in{std::string(s)};
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// A comment starts at a '#' that begins the line or follows a blank.
std::string_view withoutComment(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    return line;
}

// No script comes near it; a longer line is garbage, or a file without line ends.
constexpr size_t kMaxLineBytes = size_t(1) << 20;

enum class LineRead { Line, End, TooLong };

// One line without its newline, at most kMaxLineBytes long, so that a device or a binary
// file given as the script is refused rather than read whole.
LineRead readLine(std::istream& in, std::string& line) {
    line.clear();
    // Reads from the buffer directly, so the stream's own end and fail flags are not set; callers
    // must go by the returned LineRead.
    std::streambuf* buf = in.rdbuf();
    for (int c; (c = buf->sbumpc()) != std::char_traits<char>::eof();) {
        if (c == '\n') return LineRead::Line;
        // Tested before the character is added, so a line of exactly kMaxLineBytes still passes.
        // The rest of a longer line stays unread, which is fine as long as the caller stops there,
        // as `playCommands` does.
        if (line.size() == kMaxLineBytes) return LineRead::TooLong;
        line.push_back(char(c));
    }
    // A last line without a newline still counts as a line; End means that nothing at all was
    // left.
    return line.empty() ? LineRead::End : LineRead::Line;
}

std::optional<double> parseNumber(const std::string& s) {
    double v;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole word must be used up, so "12x" is refused, and from_chars takes no leading plus,
    // so "+5" is too. It does accept "inf" and "nan", hence the finite test.
    if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// A day of game time bounds every count and time: more is a typing slip, and would seem to hang.
constexpr double kMaxFrames = 24.0 * 3600 * rt::kFramesPerSecond;
constexpr double kMaxWaitMs = 24.0 * 3600 * 1000;
// The limit of `until` when the script gives none: 100 seconds of play at 30 frames a second.
constexpr int kUntilFrames = 3000;

// A whole number of frames in 0..kMaxFrames.
int frameCount(const std::string& word) {
    auto n = parseNumber(word);
    // Exponents are allowed, so "1e3" is 1000, while "2.5" and "-1" are refused. The upper bound
    // has to be checked before the cast to int below, which is undefined for a double out of int's
    // range.
    if (!n || *n < 0 || *n != std::floor(*n)) throw CommandError{"bad count '" + word + "'"};
    if (*n > kMaxFrames) throw CommandError{"count '" + word + "' is more than a day of game time"};
    return int(*n);
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Every index of the path fits a size_t: the snapshot is never searched with one that does not.
void checkPath(const std::string& path) {
    for (const std::string& key : split(path, '.')) {
        // A key with anything but digits in it is a member name and needs no check. An empty key
        // is passed over here as well, since all_of would be true for it.
        if (key.empty() || !std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
        size_t i;
        // With digits alone, the one way to fail is a number too large for size_t.
        if (std::from_chars(key.data(), key.data() + key.size(), i).ec != std::errc())
            throw CommandError{"bad index '" + key + "' in path '" + path + "'"};
    }
}

// A JSON value nested at most this deep, so that writing it back in a message needs no deep stack.
constexpr int kMaxValueDepth = 100;

// The JSON value of `text`, discarded when it is none.
nlohmann::json parseValue(const std::string& text) {
    // Kept apart from the discarded result: `until` takes a discarded value as a hint to split off
    // a trailing count, while too deep a value must stop the command at once. Once the flag is set
    // the callback drops whatever follows, so no deep tree is built.
    bool tooDeep = false;
    auto cb = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > kMaxValueDepth) tooDeep = true;
        return !tooDeep;
    };
    nlohmann::json value = nlohmann::json::parse(text, cb, false);
    if (tooDeep) throw CommandError{"value nested deeper than " + std::to_string(kMaxValueDepth) + " levels"};
    return value;
}

std::string dumped(const nlohmann::json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

// What a command gets: its words, and the rest of the line after the command word, as typed
// (`raw`, comments included) and without its comment (`text`).
struct Args {
    // `raw` and `text` are views into the script line being played, so an Args must not be kept
    // after its command returns.
    std::vector<std::string> words;
    std::string_view raw;
    std::string_view text;
};

// Carries out single commands and keeps no state of its own between them. It holds references to
// the session, the hooks and the output, which must all outlive it.
class Runner {
public:
    Runner(Session& session, const GameHooks& hooks, std::ostream& out)
        : session_(session), rt_(session.runtime()), hooks_(hooks), out_(out) {}

    // Plays one command; throws CommandError.
    void run(const std::string& command, const Args& args);

    struct Command {
        const char* name;
        const char* usage;
        const char* does;
        size_t minArgs, maxArgs;  // words after the command; SIZE_MAX: any number
        void (Runner::*play)(const Args&);
    };
    // The size is spelled out here and again in the definition, and both must change with the
    // table. Too many rows fail to compile, but too few would leave rows with a null name, which
    // `run` would then compare with the command.
    static const std::array<Command, 14>& commands();

private:
    void frames(const Args& a);
    void wait(const Args& a);
    void until(const Args& a);
    void click(const Args& a);
    void press(const Args& a);
    void move(const Args& a);
    void release(const Args& a);
    void key(const Args& a);
    void type(const Args& a);
    void app(const Args& a);
    void print(const Args& a);
    void state(const Args& a);
    void tree(const Args& a);
    void shot(const Args& a);

    rt::DisplayObject& find(const std::string& path);
    rt::Point target(const std::vector<std::string>& args);
    std::string pathOf(const rt::DisplayObject& obj) const;
    std::string typeOf(const rt::DisplayObject& obj) const;
    void printTree(const rt::DisplayObject& obj, int depth);
    std::string stateText() const;  // the game's state as JSON text

    Session& session_;
    rt::Runtime& rt_;
    const GameHooks& hooks_;
    std::ostream& out_;
};

const std::array<Runner::Command, 14>& Runner::commands() {
    static const std::array<Command, 14> table = {{
        {"frames", "frames N", "N frame ticks (30 a second), with the timers due between them", 1, 1, &Runner::frames},
        {"wait", "wait MS", "advances virtual time by MS milliseconds, frames and timers included", 1, 1, &Runner::wait},
        {"until", "until PATH VALUE [N]",
         "frames one by one until the state's value at the dotted PATH equals the JSON VALUE, at most N (3000)", 2,
         SIZE_MAX, &Runner::until},
        {"click", "click T", "press and release at T (X Y, or a dotted path of names)", 1, 2, &Runner::click},
        {"press", "press T", "one mouse press at T", 1, 2, &Runner::press},
        {"move", "move T", "moves the mouse to T", 1, 2, &Runner::move},
        {"release", "release T", "one mouse release at T", 1, 2, &Runner::release},
        {"key", "key back|menu", "a host key", 1, 1, &Runner::key},
        {"type", "type TEXT", "types the rest of the line into the input field shown", 0, SIZE_MAX, &Runner::type},
        {"app", "app background|foreground", "the application loses / regains focus", 1, 1, &Runner::app},
        {"print", "print PATH", "one line: the object's path, frame and label, visible, alpha, tint, text", 1, 1,
         &Runner::print},
        {"state", "state", "the game state snapshot, one line of JSON", 0, 0, &Runner::state},
        {"tree", "tree [PATH]", "the display list below PATH (default: the stage), one object a line", 0, 1,
         &Runner::tree},
        {"shot", "shot FILE", "a PNG of the stage", 1, 1, &Runner::shot},
    }};
    return table;
}

void Runner::run(const std::string& command, const Args& args) {
    for (const Command& c : commands()) {
        if (command != c.name) continue;
        // The methods index `words` without looking at its size; this check against the table is
        // what makes that valid, so a row's minArgs must cover what its method reads.
        if (args.words.size() < c.minArgs || args.words.size() > c.maxArgs)
            throw CommandError{std::string("usage: ") + c.usage};
        (this->*c.play)(args);
        return;
    }
    throw CommandError{"unknown command '" + command + "'"};
}

// Either the instance name or the symbol will do, so a path can mix the two from one step to the
// next.
bool nameMatches(const rt::DisplayObject& obj, const std::string& name) {
    return obj.name == name || obj.symbol == name;
}

// Whether obj and its ancestors, innermost first, carry the path's names from the end.
bool matchesPath(const rt::DisplayObject& obj, const std::vector<std::string>& names, const rt::Container& stage) {
    // The path is a tail, not a full route: "panel.ok" matches an "ok" whose parent is "panel",
    // however deep "panel" itself lies. The steps must be direct parents, with no level skipped.
    // Reaching the stage with names left over is a mismatch, so the stage itself cannot be named.
    const rt::DisplayObject* at = &obj;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!at || at == &stage || !nameMatches(*at, *it)) return false;
        at = at->parent();
    }
    return true;
}

// Topmost first: a later child is above an earlier one, and a child's descendants above it.
rt::DisplayObject* findTopmost(const rt::Container& in, const std::vector<std::string>& names,
                               const rt::Container& stage) {
    const auto& children = in.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        rt::DisplayObject& child = **it;
        // Descendants are tried before the child itself because they are drawn above it.
        // Visibility is not looked at, so a hidden object can be found, and one lying on top wins
        // over a visible one below.
        if (auto* c = child.asContainer())
            if (auto* found = findTopmost(*c, names, stage)) return found;
        if (matchesPath(child, names, stage)) return &child;
    }
    return nullptr;
}

rt::DisplayObject& Runner::find(const std::string& path) {
    auto names = split(path, '.');
    for (auto& n : names)
        if (n.empty()) throw CommandError{"bad path '" + path + "'"};
    auto* found = findTopmost(rt_.stage(), names, rt_.stage());
    if (!found) throw CommandError{"nothing on the display list matches '" + path + "'"};
    return *found;
}

// Two words are a point, one is a path, so a lone "12" is looked up as a name. `run` has already
// made sure that there are one or two words.
rt::Point Runner::target(const std::vector<std::string>& args) {
    if (args.size() == 2) {
        auto x = parseNumber(args[0]), y = parseNumber(args[1]);
        if (!x || !y) throw CommandError{"bad point '" + args[0] + " " + args[1] + "'"};
        return {*x, *y};
    }
    rt::DisplayObject& obj = find(args[0]);
    rt::Rect b = obj.bounds();
    // An object with nothing to measure has no centre, so its own origin, carried to stage
    // coordinates, stands in. Otherwise the middle of the bounds is taken: x 100 and width 40 give
    // 120.
    if (b.empty) return obj.localToGlobal({0, 0});
    return {b.x + b.w / 2, b.y + b.h / 2};
}

std::string Runner::pathOf(const rt::DisplayObject& obj) const {
    std::string path;
    // Climbs from the object towards the stage and puts each name in front of what it has so far.
    // The stage is left out, so its own path would be empty; an ancestor with neither name nor
    // symbol shows as "?".
    for (const rt::DisplayObject* at = &obj; at && at != &rt_.stage(); at = at->parent()) {
        std::string name = !at->name.empty() ? at->name : !at->symbol.empty() ? at->symbol : "?";
        path = path.empty() ? name : name + "." + path;
    }
    return path;
}

// A dynamic_cast also succeeds for derived classes, so the order decides the answer. The general
// container test comes last, or a more specific type that is also a container would be reported as
// a plain one.
std::string Runner::typeOf(const rt::DisplayObject& obj) const {
    if (&obj == &rt_.stage()) return "stage";
    if (dynamic_cast<const rt::Clip*>(&obj)) return "clip";
    if (dynamic_cast<const rt::TextField*>(&obj)) return "text";
    if (dynamic_cast<const rt::CheckBox*>(&obj)) return "checkbox";
    if (dynamic_cast<const rt::BitmapView*>(&obj)) return "bitmap";
    if (dynamic_cast<const rt::Container*>(&obj)) return "container";
    return "object";
}

void Runner::printTree(const rt::DisplayObject& obj, int depth) {
    out_ << std::string(size_t(depth) * 2, ' ') << "name=" << (obj.name.empty() ? "-" : obj.name)
         << " symbol=" << (obj.symbol.empty() ? "-" : obj.symbol) << " type=" << typeOf(obj);
    if (auto* clip = dynamic_cast<const rt::Clip*>(&obj)) out_ << " frame=" << clip->currentFrame();
    out_ << " visible=" << boolText(obj.visible) << " x=" << number(obj.x) << " y=" << number(obj.y) << '\n';
    // Children are listed from bottom to top in drawing order, the reverse of the order in which
    // `find` searches them.
    if (auto* c = dynamic_cast<const rt::Container*>(&obj))
        for (const auto& child : c->children()) printTree(*child, depth + 1);
}

void Runner::frames(const Args& a) {
    const int n = frameCount(a.words[0]);
    // One frame per call, so that an exit asked for in one frame keeps the rest from running.
    for (int i = 0; i < n && !rt_.host().exitRequested; ++i) rt_.runFrames(1);
}

void Runner::wait(const Args& a) {
    auto ms = parseNumber(a.words[0]);
    if (!ms || *ms < 0) throw CommandError{"bad time '" + a.words[0] + "'"};
    if (*ms > kMaxWaitMs) throw CommandError{"time '" + a.words[0] + "' is more than a day of game time"};
    // A frame at a time, so that an exit asked for midway ends the run there.
    for (int64_t left = std::llround(*ms * rt::kTicksPerMs); left > 0 && !rt_.host().exitRequested;) {
        int64_t step = std::min(left, rt::kFramePeriod);
        rt_.advanceMs(double(step) / rt::kTicksPerMs);
        left -= step;
    }
}

void Runner::until(const Args& a) {
    const std::string& path = a.words[0];
    checkPath(path);
    // VALUE is the rest of the line after PATH (a text may hold blanks), less a trailing count.
    std::string_view text = trimmed(a.text.substr(a.text.find(path) + path.size()));
    int limit = kUntilFrames;
    // The whole rest is tried as the value first, and its last word is taken as a count only if
    // that fails. In `until a.b 5 200` the text "5 200" is not JSON, so 5 is the value and 200 the
    // limit; `until a.b "x 200"` parses at once and keeps the default limit.
    nlohmann::json wanted = parseValue(std::string(text));
    if (wanted.is_discarded()) {
        const size_t blank = text.find_last_of(" \t");
        if (blank == std::string_view::npos) throw CommandError{"bad value '" + std::string(text) + "'"};
        limit = frameCount(std::string(text.substr(blank + 1)));
        wanted = parseValue(std::string(trimmed(text.substr(0, blank))));
        if (wanted.is_discarded()) throw CommandError{"bad value '" + std::string(trimmed(text.substr(0, blank))) + "'"};
    }
    // The first key of the path lets the hook build just that part of the state, which matters
    // because a snapshot is taken on each frame of the loop.
    const std::string top = path.substr(0, path.find('.'));
    for (int frame = 0;; ++frame) {
        // Held in a named string because `found` is a view and is still read when the failure
        // message is built.
        const std::string state = hooks_.snapshotFor ? hooks_.snapshotFor(top) : stateText();
        const std::optional<std::string_view> found = textAtPath(state, path);
        // Compared as JSON values rather than as text, so 1 equals 1.0 and the order of an
        // object's members does not count.
        if (found && nlohmann::json::parse(*found) == wanted) return;
        // An exit ends the wait without an error, as it ends the script.
        if (rt_.host().exitRequested) return;
        // The state is looked at before a frame is run, so a limit of 0 tests it once and runs
        // nothing, and a limit of N tests it N + 1 times.
        if (frame == limit)
            throw CommandError{"until " + path + ": wanted " + dumped(wanted) + ", found " +
                               (found ? dumped(nlohmann::json::parse(*found)) : std::string("nothing")) + " after " +
                               std::to_string(limit) + " frames"};
        rt_.runFrames(1);
    }
}

void Runner::click(const Args& a) {
    // The target is worked out once, before the press: if the press moves or removes the object,
    // the release still lands on the same point.
    rt::Point p = target(a.words);
    rt_.mouseDown(p.x, p.y);
    rt_.mouseUp(p.x, p.y);
}

void Runner::press(const Args& a) {
    rt::Point p = target(a.words);
    rt_.mouseDown(p.x, p.y);
}

void Runner::move(const Args& a) {
    rt::Point p = target(a.words);
    rt_.mouseMove(p.x, p.y);
}

void Runner::release(const Args& a) {
    rt::Point p = target(a.words);
    rt_.mouseUp(p.x, p.y);
}

void Runner::key(const Args& a) {
    if (a.words[0] == "back") rt_.host().keyDown(rt::HostKey::Back);
    else if (a.words[0] == "menu") rt_.host().keyDown(rt::HostKey::Menu);
    else throw CommandError{"usage: key back|menu"};
}

void Runner::type(const Args& a) {
    if (!rt_.shownInput()) throw CommandError{"no input field is shown"};
    // `raw` rather than `text`, because a '#' and trailing blanks may belong to what is typed:
    // `type a #1` enters "a #1".
    rt_.typeText(std::string(a.raw));
}

void Runner::app(const Args& a) {
    if (a.words[0] == "background") rt_.host().deactivate();
    else if (a.words[0] == "foreground") rt_.host().activate();
    else throw CommandError{"usage: app background|foreground"};
}

void Runner::print(const Args& a) {
    rt::DisplayObject& obj = find(a.words[0]);
    out_ << pathOf(obj);
    if (auto* clip = dynamic_cast<rt::Clip*>(&obj))
        out_ << " frame=" << clip->currentFrame() << " label=" << quoted(clip->currentLabel());
    out_ << " visible=" << boolText(obj.visible) << " alpha=" << number(obj.alpha);
    // A solid tint is how some clips show their state (a seat taken or free).
    if (obj.tint && obj.tint->amount > 0) {
        // Room for '#', six digits and the closing zero; the mask below keeps the number within
        // six digits. A tint of 0xFF0080 at half strength prints as #ff0080*0.5.
        char rgb[8];
        std::snprintf(rgb, sizeof rgb, "#%06x", unsigned(obj.tint->rgb & 0xFFFFFF));
        out_ << " tint=" << rgb;
        if (obj.tint->amount != 1) out_ << '*' << number(obj.tint->amount);
    }
    if (auto* text = dynamic_cast<rt::TextField*>(&obj)) {
        // A digit drawn larger or in another colour is part of what the player reads.
        const auto& runs = text->runs();
        if (std::any_of(runs.begin(), runs.end(), [](const rt::TextRun& r) { return r.size || r.color; }))
            out_ << " markup=" << quoted(text->htmlText());
        out_ << " text=" << quoted(text->text());
    }
    out_ << '\n';
}

// The text hook goes first, which spares building a JSON tree and writing it out again; `snapshot`
// must be set when `snapshotText` is not.
std::string Runner::stateText() const { return hooks_.snapshotText ? hooks_.snapshotText() : dumped(hooks_.snapshot()); }

void Runner::state(const Args&) { out_ << stateText() << '\n'; }

void Runner::tree(const Args& a) { printTree(a.words.empty() ? rt_.stage() : find(a.words[0]), 0); }

// Draws the stage as it stands into a new bitmap without advancing time. FILE is a single word, so
// its path cannot hold blanks.
void Runner::shot(const Args& a) {
    rt::Bitmap frame(rt::kStageWidth, rt::kStageHeight);
    session_.renderer().renderStage(rt_, frame);
    if (!render::writePng(frame, a.words[0])) throw CommandError{"cannot write '" + a.words[0] + "'"};
}

// A data directory of its own for a run that names none, so that a test run never touches
// the player's saves; removed with everything in it when the run ends.
class ScratchDataDir {
public:
    explicit ScratchDataDir(LaunchOptions& opts) {
        // A directory named by the user leaves `path_` empty, and the destructor then removes
        // nothing.
        if (opts.dataDir) return;
        std::random_device seed;
        for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
            fs::path p = fs::temp_directory_path() / ("veskora-run-" + std::to_string(seed()));
            std::error_code ec;
            // create_directory returns true just when it made the directory. One that already
            // exists is passed over for another number, so the removal at the end cannot hit
            // somebody else's files.
            if (fs::create_directory(p, ec)) path_ = p;
        }
        if (path_.empty()) throw std::runtime_error("cannot make a temporary data directory");
        opts.dataDir = path_.string();
        opts.dataDirDisposable = true;
    }
    ~ScratchDataDir() {
        // The overload with an error code is needed because an exception leaving a destructor
        // would end the program.
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    ScratchDataDir(const ScratchDataDir&) = delete;
    ScratchDataDir& operator=(const ScratchDataDir&) = delete;

private:
    fs::path path_;
};

}  // namespace

std::string commandHelp() {
    std::string help = "commands (headless, one a line; # starts a comment):\n";
    for (const auto& c : Runner::commands()) {
        std::string usage = c.usage;
        // Pads the usage to 26 columns, so "state" gets 21 blanks; a usage of 26 characters or
        // more still gets one.
        help += "  " + usage + std::string(usage.size() < 26 ? 26 - usage.size() : 1, ' ') + c.does + "\n";
    }
    // Added by hand because `repeat` is handled by `Script` and has no row in the command table.
    return help + "  repeat N ... end          plays the lines up to the matching end N times\n";
}

int runHeadless(const LaunchOptions& given, const GameHooks& hooks, std::istream& commands, std::ostream& out,
                std::ostream& err) {
    // A copy, since the scratch directory is written into the options before the session reads
    // them.
    LaunchOptions opts = given;
    ScratchDataDir scratch(opts);  // outlives the session, which writes the stores as it ends
    Session session(opts, hooks, std::make_shared<rt::RecordingAudio>(), *parseCivilDate(kHeadlessDefaultDate), out,
                    err);
    return playCommands(session, hooks, commands, out, err);
}

namespace {

// A line of the script as read, with its number there.
struct ScriptLine {
    // Kept with the text so that an error inside a repeated block names the line in the script,
    // not the position in the block.
    int no = 0;
    std::string text;
};
using NextLine = std::function<std::optional<ScriptLine>()>;

struct ScriptError {
    int line;
    std::string message;
};

// Plays the script's lines: commands one by one, a `repeat N` block N times.
class Script {
public:
    Script(Runner& runner, rt::Host& host, std::ostream& out) : runner_(runner), host_(host), out_(out) {}

    // Plays what `next` gives until it ends or the game exits; throws ScriptError.
    void play(const NextLine& next) {
        // The exit request is tested before the next line is fetched, so no input is waited for
        // once the game has ended.
        while (!host_.exitRequested) {
            auto line = next();
            if (!line) return;
            playLine(*line, next);
        }
    }

private:
    void playLine(const ScriptLine& line, const NextLine& next) {
        const std::string_view uncommented = withoutComment(line.text);
        auto command = words(uncommented);
        if (command.empty()) return;
        const std::string name = command.front();
        command.erase(command.begin());
        if (name == "repeat") return repeat(line, command, next);
        if (name == "end") throw ScriptError{line.no, "end without repeat"};
        // The name is the first word, so the find stops at it. For "  type  hi # x" `at` is 6:
        // `raw` skips one separator and is " hi # x", with the second blank kept, while `text` is
        // "hi".
        const size_t at = line.text.find(name) + name.size();
        Args args{std::move(command), std::string_view(line.text).substr(at < line.text.size() ? at + 1 : line.text.size()),
                  trimmed(uncommented.substr(std::min(at, uncommented.size())))};
        try {
            runner_.run(name, args);
        } catch (const CommandError& e) {
            throw ScriptError{line.no, e.message};
        }
        // A program driving the runner through a pipe reads each answer before it writes on.
        out_.flush();
    }

    // The lines up to the `end` of this `repeat` (nested blocks included), played `N` times.
    void repeat(const ScriptLine& line, const std::vector<std::string>& args, const NextLine& next) {
        if (args.size() != 1) throw ScriptError{line.no, "usage: repeat N"};
        const auto n = parseNumber(args[0]);
        if (!n || *n < 0 || *n != std::floor(*n) || *n > kMaxFrames)
            throw ScriptError{line.no, "bad count '" + args[0] + "'"};
        const int times = int(*n);
        // The stream cannot be rewound, so the block is stored whole before its first pass. With N
        // 0 its lines are thus still consumed and skipped.
        std::vector<ScriptLine> block;
        for (int depth = 0;;) {
            auto inner = next();
            if (!inner) throw ScriptError{line.no, "repeat without end"};
            const auto w = words(withoutComment(inner->text));
            const std::string first = w.empty() ? "" : w.front();
            // `depth` counts the inner blocks still open. For repeat, click, end, end inside an
            // outer block it goes to 1, the first `end` brings it back to 0 and is stored, and the
            // second finds 0 and closes the outer block.
            if (first == "end" && w.size() == 1 && depth-- == 0) break;
            if (first == "repeat") ++depth;
            block.push_back(std::move(*inner));
        }
        for (int n = 0; n < times && !host_.exitRequested; ++n) {
            size_t i = 0;
            // Hands out copies, since a nested `repeat` moves the lines it is given and the next
            // pass needs the block intact. `i` starts again at 0 on each pass.
            play([&]() -> std::optional<ScriptLine> { return i < block.size() ? std::optional(block[i++]) : std::nullopt; });
        }
    }

    Runner& runner_;
    rt::Host& host_;
    std::ostream& out_;
};

}  // namespace

int playCommands(Session& session, const GameHooks& hooks, std::istream& commands, std::ostream& out,
                 std::ostream& err) {
    Runner runner(session, hooks, out);
    Script script(runner, session.runtime().host(), out);
    int lineNo = 0;
    const NextLine read = [&]() -> std::optional<ScriptLine> {
        std::string line;
        const LineRead got = readLine(commands, line);
        if (got == LineRead::End) return std::nullopt;
        ++lineNo;
        if (got == LineRead::TooLong)
            throw ScriptError{lineNo, "longer than " + std::to_string(kMaxLineBytes >> 20) + " MiB"};
        // A script with CRLF line ends would otherwise pass the carriage return on to `type`,
        // which takes its text as it stands.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return ScriptLine{lineNo, std::move(line)};
    };
    try {
        script.play(read);
    } catch (const ScriptError& e) {
        // Flushed before the error is written, so that the answers to earlier commands come out
        // ahead of the message.
        out.flush();
        err << "line " << e.line << ": " << e.message << std::endl;
        return 2;
    }
    out.flush();
    return 0;
}

}  // namespace veskora
