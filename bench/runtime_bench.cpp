/*
 * Times a single frame tick of the runtime on a large tree, which is built before the timed loop
 * and reported through two counters.
 */
#include <benchmark/benchmark.h>

#include "runtime/clip.h"
#include "runtime/runtime.h"

namespace {

using namespace veskora::rt;

// One frame tick over 5,000 display objects (50 playing scene clips of 99 children each,
// a third of them clips) with 500 frame listeners.
void BM_FrameTick(benchmark::State& state) {
    Runtime rt;
    Library& lib = rt.library();
    Box prop;
    prop.rect = Rect::of(0, 0, 10, 10);
    lib.define("Prop").drawing.push_back(prop);
    lib.define("Anim").frame(4);
    SymbolDef& scene = lib.define("Scene");
    scene.frame(10);
    int objects = 0, listeners = 0;
    for (int s = 0; s < 50; ++s) {
        auto clip = lib.create<Clip>("Scene");
        rt.stage().addChild(clip);
        ++objects;
        // Both counts step together; with its clip a scene adds 100 objects, and i = 0, 10, ... 90
        // gives it 10 listeners.
        for (int i = 0; i < 99; ++i, ++objects) {
            Ptr child = i % 3 == 0 ? lib.create("Anim") : lib.create("Prop");
            child->x = i;
            clip->addChild(child);
            if (i % 10 == 0) {
                // Captures a plain pointer: a Ptr here would keep the child alive for as long as
                // its listener exists.
                child->addFrameListener(&rt, [c = child.get()] { c->y += 1; });
                ++listeners;
            }
        }
    }
    state.counters["objects"] = objects;
    state.counters["listeners"] = listeners;
    for (auto _ : state) rt.runFrames(1);
}
BENCHMARK(BM_FrameTick);

}  // namespace
