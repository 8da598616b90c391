#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>

#include "app/window.h"
#include "played.h"
#include "platform/sdl_window.h"
#include "render/png.h"

namespace veskora::bench {
namespace {

void click(rt::Runtime& rt, double x, double y) {
    rt.mouseDown(x, y);
    rt.mouseUp(x, y);
}

// A click in free play on the room view where nothing answers it.
void BM_FreePlayClickRoom32(benchmark::State& state) {
    Played game(state, toFreePlay());
    for (auto _ : state) click(game.rt(), 450, 150);
}
BENCHMARK(BM_FreePlayClickRoom32)->Unit(benchmark::kMicrosecond);

// The same on the open big map, on its plan away from every button and room.
void BM_FreePlayClickBigMap(benchmark::State& state) {
    Played game(state, toFreePlay() + "click s_map\nclick s_map\nframes 2\n");
    for (auto _ : state) click(game.rt(), 450, 150);
}
BENCHMARK(BM_FreePlayClickBigMap)->Unit(benchmark::kMicrosecond);

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The window at rest in free play, one second of its loop (30 frames) an iteration on SDL's
// dummy driver: how often it presents, and the share of a core its work takes (its sleeps left out).
void BM_WindowAtRestRoom32(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    Played game(state, toFreePlay());
    std::string why;
    auto window = platform::SdlWindow::open("Veskora", why);
    if (!window) return state.SkipWithError(why.c_str());
    StageView view(*window, game.session->renderer());
    view.refresh(game.rt());
    int presents = 0;
    double cpu = 0;
    for (auto _ : state) {
        const double start = cpuSeconds();
        for (int f = 0; f < rt::kFramesPerSecond; ++f) {
            window->pumpEvents(game.rt());
            game.rt().advanceMs(1000.0 / rt::kFramesPerSecond);
            presents += view.refresh(game.rt());
        }
        cpu += cpuSeconds() - start;
    }
    state.counters["presents_per_s"] = benchmark::Counter(presents, benchmark::Counter::kAvgIterations);
    state.counters["core_pct"] = benchmark::Counter(cpu * 100, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WindowAtRestRoom32)->Unit(benchmark::kMillisecond);

// The green shelf's books whose pulled state differs from where the two shelves differ: the
// library's shelves are drawn at random, so the clicks follow the state.
std::string pullClicks(const nlohmann::json& state) {
    const nlohmann::json& books = state["puzzles"][39]["re_arr"];
    std::string clicks;
    for (size_t k = 0; k < books[2].size(); ++k)
        if (books[2][k] != books[3][k]) clicks += "click mc.r.m39.book" + std::to_string(k) + "\n";
    return clicks;
}

// The tutorial played headless by the project's scenarios, from the menu to its score screen,
// their states included and their shots left out.
void BM_TutorialHeadless(benchmark::State& state) {
    const std::string toShelf = scenarioPart("story_tutorial.txt", {"shot "}) +
                                scenarioPart("story_tutorial_library.txt", {"shot "});
    const std::string exit = scenarioPart("story_tutorial_exit.txt", {"shot "});
    double gameMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Played game(state, "");
        const double start = game.rt().nowMs();
        state.ResumeTiming();
        if (!game.play(toShelf) || !game.play(pullClicks(game.hooks.snapshot()) + exit)) {
            state.SkipWithError(("the tutorial's scenarios failed: " + game.err.str()).c_str());
            break;
        }
        state.PauseTiming();
        gameMs = game.rt().nowMs() - start;
        game.session.reset();
        state.ResumeTiming();
    }
    state.counters["game_s"] = gameMs / 1000;
    state.counters["x_real_time"] =
        benchmark::Counter(gameMs / 1000 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TutorialHeadless)->Unit(benchmark::kMillisecond);

// The big map opened by a double click on the small map, and its first frame drawn.
void BM_BigMapFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Played game(state, toFreePlay());
        rt::Bitmap frame;
        game.session->renderer().renderStage(game.rt(), frame);
        state.ResumeTiming();
        if (!game.play("click s_map\nclick s_map\n")) {
            state.SkipWithError("the big map did not open");
            break;
        }
        game.rt().runFrames(1);
        game.session->renderer().renderStage(game.rt(), frame);
        state.PauseTiming();
        game.session.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BigMapFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// The runner's first `shot` of the zoomed big map: rendered and written as a PNG.
void BM_FirstShotZoomedMap(benchmark::State& state) {
    const fs::path file = benchDirectory() / "zoomed.png";
    for (auto _ : state) {
        state.PauseTiming();
        Played game(state, toFreePlay() + "click s_map\nclick s_map\nclick map.fd\nframes 2\n");
        state.ResumeTiming();
        rt::Bitmap frame(rt::kStageWidth, rt::kStageHeight);
        game.session->renderer().renderStage(game.rt(), frame);
        if (!render::writePng(frame, file.string())) {
            state.SkipWithError("cannot write the PNG");
            break;
        }
        state.PauseTiming();
        game.session.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstShotZoomedMap)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace veskora::bench
