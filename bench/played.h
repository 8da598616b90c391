#pragma once
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/game_hooks.h"
#include "app/runner.h"
#include "app/session.h"

namespace veskora::bench {

namespace fs = std::filesystem;

inline fs::path benchDirectory() { return fs::temp_directory_path() / ("veskora-play-bench-" + std::to_string(::getpid())); }

inline std::string scenario(const std::string& name) {
    std::ifstream in(fs::path(VESKORA_SOURCE_DIR) / "tests" / "scenarios" / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A scenario without the lines that start with one of `dropped` (its shots, which would write
// files where the benchmark runs), up to the first line that starts with `end`.
inline std::string scenarioPart(const std::string& name, std::initializer_list<const char*> dropped,
                                const std::string& end = "\x01") {
    std::istringstream in(scenario(name));
    std::string script;
    for (std::string line; std::getline(in, line) && line.rfind(end, 0) != 0;)
        if (std::none_of(dropped.begin(), dropped.end(), [&](const char* d) { return line.rfind(d, 0) == 0; }))
            script += line + "\n";
    return script;
}

// The main opening's scenario up to free play in room 32, without its states and shots.
inline std::string toFreePlay() {
    return scenarioPart("story_main_opening.txt", {"state", "shot "}, "# The small eye") + "until input 1\n";
}

// One headless game, played by `script` before the benchmark takes it over.
struct Played {
    LaunchOptions opts;
    GameHooks hooks = gameHooks();
    std::ostringstream out, err;
    std::unique_ptr<Session> session;

    Played(benchmark::State& state, const std::string& script) {
        opts.headless = true;
        opts.dataDir = benchDirectory().string();
        opts.dataDirDisposable = true;  // removed with the fixture, as the runner's own scratch directory
        session = std::make_unique<Session>(opts, hooks, std::make_shared<rt::RecordingAudio>(),
                                            *parseCivilDate(kHeadlessDefaultDate), out, err);
        if (!play(script)) state.SkipWithError(("the fixture's script failed: " + err.str()).c_str());
    }
    ~Played() {
        session.reset();
        fs::remove_all(benchDirectory());
    }
    bool play(const std::string& script) {
        std::istringstream in(script);
        return playCommands(*session, hooks, in, out, err) == 0;
    }
    rt::Runtime& rt() { return session->runtime(); }
};

}  // namespace veskora::bench
