/*
 * Times the drawing of one crowded stage. The scene is built once, from fixed arithmetic, so that
 * repeated runs draw the same picture, and only renderStage is in the timed loop. One renderer
 * both serves the runtime as its graphics and does the drawing.
 */
#include <benchmark/benchmark.h>

#include "render/renderer.h"
#include "runtime/runtime.h"
#include "runtime/text.h"

namespace veskora::render {
namespace {

// A busy scene: 1,000 labelled boxes and 50 text fields over the whole stage.
void fillStage(rt::Container& stage) {
    for (int i = 0; i < 1000; ++i) {
        auto o = std::make_shared<rt::DisplayObject>();
        rt::Box b;
        b.rect = rt::Rect::of(0, 0, 40, 24);
        // The product wraps at 32 bits and the shift leaves 24 of them, so the top byte stays 0xFF
        // whatever i is.
        b.fill = 0xFF000000u | uint32_t(i * 2654435761u >> 8);
        b.outline = i % 4 == 0;
        b.label = "门" + std::to_string(i % 100);
        b.labelSize = 12;
        o->drawing.push_back(b);
        // The remainders wrap the boxes round the stage: box 22 gets x = 814 % 810 = 4.
        o->x = (i * 37) % 810, o->y = (i * 53) % 476;
        o->alpha = i % 3 ? 1 : 0.6;
        stage.addChild(o);
    }
    for (int i = 0; i < 50; ++i) {
        rt::TextSpec format;
        format.width = 160, format.height = 50, format.background = i % 2;
        auto f = std::make_shared<rt::TextField>(format);
        f->setText("第" + std::to_string(i) + "条：这里有一段会换行的中文提示 and some words");
        f->x = (i * 97) % 690, f->y = (i * 41) % 450;
        stage.addChild(f);
    }
}

void BM_RenderStage(benchmark::State& state) {
    auto renderer = std::make_shared<Renderer>();
    rt::Runtime runtime(rt::Services{.graphics = renderer});
    fillStage(runtime.stage());
    rt::Bitmap frame;
    for (auto _ : state) {
        renderer->renderStage(runtime, frame);
        benchmark::DoNotOptimize(frame.pixels.data());
    }
}
BENCHMARK(BM_RenderStage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veskora::render
