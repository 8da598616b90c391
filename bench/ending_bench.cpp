#include <benchmark/benchmark.h>

#include <string>

#include "runtime/runtime.h"
#include "support/line5_b_roads.h"

namespace {

using namespace veskora;
using namespace veskora::testing;

// The game's hooks, the runner's state also telling the virtual time the run has covered.
GameHooks timedHooks() {
    GameHooks hooks = gameHooks();
    hooks.snapshotText = [base = hooks.snapshotText] {
        const std::string state = base();  // an object: the time goes in as its first key
        return "{\"virtualMs\":" + std::to_string(rt::Runtime::current().nowMs()) + (state.size() > 2 ? "," : "") +
               state.substr(1);
    };
    return hooks;
}

// Plays `road` from a fresh data directory once per iteration; `reached` tells from the last
// state whether it got where it goes. The `game_s` counter is the game time the road covers.
template <class Road, class Reached>
void playRoad(benchmark::State& state, const char* ending, Road road, Reached reached, const char* missed) {
    double gameMs = 0;
    for (auto _ : state) {
        TempDir dir;
        Driver d(dir, 20270104u, ending, timedHooks());
        road(d);
        const nlohmann::json last = d.look();
        if (!reached(last)) state.SkipWithError(missed);
        else gameMs = last["virtualMs"];
        d.finish();
    }
    state.counters["game_s"] = gameMs / 1000;
}

// The tutorial's road played by clicks, from a first run's language screen to its score
// screen, the library's shelves read from what they show.
void BM_TutorialRoad(benchmark::State& state) {
    playRoad(
        state, "新手线结局", [](Driver& d) { tutorialRoad(d); }, [](const nlohmann::json& last) { return last["title"] == 4; },
        "the tutorial did not reach its score screen");
}
// The runner plays on its own thread, so the wall time is the measure.
BENCHMARK(BM_TutorialRoad)->Unit(benchmark::kMillisecond)->UseRealTime();

// Line 5's first stretch from the menu: the opening, the teleport and the road to the pool.
void BM_Line5FirstStretch(benchmark::State& state) {
    playRoad(
        state, "line 5's first stretch",
        [](Driver& d) {
            newMainGame(d);
            openSockets(d);
            chooseLine(d, 5);
            std::vector<bool> shown(line5::kPaintings + 1, false);
            line5ToTheSecretDoor(d, shown);
            line5ToThePool(d, shown);
        },
        [](const nlohmann::json& last) { return last["line"] == nlohmann::json{5, 8}; },
        "line 5 did not reach the pool's event");
}
BENCHMARK(BM_Line5FirstStretch)->Unit(benchmark::kMillisecond)->UseRealTime();

// The longest road played by clicks in game time: the true ending from the menu to its
// credits, line 5 following character 8 through the secret passage, the lift, the cellar and
// room 80 to the last door of room 79.
void BM_TrueEndingRoad(benchmark::State& state) {
    playRoad(
        state, "主线结局B（真结局）",
        [](Driver& d) {
            line5TrueEndingToRoom79(d);
            line5HeldUpInRoom79(d);
            line5TheLastDoor(d);
        },
        [](const nlohmann::json& last) { return last["title"] == 3; }, "the true ending's road did not reach the credits");
}
BENCHMARK(BM_TrueEndingRoad)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
