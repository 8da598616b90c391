#include <benchmark/benchmark.h>

#include "content/map_content.h"
#include "content/world_content.h"
#include "game/world/door.h"
#include "game/world/map.h"
#include "game/world/room.h"
#include "game/world/route.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"

namespace veskora {
namespace {

// The longest walk there is: from the start room to the cellar below the basement, every door
// open and every sign lit.
void BM_RouteAcrossTheBuilding(benchmark::State& state) {
    Door door;
    for (DoorSide& side : door.d) side.state = kOpen;
    for (Sign& sign : door.letter) sign.active = 1;
    for (auto _ : state) {
        RouteSearch search = searchRoute(door, 32, 90);
        benchmark::DoNotOptimize(search.path);
    }
}
BENCHMARK(BM_RouteAcrossTheBuilding);

// The big map drawn over the first floor's plan, the fullest one: on every redraw (`redraw`),
// or paging to it from the second floor, which builds the plan's frame afresh.
void drawFloorPlan(benchmark::State& state, bool page) {
    rt::Runtime runtime;
    buildWorldContent(runtime.library());
    buildMapContent(runtime.library());
    auto big = runtime.library().create<rt::Clip>("BigMap");
    runtime.stage().addChild(big);
    big->gotoAndStop(2);
    Door door;
    Room::room = 1, Room::floor = 1, Room::cam = 1;
    Map map;
    for (int r = 1; r <= 20; ++r) map.visit(r);
    for (auto _ : state) {
        if (page) {
            map.floor = 2;
            map.mapShow(big.get(), door, true);
        }
        map.floor = 1;
        map.mapShow(big.get(), door, true);
    }
}
void BM_RedrawFloorPlan(benchmark::State& state) { drawFloorPlan(state, false); }
void BM_PageFloorPlans(benchmark::State& state) { drawFloorPlan(state, true); }
BENCHMARK(BM_RedrawFloorPlan)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageFloorPlans)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace veskora
