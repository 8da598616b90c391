#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "app/game_hooks.h"
#include "app/session.h"
#include "game/camera/album.h"
#include "game/camera/photo.h"
#include "game/common/screen.h"
#include "game/common/states.h"
#include "game/shell/game.h"
#include "game/shell/main.h"
#include "game/shell/time.h"
#include "game/sl/sl.h"
#include "game/sl/sl_data.h"
#include "platform/file_store.h"

namespace {

namespace fs = std::filesystem;
using namespace veskora;

fs::path benchDirectory() { return fs::temp_directory_path() / ("veskora-slot-bench-" + std::to_string(::getpid())); }

// A game in play, its album holding `photos` photos of the view.
class PlayingGame {
public:
    explicit PlayingGame(int photos)
        : session_(options(), gameHooks(), std::make_shared<rt::RecordingAudio>(), 0, out_, err_) {
        rt::Runtime& rt = session_.runtime();
        click("mc.t_chinese");
        click("mc.mc.mc.ok");
        rt.runFrames(10);
        Game::gameMode = Mode::MainGame;
        Game::zt = Title::StartsNextFrame;
        rt.runFrames(62);
        setInputState(Input::Free);
        for (int k = 0; k < photos; ++k) Album::p.push_back(takePhoto(*Screen::child(ui::kView)));
    }
private:
    // Goes after the session, which writes its stores as it ends.
    struct Gone {
        ~Gone() { fs::remove_all(benchDirectory()); }
    } gone_;
    void click(const char* path) {
        rt::Runtime& rt = session_.runtime();
        auto obj = rt.stage().childAt(0)->asContainer()->find(path);
        if (!obj) return;
        const rt::Rect b = obj->bounds();
        rt.mouseDown(b.x + b.w / 2, b.y + b.h / 2);
        rt.mouseUp(b.x + b.w / 2, b.y + b.h / 2);
    }
    static LaunchOptions options() {
        LaunchOptions opts;
        opts.headless = true;
        opts.dataDir = benchDirectory().string();
        return opts;
    }
    std::ostringstream out_, err_;
    Session session_;
};

// What a save from the dialog costs: the record written, then put on disk with its fsync.
void BM_SaveSlot(benchmark::State& state) {
    PlayingGame game(int(state.range(0)));
    for (auto _ : state) {
        ++Time::s;  // a record that changed, as every save's does
        SL_data::write(*SL::slot(3));
        if (SL::slot(3)->flush() != rt::FlushResult::Written) state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) *
                            int64_t(fs::file_size(benchDirectory() / "veskora3.json")));
}
BENCHMARK(BM_SaveSlot)->Arg(24)->Arg(0)->Unit(benchmark::kMillisecond);

// What a load in play costs the frame it happens in: the slot's flush (the record is as it was
// loaded, so nothing is written), then the record applied to the running game and the view
// redrawn.
void BM_LoadSlot(benchmark::State& state) {
    PlayingGame game(int(state.range(0)));
    SL_data::write(*SL::slot(3));
    const rt::Value record = SL::slot(3)->data;
    for (auto _ : state) {
        if (SL::slot(3)->flush() != rt::FlushResult::Written) state.SkipWithError("flush failed");
        SL_data::load(record);
    }
}
BENCHMARK(BM_LoadSlot)->Arg(24)->Arg(0)->Unit(benchmark::kMillisecond);

// A load from the menu or the gallery: a new game built with no mode, then the record applied.
void BM_LoadSlotIntoANewGame(benchmark::State& state) {
    PlayingGame game(int(state.range(0)));
    SL_data::write(*SL::slot(3));
    const rt::Value record = SL::slot(3)->data;
    for (auto _ : state) {
        Game::gameMode = Mode::None;
        Game::buildGame();
        SL_data::load(record);
    }
}
BENCHMARK(BM_LoadSlotIntoANewGame)->Arg(24)->Arg(0)->Unit(benchmark::kMillisecond);

// Reading a slot file back, as the run's start-up does for all eight.
void BM_ReadSlotFile(benchmark::State& state) {
    PlayingGame game(int(state.range(0)));
    SL_data::write(*SL::slot(3));
    SL::slot(3)->flush();
    platform::FileStoreBackend files(benchDirectory());
    for (auto _ : state) benchmark::DoNotOptimize(files.load("veskora3"));
}
BENCHMARK(BM_ReadSlotFile)->Arg(24)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
