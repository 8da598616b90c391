#pragma once
#include <string>
#include <utility>
#include <vector>

#include "game/item/wpl.h"
#include "game/juqing/events/story_fixture.h"
#include "game/juqing/line.h"
#include "game/juqing/note.h"
#include "game/juqing/story_tables.h"
#include "game/world/room.h"

namespace veskora::testing {

// A main game put where a road of the story left it, and stepped through its events by clicks.
class StoryRoad : public StoryGame {
protected:
    // A main game past its opening with the path, the party and the place a road left.
    void at(std::vector<int> path, std::vector<int> party, int room, int floor, int cam) {
        mainGame();
        Line::arr = std::move(path);
        cast(party);
        moveTo(room, floor, cam);
    }
    static void cast(const std::vector<int>& party) {
        for (int c = 1; c < kCharacters; ++c) Plot::setParty(c, false);
        for (int c : party) Plot::setParty(c, true);
    }
    void click() {
        clickAt(kBlankX, kBlankY);
        settle();
    }
    // Steps the running event until it shows a choice; whether it does.
    bool toChoice() {
        for (int i = 0; i < 400 && Plot::now_plot != -1 && !Plot::showSelect; ++i) {
            clickAt(kBlankX, kBlankY);
            for (int f = 0; f < 600 && !Plot::showSelect && !settle(1); ++f) {}
        }
        return Plot::showSelect;
    }
    void choose(int option) {
        clickOn("s" + std::to_string(option));
        settle();
    }
    // Steps the running event until the next step crosses door `side`; the room and view the
    // crossing starts from, {-1, -1} when none came.
    std::pair<int, int> toCrossing(int side) {
        for (int i = 0; i < 400 && Plot::now_plot != -1; ++i) {
            const Plot& running = event(Plot::now_plot);
            for (int k = 1; k <= 2; ++k) {
                const rt::Value& next = running.entryAt(running.num + k);
                if (entryKind(next) == EntryKind::Command && next[0].asText() == "crossTheDoor" && next[1].asInt() == side)
                    return {Room::room, Room::cam};
            }
            step();
        }
        return {-1, -1};
    }
    bool inBar(int id) {
        for (int cell : Wpl::get)
            if (cell == id) return true;
        return false;
    }
    static std::vector<int> party() {
        std::vector<int> in;
        for (int c = 1; c < kCharacters; ++c)
            if (Plot::inParty(c)) in.push_back(c);
        return in;
    }
};

}  // namespace veskora::testing
