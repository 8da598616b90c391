#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "game/common/autosave.h"
#include "game/common/game_state.h"
#include "game/common/screen.h"
#include "game/common/states.h"
#include "game/juqing/plot.h"
#include "game/sl/sl.h"
#include "runtime/clip.h"
#include "runtime/text.h"
#include "support/main_fixture.h"

namespace veskora::testing {

// A story event of the tests: its trigger and its branch rule are what the test says.
class TestEvent : public Plot {
public:
    TestEvent(int id, int slots) {
        plot_index = id;
        initDone(slots);
    }
    std::function<int()> when;                  // the passage the trigger picks, 0 for none
    std::function<int(TestEvent&)> branch;      // the jump rule; none keeps the passage
    using Plot::module;

protected:
    int trigger(const PlotContext&) override { return when ? when() : 0; }
    int jump() override { return branch ? branch(*this) : index; }
};

// A main game in free play whose catalogue of story events is test events 0 to 5.
class StoryTest : public InGame {
protected:
    void SetUp() override {
        start(1);
        InGame::play();
        GameObjects::_plot = std::make_shared<PlotArray>();
        for (int id = 0; id < 6; ++id) GameObjects::_plot->push(std::make_unique<TestEvent>(id, 5));
    }

    TestEvent& event(int id) { return static_cast<TestEvent&>(*GameObjects::_plot->at(id)); }

    // Event `id` plays `script` from `passage`, started as a trigger starts it, the text box open.
    TestEvent& run(Script script, int passage = 1, int id = 0) {
        scripts_[id] = std::move(script);
        TestEvent& e = event(id);
        e.script = &scripts_[id];
        e.start(passage);
        rt().runFrames(5);
        return e;
    }
    void click() { clickAt(kSceneX, kSceneY); }
    // Lets the fades, typing and crossings of a step run out.
    void settle(double ms = 2000) { rt().advanceMs(ms); }
    void step() {
        click();
        settle();
    }
    nlohmann::json state() { return GameState::snapshot(); }
    std::string message() { return text(ui::kMessage).text(); }
    std::string dialogue() { return text(ui::kDialogue).text(); }

    // A script of one passage.
    static Script passage(Passage entries) { return Script{{std::move(entries)}, {}}; }

    std::map<int, Script> scripts_;
};

}  // namespace veskora::testing
