#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/common/autosave.h"
#include "game/common/game_state.h"
#include "game/juqing/movie/movie.h"
#include "runtime/clip.h"
#include "support/main_fixture.h"

namespace veskora::testing {

// A main game in free play, with a way to start any cut-scene and play it out by clicks.
class MovieTest : public InGame {
protected:
    void SetUp() override {
        start(Mode::MainGame);
        play();
    }
    void frames(int n) { rt().runFrames(n); }
    void click() { clickAt(kBlankX, kBlankY); }
    nlohmann::json movie() { return GameState::snapshot()["movie"]; }
    rt::Clip* movieClip() { return Movie::playing() ? Movie::playing()->mc.get() : nullptr; }

    // Runs frames until the cut-scene waits for a click, or has ended; false when it has ended.
    bool untilWaiting(int limit = 3000) {
        for (int i = 0; i < limit && Movie::playing(); ++i) {
            if (movie()["waiting"] == true) return true;
            frames(1);
        }
        return false;
    }
    // Plays on, clicking each line once it is whole, until `done` holds for the clip playing.
    void playUntil(const std::function<bool(rt::Clip&)>& done) {
        for (int i = 0; i < 3000 && Movie::playing() && !done(*movieClip()); ++i) {
            if (movie()["waiting"] == true) click();
            frames(1);
        }
        ASSERT_TRUE(Movie::playing()) << "the cut-scene ended first";
    }
    void untilLabel(const std::string& label) {
        playUntil([&](rt::Clip& c) { return c.currentLabel() == label; });
    }
    void untilFrame(int frame) {
        playUntil([&](rt::Clip& c) { return c.currentFrame() == frame; });
    }
    // Plays the cut-scene to its end, clicking on each line once it is whole; the lines read.
    std::vector<std::string> playThrough() {
        std::vector<std::string> lines;
        while (untilWaiting()) {
            lines.push_back(movie()["line"].get<std::string>());
            click();
        }
        return lines;
    }
};

}  // namespace veskora::testing
