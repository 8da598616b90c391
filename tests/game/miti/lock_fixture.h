#pragma once
#include <string>
#include <vector>

#include "game/common/screen.h"
#include "game/common/states.h"
#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/juqing/line.h"
#include "game/miti/miti.h"
#include "game/world/door.h"
#include "game/world/room.h"
#include "game/world/room_table.h"
#include "runtime/clip.h"
#include "runtime/sound.h"
#include "support/main_fixture.h"

namespace veskora::testing {

// A game in free exploration, with the helpers the lock puzzles' tests share: carrying and
// holding items, going to a view, the clips of the view, doors and sounds.
class LockGame : public InGame {
protected:
    void SetUp() override { begin(Mode::MainGame); }
    void begin(int mode) {
        start(mode);
        Line::arr = mode == Mode::Tutorial ? std::vector<int>{100} : std::vector<int>{};  // as the menu sets it
        play();
        plot(6)->done[1] = 1;  // the remark that takes the first click in a lift hall, heard
    }
    // Into the bar, as a story event gives it.
    void carry(int id) { item(id)->gt(); }
    // Carried and taken in hand.
    void hold(int id) {
        if (item(id)->get == 0) carry(id);
        Wpl::now_item = id;
    }
    bool inBar(int id) {
        for (int slot : Wpl::get)
            if (slot == id) return true;
        return false;
    }
    void go(int room, int view) { moveTo(room, roomInfo(room)->floor, view); }
    // A clip of the view layer, by its path below the layer.
    rt::Clip& view(const std::string& path) { return clip(std::string(ui::kViewLayer) + "." + path); }
    void click(const std::string& path) { clickOn(std::string(ui::kViewLayer) + "." + path); }
    std::string message() { return text(ui::kMessage).text(); }
    Miti& puzzle(int id) { return *miti(id); }
    DoorState door(int side) { return gameDoors()->state(side); }
    std::vector<std::string> sounds() {
        std::vector<std::string> out;
        for (const auto& p : live().audio().log) out.push_back(p.symbol);
        return out;
    }
    void clearSounds() { live().audio().log.clear(); }
};

}  // namespace veskora::testing
