#pragma once
#include "game/common/autosave.h"
#include "game/common/states.h"
#include "game/juqing/line.h"
#include "game/juqing/movie/movie.h"
#include "game/juqing/movie/play_movie_plot.h"
#include "game/juqing/plot.h"
#include "runtime/library.h"
#include "support/main_fixture.h"

namespace veskora::testing {

// A game in play whose story is stepped by clicks, each step given the time it needs.
class StoryGame : public InGame {
protected:
    // A game of `mode` whose waiting screen has let play begin; the mode's first event runs.
    void begin(int mode) {
        live_.reset();
        live_ = std::make_unique<LiveGame>(dir_);
        live_->toMenu();
        if (mode == Mode::Tutorial) Line::arr = {100};  // as the menu's tutorial start sets it
        newGame(mode);
        rt().runFrames(60);
        ASSERT_TRUE(Main::begin);
    }
    // Frames until the running step has done its work (the story waits for a click again with
    // the text box open, a cut-scene waits for its click, or no event runs); false when it never did.
    bool settle(int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (Plot::now_plot == -1 || (Plot::zt == Story::WaitsForClick && boxOpen()) || cutSceneWaits()) return true;
            rt().runFrames(1);
        }
        return false;
    }
    static bool cutSceneWaits() {
        const Movie* movie = Movie::playing();
        return movie && movie->player() && movie->player()->waiting();
    }
    bool boxOpen() {
        auto* box = dynamic_cast<rt::Clip*>(Main::MC->find("jq.hk").get());
        return !box || box->currentFrame() == box->totalFrames();
    }
    // One story click where nothing else is, and its work done.
    void step() {
        clickAt(kBlankX, kBlankY);
        EXPECT_TRUE(settle());
    }
    // Steps until event `id` no longer runs; the number of steps taken.
    int playThrough(int id, int most = 400) {
        int steps = 0;
        while (Plot::now_plot == id && steps < most && Main::begin) {
            step();
            ++steps;
        }
        return steps;
    }
    // The clip `name` of the view layer, placed there when the view has none.
    rt::DisplayObject& viewClip(const std::string& name, double x = 300, double y = 150) {
        rt::Clip& layer = clip("mc.r");
        if (auto found = layer.child(name)) return *found;
        auto part = rt().library().create<rt::Clip>("ScriptPart");
        part->name = name;
        part->x = x;
        part->y = y;
        layer.addChild(part);
        return *part;
    }
    void clickOnView(const std::string& name) { clickOn("mc.r." + name); }
    // The main game with its opening over.
    void mainGame() {
        begin(Mode::MainGame);
        finish();
    }
    // The running event played to its end, and free play from the next frame.
    void finish() {
        settle();
        playThrough(Plot::now_plot);
        rt().runFrames(1);
    }
    // A tutorial in free play after its first passage.
    void tutorial() {
        begin(Mode::Tutorial);
        finish();
    }
    const Plot& event(int id) { return *plot(id); }
    std::string message() { return text("tt").text(); }
    std::string dialogue() { return text("td").text(); }
};

}  // namespace veskora::testing
