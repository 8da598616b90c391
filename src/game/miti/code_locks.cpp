#include "game/miti/code_locks.h"

#include "game/common/click.h"
#include "game/common/screen.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/juqing/plot.h"
#include "game/miti/parts.h"
#include "game/world/door.h"
#include "game/world/room.h"
#include "runtime/clip.h"
#include "runtime/text.h"

namespace veskora {
namespace {

constexpr int kTile = 14;       // the tile of room 12, which lock 57 wants taken
constexpr int kSoakedNote = 31;  // the paper note that tells the keypad's decimals
constexpr int kPiPoint = 10, kPiDelete = 11;
constexpr int kRoom57 = 36;
constexpr char kLock57[] = "m37_p2";
constexpr int kCodeEvent60 = 4;  // its first passage finds the code of doors 81/82
constexpr int kDoor60 = 81;

rt::Value zeros(int n) {
    rt::Value wheels = rt::Value::array();
    for (int k = 0; k < n; ++k) wheels.push(0);
    return wheels;
}

bool holding() { return Wpl::now_item != -1; }

rt::DisplayObject* onView(const std::string& name) { return Screen::child(std::string(ui::kViewLayer) + "." + name).get(); }

rt::DisplayObject* onDrawn(const ViewDraw& drawing, const std::string& name) {
    rt::Clip* layer = viewLayerOf(drawing.screen);
    return layer ? layer->child(name).get() : nullptr;
}

bool passagePlayed(int event, int passage) {
    const Plot* p = plot(event);
    return p && p->doneCount(passage) > 0;
}

void openDoor(int side) {
    if (Door* doors = gameDoors()) {
        doors->setState(side, kOpen);
        doors->setState(Door::partner(side), kOpen);
    }
}

}  // namespace

void _18_YuanZhouLv::showMiti(const ViewDraw& drawing) {
    rt::DisplayObject* pad = drawnClip(drawing, "m");
    if (!pad) pad = drawnClip(drawing, "s_m");
    if (!pad) return;
    showFrame(pad, int(zt) + 1);
    if (zt != 0) return;
    t.clear();
    if (auto* field = textPart(pad, "t")) field->setText("");
}

void _18_YuanZhouLv::solve(const Click& click, bool) {
    rt::DisplayObject* pad = viewClip("m");
    if (zt != 0 || !pad || pad->alpha != 1 || !hit(pad, click.x, click.y, true)) return;
    for (int k = 0; k <= kPiDelete; ++k) {
        if (!hit(part(pad, "b" + std::to_string(k)), click.x, click.y, true)) continue;
        if (k == kPiDelete) {
            if (!t.empty()) t.pop_back();
        } else if (t.size() < kLongest) {
            t += k == kPiPoint ? '.' : char('0' + k);
        }
        break;
    }
    if (auto* field = textPart(pad, "t")) field->setText(t);
    if (!hit(part(pad, "btn"), click.x, click.y, true)) {
        Screen::showMessage("");
        return;
    }
    const std::string wanted = re.isNumber() ? std::string(note).substr(0, size_t(re.asInt() + 2)) : "";
    if (t.empty() || t != wanted) {
        Screen::showMessage("密码错误。");
        return;
    }
    Screen::showMessage("密码正确。");
    Wpl::subItem(kSoakedNote, false);
    zt = 1;
    showFrame(pad, 2);
    showItem();
    Sounds::f_sound("on");
}

_57_Password::_57_Password() { re_arr = zeros(3); }

void _57_Password::showMiti(const ViewDraw& drawing) {
    if (drawing.room != kRoom57) return;
    rt::DisplayObject* lock = onDrawn(drawing, kLock57);
    showFrame(lock, int(zt) + 1);
    showWheels(lock, re_arr);
}

void _57_Password::solve(const Click& click, bool) {
    rt::DisplayObject* lock = onView(kLock57);
    if (inputState() != Input::Free || Room::room != kRoom57 || !hit(lock, click.x, click.y, true)) return;
    if (zt == 0) {
        turnWheel(lock, re_arr, click.x, click.y, false);
        if (hit(part(lock, "m37"), click.x, click.y, true)) {
            const Item* tile = item(kTile);
            if (joined(re_arr) == pw && tile && tile->get == 1) {
                zt = 1;
                Sounds::f_sound("on");
            } else {
                Screen::showMessage("密码错误。");
                Sounds::f_sound("lock");
            }
        }
    }
    showFrame(lock, int(zt) + 1);
    showItem();
}

_60_Password::_60_Password() { re_arr = zeros(4); }

void _60_Password::showMiti(const ViewDraw& drawing) {
    showWheels(drawnClip(drawing, "m"), re_arr);
    showWheels(drawnClip(drawing, "s_m"), re_arr);
}

void _60_Password::solve(const Click& click, bool) {
    rt::DisplayObject* lock = viewClip("m");
    rt::DisplayObject* outside = viewClip("s_m");
    if (!lock || !outside) return;
    if (zt != 0 && inputState() == Input::Free && !holding() && hit(outside, click.x, click.y, true)) {
        Screen::showMessage("门锁已解除。");
        return;
    }
    if (closeUp(click) != CloseUpClick::Inside) return;
    if (turnWheel(lock, re_arr, click.x, click.y, true)) showWheels(outside, re_arr);
    if (!hit(part(lock, "ok"), click.x, click.y, true)) return;
    if (zt != 0 || joined(re_arr) != pw || !passagePlayed(kCodeEvent60, 1)) {
        Screen::showMessage("密码错误。");
        return;
    }
    zt = 1;
    lock->alpha = 0;
    setInputState(Input::FreeNextFrame);
    openDoor(kDoor60);
    Screen::showMessage("门锁解除。");
    Sounds::f_sound("unlock");
}

}  // namespace veskora
