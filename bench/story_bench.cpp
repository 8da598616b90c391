#include <benchmark/benchmark.h>

#include <memory>

#include "content/content.h"
#include "game/common/catalogue.h"
#include "game/common/game_state.h"
#include "game/common/screen.h"
#include "game/common/states.h"
#include "game/juqing/plot.h"
#include "game/sl/sl.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"

namespace {

using namespace veskora;
using namespace veskora::note;

// The in-game screen on a headless runtime, with one story event playing `passage`.
struct StoryStage {
    rt::Runtime rt;
    Script script;
    Plot* event = nullptr;

    explicit StoryStage(Passage passage) : script{{std::move(passage)}, {}} {
        GameState::newRun();
        GameState::newGame();
        SL::open();
        buildLibrary(rt.library());
        Screen::MC = rt.library().create<rt::Clip>("GameScreen");
        rt.stage().addChild(Screen::MC);
        GameObjects::_plot = std::make_shared<PlotArray>();
        auto plot = std::make_unique<Plot>();
        plot->plot_index = 0;
        plot->initDone(1);
        plot->script = &script;
        event = plot.get();
        GameObjects::_plot->push(std::move(plot));
        event->start(1);
        rt.runFrames(5);  // the text box opens
    }
    ~StoryStage() {
        GameObjects::release();
        Screen::MC.reset();
        GameState::newRun();
    }
    // Runs virtual time until the step is complete.
    void settle() {
        for (int k = 0; k < 200 && Plot::zt != Story::WaitsForClick; ++k) rt.advanceMs(20);
    }
};

// One step: a dialogue line with a change of portrait layout (the line types under the fade).
void BM_StoryStep(benchmark::State& state) {
    Passage passage;
    for (int k = 0; k < 50; ++k) {
        passage.push_back(sayOn(4, "我们得在天黑之前找到出口才行。"));
        passage.push_back(k % 2 ? layout({{9}, {7, "惊"}}) : layout({{4}, {6, "忧"}, {8, "思"}}));
    }
    StoryStage stage(std::move(passage));
    for (auto _ : state) {
        const int before = stage.event->num;
        stage.event->playPlot(0, 0);
        if (stage.event->num != before + 2) state.SkipWithError("no step was taken");
        state.PauseTiming();
        stage.settle();
        if (stage.event->num + 2 >= int(stage.event->note.size())) stage.event->num = -1;  // round again
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StoryStep)->Unit(benchmark::kMicrosecond);

// A whole passage of 20 lines of 15 characters, each typed out on virtual time.
void BM_TypedPassage(benchmark::State& state) {
    Passage passage;
    for (int k = 0; k < 20; ++k) passage.push_back(say(k % 2 ? 1 : 4, "我们得在天黑之前找到出口才行。"));
    passage.push_back("旁白。");
    StoryStage stage(std::move(passage));
    for (auto _ : state) {
        stage.event->num = -1;
        const double start = stage.rt.nowMs();
        for (int line = 0; line < 20; ++line) {
            stage.event->playPlot(0, 0);
            stage.settle();
        }
        if (stage.event->num != 19 || stage.rt.nowMs() - start < 6000) state.SkipWithError("the passage was not typed out");
    }
    state.counters["virtual_s"] = 20 * 16 * 0.02;  // 20 lines, 15 characters and the tick after each
}
BENCHMARK(BM_TypedPassage)->Unit(benchmark::kMillisecond);

}  // namespace
