#pragma once
#include "game/shell/game.h"
#include "game/shell/main.h"
#include "game/shell/time.h"
#include "game/world/aim.h"
#include "game/world/map.h"
#include "runtime/clip.h"
#include "runtime/text.h"
#include "support/title_harness.h"

namespace veskora::testing {

// A game of a given mode built the way the root builds one, on a live headless run.
class InGame : public ::testing::Test {
protected:
    void start(int mode, Flags flags = {}) {
        live_.reset();  // one runtime at a time
        live_ = std::make_unique<LiveGame>(dir_, flags);
        live_->toMenu();
        newGame(mode);
    }
    // The root's step from 0.9: the next frame builds a new controller.
    void newGame(int mode) {
        Game::gameMode = mode;
        Game::zt = 0.9;
        rt().runFrames(1);
    }
    // Past the waiting screen, in free exploration, the mode's first story event skipped and
    // the first objective taken as announced (its message would stand in the message line).
    void play() {
        rt().runFrames(60);
        ASSERT_TRUE(Main::begin);
        if (!noCutScene()) rt().runFrames(1);
        skipFirstEvent();
        Main::zt = 1;
        if (Map* map = gameMap()) map->aim->s_aim = map->aim->aim;
    }
    rt::Runtime& rt() { return live_->rt(); }
    LiveGame& live() { return *live_; }

    rt::DisplayObject& screen(const std::string& path) {
        auto obj = Main::MC->find(path);
        EXPECT_TRUE(obj) << path;
        return *obj;
    }
    rt::TextField& text(const std::string& path) { return dynamic_cast<rt::TextField&>(screen(path)); }
    rt::Clip& clip(const std::string& path) { return dynamic_cast<rt::Clip&>(screen(path)); }
    void clickAt(double x, double y) {
        rt().mouseMove(x, y);
        rt().mouseDown(x, y);
        rt().mouseUp(x, y);
    }
    void clickOn(const std::string& path) {
        rt::Rect b = screen(path).bounds();
        clickAt(b.x + b.w / 2, b.y + b.h / 2);
    }

    // A point of the room view where room 32's first view has nothing to click.
    static constexpr double kSceneX = 450, kSceneY = 150;
    // A point of the screen outside the room view, the bar and every button.
    static constexpr double kBlankX = 602, kBlankY = 440;

    TempDir dir_;
    std::unique_ptr<LiveGame> live_;
};

}  // namespace veskora::testing
