/*
 * Puts the options dialog or the guide panel over the in-game screen and carries out its clicks.
 * Opening either one stops the play clock and blocks the input before anything is drawn. A click
 * on t_back calls resumePlay and then closes, while saving, loading and leaving close the options
 * without calling it. The music and sound switches change Sounds first and then copy the resulting
 * volume into the profile.
 */
#include "game/shell/option.h"

#include "game/common/catalogue.h"
#include "game/common/screen.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/shell/time.h"
#include "game/sl/sl.h"
#include "game/world/door.h"
#include "game/world/room.h"
#include "runtime/runtime.h"
#include "runtime/text.h"

namespace veskora {
namespace {

constexpr double kOn = 0.5;  // the volume a switch turns on

// Only creates and places the dialog; it reaches the stage when the caller passes it to show().
template <class T>
std::shared_ptr<T> popup(const char* symbol) {
    auto dialog = Dialog::make<T>(symbol);
    dialog->x = 200;
    dialog->y = 75;
    return dialog;
}

// What opening the options dialog or the guide panel does to the game beneath.
void pausePlay() {
    Time::stopTime();
    setInputState(Input::Blocked);
}

// Either lookup may give null, and then that half is skipped.
void clearMessageAndDoor() {
    if (auto* tt = Screen::text(ui::kMessage)) tt->setText("");
    if (Door* doors = gameDoors()) doors->door = -1;
}

void resumePlay() {
    Time::startTime();
    setInputState(Input::FreeNextFrame);
}

void mark(rt::Container& in, const char* name, bool on) {
    if (auto box = in.child<rt::CheckBox>(name)) box->selected = on;
}

}  // namespace

std::shared_ptr<Option> Option::open() {
    pausePlay();
    auto dialog = popup<Option>("Option");
    // With no screen to sit on, the dialog is returned unshown and without its labels.
    if (!Screen::MC) return dialog;
    dialog->show(*Screen::MC, *dialog);
    const struct {
        const char* name;
        const char* text;
    } texts[] = {{"t_option", "选项"}, {"t_save", "保存游戏"}, {"t_load", "读取游戏"}, {"t_sound", "音效"},
                 {"t_music", "音乐"},  {"t_tips", "提示框"},   {"t_exit", "回主菜单"}};
    for (const auto& t : texts) setText(*dialog, t.name, t.text);
    // The volume itself is the switch's state, so any value other than 0 is marked as on.
    mark(*dialog, "b_music", Sounds::getBgmVol() != 0);
    mark(*dialog, "b_sound", Sounds::getBgsVol() != 0);
    mark(*dialog, "b_tips", std::as_const(SL::profile())["showTipsBox"].asBool());
    clearMessageAndDoor();
    return dialog;
}

void Option::click(double x, double y) {
    rt::Value& profile = SL::profile();
    if (hit("t_save", x, y, true)) {
        toSaveDialog(1);
    } else if (hit("t_load", x, y, true)) {
        toSaveDialog(2);
    } else if (hit("b_music", x, y, true)) {
        // Switching off sends "clear" besides setting the volume to 0, so switching on has to ask
        // the room for its music again.
        if (Sounds::getBgmVol() == 0) {
            Sounds::setBgmVol(kOn);
            if (Room* room = gameRoom()) room->bgm();
        } else {
            Sounds::setBgmVol(0);
            Sounds::f_bgm("clear");
        }
        profile["muisc"] = Sounds::getBgmVol();
    } else if (hit("b_sound", x, y, true)) {
        Sounds::setBgsVol(Sounds::getBgsVol() == 0 ? kOn : 0);
        profile["sound"] = Sounds::getBgsVol();
    } else if (hit("b_tips", x, y, true)) {
        profile["showTipsBox"] = !std::as_const(profile)["showTipsBox"].asBool();
        SL::saveProfile();  // the switch holds across runs
    } else if (hit("t_back", x, y, false)) {
        resumePlay();
        close();
    } else if (hit("t_exit", x, y, true)) {
        ExitGame::open(1);
        close();
    }
}

void Option::toSaveDialog(int mode) {
    // Holds a reference across close(), so this object lives until the function returns.
    auto keep = self();
    close();
    // Set before the dialog opens: 1 from the save button, 2 from the load button.
    SL::sl_mode = mode;
    SL::openDialog();
}

std::shared_ptr<Ckgl> Ckgl::open() {
    pausePlay();
    auto panel = popup<Ckgl>("Ckgl");
    if (!Screen::MC) return panel;
    clearMessageAndDoor();
    panel->show(*Screen::MC, *panel);
    return panel;
}

void Ckgl::click(double x, double y) {
    if (!hit("t_back", x, y, false)) return;
    resumePlay();
    close();
}

}  // namespace veskora
