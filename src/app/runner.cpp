#include "app/runner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <string_view>
#include <vector>

#include "app/session.h"
#include "render/png.h"
#include "runtime/clip.h"
#include "runtime/text.h"

namespace veskora {
namespace {

struct CommandError {
    std::string message;
};

std::string number(double v) {
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    return std::string(buf, end);
}

std::string quoted(const std::string& s) {
    return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

const char* boolText(bool b) { return b ? "true" : "false"; }

std::vector<std::string> split(std::string_view s, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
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

void expectArgs(const std::vector<std::string>& args, size_t min, size_t max, const std::string& usage) {
    if (args.size() < min || args.size() > max) throw CommandError{"usage: " + usage};
}

std::optional<double> parseNumber(const std::string& s) {
    double v;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

class Runner {
public:
    Runner(Session& session, const GameHooks& hooks, std::ostream& out)
        : session_(session), rt_(session.runtime()), hooks_(hooks), out_(out) {}

    // Plays one command line (comment already stripped); throws CommandError.
    void run(const std::string& command, const std::vector<std::string>& args, std::string_view rest);

private:
    rt::DisplayObject& find(const std::string& path);
    rt::Point target(const std::vector<std::string>& args);
    std::string pathOf(const rt::DisplayObject& obj) const;
    std::string typeOf(const rt::DisplayObject& obj) const;
    void printTree(const rt::DisplayObject& obj, int depth);

    Session& session_;
    rt::Runtime& rt_;
    const GameHooks& hooks_;
    std::ostream& out_;
};

bool nameMatches(const rt::DisplayObject& obj, const std::string& name) {
    return obj.name == name || obj.symbol == name;
}

// Whether obj and its ancestors, innermost first, carry the path's names from the end.
bool matchesPath(const rt::DisplayObject& obj, const std::vector<std::string>& names, const rt::Container& stage) {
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

rt::Point Runner::target(const std::vector<std::string>& args) {
    if (args.size() == 2) {
        auto x = parseNumber(args[0]), y = parseNumber(args[1]);
        if (!x || !y) throw CommandError{"bad point '" + args[0] + " " + args[1] + "'"};
        return {*x, *y};
    }
    rt::DisplayObject& obj = find(args[0]);
    rt::Rect b = obj.bounds();
    if (b.empty) return obj.localToGlobal({0, 0});
    return {b.x + b.w / 2, b.y + b.h / 2};
}

std::string Runner::pathOf(const rt::DisplayObject& obj) const {
    std::string path;
    for (const rt::DisplayObject* at = &obj; at && at != &rt_.stage(); at = at->parent()) {
        std::string name = !at->name.empty() ? at->name : !at->symbol.empty() ? at->symbol : "?";
        path = path.empty() ? name : name + "." + path;
    }
    return path;
}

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
    if (auto* c = dynamic_cast<const rt::Container*>(&obj))
        for (const auto& child : c->children()) printTree(*child, depth + 1);
}

void Runner::run(const std::string& command, const std::vector<std::string>& args, std::string_view rest) {
    if (command == "frames" || command == "wait") {
        expectArgs(args, 1, 1, command == "frames" ? "frames N" : "wait MS");
        auto n = parseNumber(args[0]);
        if (!n || *n < 0) throw CommandError{"bad count '" + args[0] + "'"};
        if (command == "wait") {
            // A frame at a time, so that an exit asked for midway ends the run there.
            for (int64_t left = std::llround(*n * rt::kTicksPerMs); left > 0 && !rt_.host().exitRequested;) {
                int64_t step = std::min(left, rt::kFramePeriod);
                rt_.advanceMs(double(step) / rt::kTicksPerMs);
                left -= step;
            }
            return;
        }
        if (*n != std::floor(*n)) throw CommandError{"bad count '" + args[0] + "'"};
        for (double i = 0; i < *n && !rt_.host().exitRequested; ++i) rt_.runFrames(1);
    } else if (command == "click" || command == "press" || command == "move" || command == "release") {
        expectArgs(args, 1, 2, command + " X Y | " + command + " PATH");
        rt::Point p = target(args);
        if (command == "click") {
            rt_.mouseDown(p.x, p.y);
            rt_.mouseUp(p.x, p.y);
        } else if (command == "press") {
            rt_.mouseDown(p.x, p.y);
        } else if (command == "move") {
            rt_.mouseMove(p.x, p.y);
        } else {
            rt_.mouseUp(p.x, p.y);
        }
    } else if (command == "key") {
        expectArgs(args, 1, 1, "key back|menu");
        if (args[0] == "back") rt_.host().keyDown(rt::HostKey::Back);
        else if (args[0] == "menu") rt_.host().keyDown(rt::HostKey::Menu);
        else throw CommandError{"usage: key back|menu"};
    } else if (command == "type") {
        if (!rt_.shownInput()) throw CommandError{"no input field is shown"};
        rt_.typeText(std::string(rest));
    } else if (command == "app") {
        expectArgs(args, 1, 1, "app background|foreground");
        if (args[0] == "background") rt_.host().deactivate();
        else if (args[0] == "foreground") rt_.host().activate();
        else throw CommandError{"usage: app background|foreground"};
    } else if (command == "print") {
        expectArgs(args, 1, 1, "print PATH");
        rt::DisplayObject& obj = find(args[0]);
        out_ << pathOf(obj);
        if (auto* clip = dynamic_cast<rt::Clip*>(&obj))
            out_ << " frame=" << clip->currentFrame() << " label=" << quoted(clip->currentLabel());
        out_ << " visible=" << boolText(obj.visible) << " alpha=" << number(obj.alpha);
        if (auto* text = dynamic_cast<rt::TextField*>(&obj)) out_ << " text=" << quoted(text->text());
        out_ << '\n';
    } else if (command == "state") {
        expectArgs(args, 0, 0, "state");
        out_ << hooks_.snapshot().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    } else if (command == "tree") {
        expectArgs(args, 0, 1, "tree [PATH]");
        printTree(args.empty() ? rt_.stage() : find(args[0]), 0);
    } else if (command == "shot") {
        expectArgs(args, 1, 1, "shot FILE");
        rt::Bitmap frame(rt::kStageWidth, rt::kStageHeight);
        session_.renderer().renderStage(rt_, frame);
        if (!render::writePng(frame, args[0])) throw CommandError{"cannot write '" + args[0] + "'"};
    } else {
        throw CommandError{"unknown command '" + command + "'"};
    }
}

}  // namespace

int runHeadless(const LaunchOptions& opts, const GameHooks& hooks, std::istream& commands, std::ostream& out,
                std::ostream& err) {
    Session session(opts, hooks, std::make_shared<rt::RecordingAudio>(), *parseCivilDate(kHeadlessDefaultDate), out,
                    err);
    return playCommands(session, hooks, commands, out, err);
}

int playCommands(Session& session, const GameHooks& hooks, std::istream& commands, std::ostream& out,
                 std::ostream& err) {
    Runner runner(session, hooks, out);
    int lineNo = 0;
    for (std::string line; !session.runtime().host().exitRequested && std::getline(commands, line);) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto command = words(withoutComment(line));
        if (command.empty()) continue;
        const std::string name = command.front();
        command.erase(command.begin());
        // `type` takes the rest of the line as it stands, '#' and blanks included.
        std::string_view rest;
        if (name == "type") {
            size_t at = line.find("type") + 4;
            rest = std::string_view(line).substr(at < line.size() ? at + 1 : line.size());
        }
        try {
            runner.run(name, command, rest);
        } catch (const CommandError& e) {
            out.flush();
            err << "line " << lineNo << ": " << e.message << std::endl;
            return 2;
        }
    }
    out.flush();
    return 0;
}

}  // namespace veskora
