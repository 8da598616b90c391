#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game_hooks.h"
#include "app/launch.h"
#include "app/runner.h"
#include "app/session.h"
#include "game/common/catalogue.h"
#include "game/common/screen.h"
#include "game/common/states.h"
#include "game/juqing/movie/movie.h"
#include "game/juqing/plot.h"
#include "game/shell/main.h"
#include "game/world/room.h"
#include "platform/file_store.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"

namespace veskora::testing {

namespace fs = std::filesystem;

// A data directory of its own, removed afterwards.
struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::temp_directory_path() /
               ("veskora-title-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    static int& counter() {
        static int n = 0;
        return n;
    }
};

struct Flags {
    bool portal = false;
    bool android = false;
};

// One headless run: exit status, output lines, error text, and each `state` parsed.
struct RunResult {
    int status = 0;
    std::vector<std::string> lines;
    std::string err;
    std::vector<nlohmann::json> states;
    std::vector<std::string> prints;  // the lines that are not states

    const nlohmann::json& last() const { return states.back(); }
    size_t count(const std::string& line) const {
        size_t n = 0;
        for (const auto& l : lines) n += l == line;
        return n;
    }
};

inline LaunchOptions options(const TempDir& dir, Flags flags) {
    LaunchOptions opts;
    opts.headless = true;
    opts.dataDir = dir.path.string();
    opts.portal = flags.portal;
    opts.android = flags.android;
    return opts;
}

// Sorts what a run printed into its lines, states and prints.
inline void readOutput(RunResult& run, const std::string& out) {
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        run.lines.push_back(line);
        if (!line.empty() && line.front() == '{') run.states.push_back(nlohmann::json::parse(line));
        else run.prints.push_back(line);
    }
}

// Runs `script` with `hooks`, and reads its output back.
inline RunResult runWith(const GameHooks& hooks, const std::string& script, const TempDir& dir, Flags flags = {}) {
    std::istringstream in(script);
    std::ostringstream out, err;
    RunResult run;
    run.status = runHeadless(options(dir, flags), hooks, in, out, err);
    run.err = err.str();
    readOutput(run, out.str());
    return run;
}

inline RunResult runScript(const std::string& script, const TempDir& dir, Flags flags = {}) {
    return runWith(gameHooks(), script, dir, flags);
}

