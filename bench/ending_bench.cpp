#include <benchmark/benchmark.h>

#include "runtime/runtime.h"
#include "support/line4_fire_roads.h"
#include "support/roads.h"

namespace {

using namespace veskora;
using namespace veskora::testing;

// The game's hooks, the snapshot also telling the virtual time the run has covered.
GameHooks timedHooks() {
    GameHooks hooks = gameHooks();
    hooks.snapshot = [base = hooks.snapshot] {
        nlohmann::json state = base();
        state["virtualMs"] = rt::Runtime::current().nowMs();
        return state;
    };
    return hooks;
}

// The tutorial's road played by clicks, from a first run's language screen to its
// score screen, the library's shelves read from what they show.
void BM_TutorialRoad(benchmark::State& state) {
    double gameMs = 0;
    for (auto _ : state) {
        TempDir dir;
        Driver d(dir, 20270104u, "新手线结局", timedHooks());
        tutorialRoad(d);
        const nlohmann::json last = d.look();
        if (last["title"] != 4) state.SkipWithError("the tutorial did not reach its score screen");
        else gameMs = last["virtualMs"];
        d.finish();
    }
    state.counters["game_s"] = gameMs / 1000;
}
// The runner plays on its own thread, so the wall time is the measure.
BENCHMARK(BM_TutorialRoad)->Unit(benchmark::kMillisecond)->UseRealTime();

// Line 5's first stretch from the menu: the opening, the teleport and the road to the pool.
void BM_Line5FirstStretch(benchmark::State& state) {
    double gameMs = 0;
    for (auto _ : state) {
        TempDir dir;
        Driver d(dir, 20270104u, "line 5's first stretch", timedHooks());
        newMainGame(d);
        openSockets(d);
        chooseLine(d, 5);
        std::vector<bool> shown(line5::kPaintings + 1, false);
        line5ToTheSecretDoor(d, shown);
        line5ToThePool(d, shown);
        const nlohmann::json last = d.look();
        if (last["line"] != nlohmann::json{5, 8}) state.SkipWithError("line 5 did not reach the pool's event");
        else gameMs = last["virtualMs"];
        d.finish();
    }
    state.counters["game_s"] = gameMs / 1000;
}
BENCHMARK(BM_Line5FirstStretch)->Unit(benchmark::kMillisecond)->UseRealTime();

// The fire ending from the menu, line 4's long road: past the zodiac trap by sign 11, the art
// room's keys, the taps, the showers and the direction disc to the platform, the lift down to
// the main control room, the credits and the score screen.
void BM_FireRoad(benchmark::State& state) {
    double gameMs = 0;
    for (auto _ : state) {
        TempDir dir;
        Driver d(dir, 20270104u, "火焰结局", timedHooks());
        newMainGame(d);
        openSockets(d);
        chooseLine(d, 4);
        line4ToTheOuterWalk(d);
        line4IntoTheOffice(d);
        line4KeyRack(d);
        line4ToTheSecondFloorBySign11(d);
        line4FireToThePicture(d);
        line4FireToTheArtRoom(d);
        line4FireGoldKey(d);
        fire::Clues clues;
        line4FireWaterKey(d, clues);
        line4FireToTheShowerToilets(d, clues);
        line4FireToThePlatform(d, clues);
        line4FireToTheCar(d);
        line4FireToTheControlRoom(d);
        d.click("602 440");
        d.playStory();
        d.until("title", "3");
        const nlohmann::json last = d.look();
        if (last["profile"]["endingGot"][3] != 1) state.SkipWithError("the fire ending was not reached");
        else gameMs = last["virtualMs"];
        d.finish();
    }
    state.counters["game_s"] = gameMs / 1000;
}
BENCHMARK(BM_FireRoad)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
