#pragma once
#include <string>

#include "game/juqing/events/story_fixture.h"
#include "game/world/room_table.h"

namespace veskora::testing {

// Story tests that walk through passages with choices and door crossings.
class StorySteps : public StoryGame {
protected:
    // One story click, then frames until the story waits for a click, shows a choice or ended.
    void next() {
        clickAt(kBlankX, kBlankY);
        for (int i = 0; i < 600; ++i) {
            if (Plot::showSelect || Plot::now_plot == -1 || (Plot::zt == Story::WaitsForClick && boxOpen())) return;
            rt().runFrames(1);
        }
        ADD_FAILURE() << "the story never waited for a click";
    }
    // Steps until a choice shows; false when the event ended first.
    bool toChoice(int most = 80) {
        for (int i = 0; i < most && !Plot::showSelect && Plot::now_plot != -1; ++i) next();
        return Plot::showSelect;
    }
    // Picks option k of the choice shown, then lets the step it takes finish.
    void pick(int k) {
        clickOn("s" + std::to_string(k));
        for (int i = 0; i < 600 && !Plot::showSelect && Plot::now_plot != -1; ++i) {
            if (Plot::zt == Story::WaitsForClick && boxOpen()) return;
            rt().runFrames(1);
        }
    }
    // Steps until passage `passage` of the running event plays; false when it ended first.
    bool toPassage(int passage, int most = 80) {
        for (int i = 0; i < most && Plot::now_plot != -1; ++i) {
            if (plot(Plot::now_plot)->index == passage) return true;
            next();
        }
        return Plot::now_plot != -1 && plot(Plot::now_plot)->index == passage;
    }
    // Steps until no event runs, then the frame that frees the input.
    void toEnd(int most = 200) {
        for (int i = 0; i < most && Plot::now_plot != -1 && Main::begin; ++i) next();
        rt().runFrames(1);
    }
    // The player stands in room:view, on the room's own floor.
    void standIn(int room, int view) { moveTo(room, roomInfo(room)->floor, view); }
    // A free click in room:view, beside the view: the event it starts, -1 for none.
    int clickIn(int room, int view) {
        standIn(room, view);
        clickAt(kBlankX, kBlankY);
        settle();
        return Plot::now_plot;
    }
    static void party(std::initializer_list<int> companions) {
        for (int c : companions) Plot::setParty(c, true);
    }
};

}  // namespace veskora::testing