inline std::string scenario(const std::string& name) {
    std::ifstream in(fs::path(VESKORA_SOURCE_DIR) / "tests" / "scenarios" / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes a profile record into the data directory, as an earlier run would have left it.
inline void writeProfile(const TempDir& dir, const rt::Value& record) {
    std::ostringstream err;
    platform::FileStoreBackend(dir.path, err).save("veskora0", record);
}

// A cut-scene playing (the main game's opening) is sent to its last frame, where its player
// ends it on the next frame; true when none plays.
inline bool noCutScene() {
    Movie* movie = Movie::playing();
    if (!movie || !movie->mc) return true;
    movie->mc->gotoAndStop(movie->mc->totalFrames());
    return false;
}

// Free play at once, for tests that are not about the story: the mode's first story event,
// which frees the input when it ends in a real game, is taken out of the way (its cut-scene
// over, see noCutScene).
inline void skipFirstEvent() {
    if (Plot* first = plot(Plot::now_plot)) first->index = -1;
    Plot::now_plot = -1;
    Plot::zt = Story::Idle;
    if (auto* panel = Screen::clip(ui::kStory)) panel->gotoAndStop(1);
    for (const char* part : {ui::kArrows, ui::kViewTitle})
        if (auto shown = Screen::child(part)) shown->alpha = 1;
}

// The game's hooks with the first story event skipped and the input freed once play has
// begun, after `setUp` has put the world in place.
inline GameHooks freePlayHooks(std::function<void()> setUp = [] {}) {
    GameHooks base = gameHooks();
    GameHooks hooks = base;
    hooks.boot = [base, setUp](rt::Runtime& rt, const LaunchOptions& opts) {
        base.boot(rt, opts);
        auto done = std::make_shared<bool>(false);
        rt.stage().addFrameListener(done.get(), [done, setUp] {
            if (*done || !Main::begin || !noCutScene()) return;
            *done = true;
            skipFirstEvent();
            setUp();
            Main::zt = 1;
        });
    };
    return hooks;
}

// Puts the player at room:view and redraws there.
inline void moveTo(int room, int floor, int cam) {
    Room::room = room;
    Room::floor = floor;
    Room::cam = cam;
    Room::s_cam = cam;
    GameObjects::_room->turn();
}

// Runs from the data directory, where the shots of a run go, while it lives.
class InDataDir {
public:
    explicit InDataDir(const TempDir& dir) : cwd_(fs::current_path()) { fs::current_path(dir.path); }
    ~InDataDir() { fs::current_path(cwd_); }
    InDataDir(const InDataDir&) = delete;
    InDataDir& operator=(const InDataDir&) = delete;

private:
    fs::path cwd_;
};

// A script run with freePlayHooks from the data directory, where its shots go.
inline RunResult runFreePlay(const std::string& script, const TempDir& dir, std::function<void()> setUp = [] {},
                             Flags flags = {}) {
    InDataDir here(dir);
    return runWith(freePlayHooks(std::move(setUp)), script, dir, flags);
}

// Runs a scenario in a fresh data dir (also the directory shots go to). Once play has begun,
// `setUp` puts the world where the scenario starts and the input is freed.
inline RunResult runScenarioFrom(const std::string& name, const TempDir& dir, std::function<void()> setUp) {
    return runFreePlay(scenario(name), dir, std::move(setUp));
}

// Hands the runner one line each time it asks; `next` runs only once the runner has played
// every line before, so it can read what they printed.
class LineFeed : public std::streambuf {
public:
    explicit LineFeed(std::function<std::optional<std::string>()> next) : next_(std::move(next)) {}

protected:
    int_type underflow() override {
        const std::optional<std::string> line = next_();
        if (!line) return traits_type::eof();
        buffer_ = *line + "\n";
        setg(buffer_.data(), buffer_.data(), buffer_.data() + buffer_.size());
        return traits_type::to_int_type(buffer_[0]);
    }

private:
    std::function<std::optional<std::string>()> next_;
    std::string buffer_;
};

inline std::deque<std::string> linesOf(const std::string& text) {
    std::deque<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The states printed so far, in order.
inline std::vector<nlohmann::json> statesIn(std::string_view output) {
    std::vector<nlohmann::json> states;
    std::istringstream in{std::string(output)};
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line.front() == '{') states.push_back(nlohmann::json::parse(line));
    return states;
}

// A run with `hooks` from the data directory, where the shots go, fed line by line: `next` is
// given what the runner has printed so far and answers the next line, or none to end.
inline RunResult runFed(const GameHooks& hooks, const TempDir& dir,
                        const std::function<std::optional<std::string>(std::string_view)>& next) {
    std::ostringstream out, err;
    LineFeed feed([&] { return next(out.view()); });
    std::istream in(&feed);
    InDataDir here(dir);
    RunResult run;
    run.status = runHeadless(options(dir, {}), hooks, in, out, err);
    run.err = err.str();
    readOutput(run, out.str());
    return run;
}

// Scripts that bring a first run to the menu.
inline const char* const kToMenu = "click t_chinese\nclick ok\nframes 10\n";

// A booted game held open, for what scripts cannot see (sound log, clock, files mid-run).
class LiveGame {
public:
    explicit LiveGame(const TempDir& dir, Flags flags = {})
        : audio_(std::make_shared<rt::RecordingAudio>()),
          session_(options(dir, flags), gameHooks(), audio_, 0, out_, err_) {}

    rt::Runtime& rt() { return session_.runtime(); }
    rt::RecordingAudio& audio() { return *audio_; }
    std::string out() const { return out_.str(); }

    // Clicks the centre of the object at this dotted path below the root.
    void click(const std::string& path) {
        auto root = rt().stage().childAt(0);
        auto obj = root->asContainer()->find(path);
        ASSERT_TRUE(obj) << path;
        rt::Rect b = obj->bounds();
        rt().mouseDown(b.x + b.w / 2, b.y + b.h / 2);
        rt().mouseUp(b.x + b.w / 2, b.y + b.h / 2);
    }
    void toMenu() {
        click("mc.t_chinese");
        click("mc.mc.mc.ok");
        rt().runFrames(10);
    }

private:
    std::ostringstream out_, err_;
    std::shared_ptr<rt::RecordingAudio> audio_;
    Session session_;
};

}  // namespace veskora::testing
