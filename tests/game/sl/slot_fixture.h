#pragma once
#include <string>

#include "game/camera/album.h"
#include "game/camera/photo.h"
#include "game/common/catalogue.h"
#include "game/common/game_state.h"
#include "game/common/screen.h"
#include "game/common/states.h"
#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/juqing/line.h"
#include "game/juqing/plot.h"
#include "game/miti/miti.h"
#include "game/shell/snapshot.h"
#include "game/shell/time.h"
#include "game/sl/sl.h"
#include "game/world/door.h"
#include "game/world/map.h"
#include "game/world/room.h"
#include "runtime/store.h"
#include "support/main_fixture.h"

namespace veskora::testing {

// A game in play with the save/load dialog's help already skipped, and the clicks that save
// and load through the dialogs as a player would.
class SlotGame : public InGame {
protected:
    void startPlaying(int mode) {
        start(mode);
        SL::profile()["showTips"] = 2;
        play();
    }

    // Every kind of state the slot record keeps, moved away from where a new game has it.
    void dress() {
        Room::room = 31;
        Room::floor = 2;
        Room::cam = 5;
        Room::s_cam = 1;
        gameMap()->visit(31);  // where the player stands was entered
        Time::s = 4321;
        Map::autoMove = 3;
        Wpl::get[0] = 5;
        Wpl::get[1] = 9;
        Wpl::total = 2;
        item(5)->get = 1;
        item(9)->get = 1;
        item(9)->zt = 2;
        item(9)->chance = 0;
        item(12)->p = rt::Value::Array{40, 3};
        item(17)->mix = rt::Value::Array{19, 20};
        item(3)->re = "拆开了";
        item(3)->re_arr = rt::Value::Array{rt::Value::Array{1, 2}, 3};
        item(44)->zuheArr = rt::Value::Array{44, 48};
        item(4)->getNeedOther = 33;
        miti(3)->zt = 2;
        miti(3)->re = 7;
        miti(8)->re_arr = rt::Value::Array{rt::Value::Array{rt::Value::Array{1, 0}}};
        Door& doors = *gameDoors();
        doors.setState(33, kOpen);
        doors.zt[33] = doors.zt[34] = 1;
        doors.letter[5].active = 1;
        gameRoom()->f_lift(1);
        gameMap()->room[12] = 1;
        gameMap()->canshow1 = true;
        plot(5)->done[1] = 2;
        Line::arr = {2, 6, 7};
        Plot::ranks = {0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        Plot::knowName = std::vector<int>(12, 1);
        Plot::susu_room = 12;
        SL::profile()["ID"] = "阿明";
        Album::p = {takePhoto(*Screen::child(ui::kView)), {0xFF, 0xD8, 9}};
    }

    // Through the options dialog: the save dialog, slot n, yes, then back to play.
    void saveInSlot(int n) {
        clickOn("b_option");
        clickOn("Option.t_save");
        clickOn("SL.b" + std::to_string(n));
        clickOn("SL.tips.yes");
        clickOn("SL.back_btn");
        clickOn("Option.t_back");
        rt().runFrames(1);
    }

    // Out of the game to the menu through the options' exit, past the waiting screen.
    void leaveToMenu() {
        clickOn("b_option");
        clickOn("Option.t_exit");
        rt::Rect b = Main::ROOT->find("ExitGame.t_exit")->bounds();
        clickAt(b.x + b.w / 2, b.y + b.h / 2);
        rt().runFrames(62);
    }

    // The load dialog is open: slot n, yes.
    void loadSlot(int n) {
        clickOn("SL.b" + std::to_string(n));
        clickOn("SL.tips.yes");
    }

    rt::TextField& slotText(int n, const char* field) { return text("SL.b" + std::to_string(n) + "." + field); }
};

}  // namespace veskora::testing
