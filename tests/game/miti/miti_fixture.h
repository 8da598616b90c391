#pragma once
#include <memory>
#include <string>

#include "content/builders.h"
#include "game/common/autosave.h"
#include "game/common/screen.h"
#include "game/common/services.h"
#include "game/common/states.h"
#include "game/item/wpl.h"
#include "game/miti/miti.h"
#include "game/miti/mitis.h"
#include "game/world/room.h"
#include "runtime/library.h"
#include "support/main_fixture.h"

namespace veskora::testing {

// A main game in free exploration, with a stage for puzzle clips that no view of the building
// carries: view 3 of room 38, which nothing leads to and nothing stands in.
class PuzzleGame : public InGame {
protected:
    static constexpr int kStageRoom = 38, kStageFloor = 2, kStageView = 3;
    int autosaves = 0;

    void SetUp() override {
        start(Mode::MainGame);
        play();
        Services::autoSave = [this] { ++autosaves; };
    }
    void TearDown() override { Services::autoSave = nullptr; }

    // A labelled box symbol placed as `name` on room:view at (x, y), with the given alpha.
    rt::SymbolDef& stageClip(const std::string& name, double x, double y, double w, double h, double alpha = 1,
                             int room = kStageRoom, int view = kStageView) {
        rt::Library& lib = rt().library();
        rt::SymbolDef& def = lib.define("Test_" + name);
        def.drawing = {content::box(0, 0, w, h, 0xFF404040, name)};
        rt::Placement at = content::at(name, def.name, x, y);
        at.alpha = alpha;
        lib.define("RoomView_" + std::to_string(room)).place(view, view, at);
        return def;
    }
    void goToStage() { moveTo(kStageRoom, kStageFloor, kStageView); }

    // One frame: the controller's handler, then the autosave check.
    void frame() { rt().runFrames(1); }

    rt::DisplayObject& onView(const std::string& name) { return screen(std::string(ui::kViewLayer) + "." + name); }
    std::string message() { return text(ui::kMessage).text(); }
};

}  // namespace veskora::testing
