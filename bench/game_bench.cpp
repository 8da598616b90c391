#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "played.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_window.h"
#include "render/png.h"

namespace veskora {
namespace {

using bench::benchDirectory;
namespace fs = std::filesystem;

// The game as a player finds it after the opening of a new game: free play in room 32, its first view.
struct InRoom32 : bench::Played {
    explicit InRoom32(benchmark::State& state) : Played(state, bench::toFreePlay()) {}
};

void BM_Room32Tick(benchmark::State& state) {
    InRoom32 game(state);
    for (auto _ : state) game.session->runtime().runFrames(1);
}
BENCHMARK(BM_Room32Tick)->Unit(benchmark::kMicrosecond);

// A window frame on which nothing changed: the tick, and the check that finds nothing to draw.
void BM_Room32TickAndChangeCheck(benchmark::State& state) {
    InRoom32 game(state);
    for (auto _ : state) {
        game.session->runtime().runFrames(1);
        benchmark::DoNotOptimize(game.session->runtime().changes());
    }
}
BENCHMARK(BM_Room32TickAndChangeCheck)->Unit(benchmark::kMicrosecond);

void BM_Room32TickAndRender(benchmark::State& state) {
    InRoom32 game(state);
    rt::Bitmap frame;
    for (auto _ : state) {
        game.session->runtime().runFrames(1);
        game.session->renderer().renderStage(game.session->runtime(), frame);
        benchmark::DoNotOptimize(frame.pixels.data());
    }
}
BENCHMARK(BM_Room32TickAndRender)->Unit(benchmark::kMicrosecond);

// The runner's `shot`: the stage rendered and written as a PNG.
void BM_Shot(benchmark::State& state) {
    InRoom32 game(state);
    const fs::path file = benchDirectory() / "shot.png";
    for (auto _ : state) {
        rt::Bitmap frame(rt::kStageWidth, rt::kStageHeight);
        game.session->renderer().renderStage(game.session->runtime(), frame);
        if (!render::writePng(frame, file.string())) state.SkipWithError("cannot write the PNG");
    }
}
BENCHMARK(BM_Shot)->Unit(benchmark::kMillisecond);

// What the window does from start-up to its first picture, on SDL's dummy video driver.
void BM_WindowFirstPresent(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    LaunchOptions opts;
    opts.dataDir = benchDirectory().string();
    GameHooks hooks = gameHooks();
    std::ostringstream out, err;
    for (auto _ : state) {
        std::string why;
        auto window = platform::SdlWindow::open("Veskora", why);
        if (!window) {
            state.SkipWithError(why.c_str());
            break;
        }
        auto audio = std::make_shared<platform::SdlAudio>(platform::SdlAudio::defaultDirs());
        Session session(opts, hooks, audio, localNowMs(), out, err);
        rt::Bitmap frame(rt::kStageWidth, rt::kStageHeight);
        session.renderer().renderStage(session.runtime(), frame);
        window->present(frame);
    }
    fs::remove_all(benchDirectory());
}
BENCHMARK(BM_WindowFirstPresent)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veskora
