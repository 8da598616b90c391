#pragma once
#include <benchmark/benchmark.h>
#include <unistd.h>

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

// The main opening's scenario up to free play in room 32, without its states and shots.
inline std::string toFreePlay() {
    std::istringstream in(scenario("story_main_opening.txt"));
    std::string script;
    for (std::string line; std::getline(in, line) && line.rfind("# The small eye", 0) != 0;)
        if (line.rfind("state", 0) != 0 && line.rfind("shot ", 0) != 0) script += line + "\n";
    return script + "until input 1\n";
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
