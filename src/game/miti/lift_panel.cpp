/*
 * Draws the lift panel and takes the battery that powers the lift doors. The drawing follows `zt`
 * for the groove and the drawn room's floor for the buttons. A click in the groove moves `zt` from
 * 0 to 1 once, spending the battery; after that it only brings a message.
 */
#include "game/miti/lift_panel.h"

#include "game/common/click.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/item/wpl.h"
#include "game/miti/parts.h"
#include "game/world/clip_name.h"
#include "game/world/room.h"
#include "game/world/room_table.h"
#include "runtime/clip.h"

namespace veskora {
namespace {

constexpr int kBattery = 9;
constexpr int kPanelView = 2;
constexpr int kFirstDoor = 173, kLastDoor = 182;  // the lift halls' corridor doors
constexpr int kFloors[] = {-2, -1, 1, 2, 3};      // button b<floor + 2>; no floor 0 in the building
enum Info { kGroove, kPowered, kAlready };

}  // namespace

_2_Lift::_2_Lift() { info = {"一个凹槽。", "装上蓄电池，电梯门电力恢复。", "已装上蓄电池。"}; }

void _2_Lift::showMiti(const ViewDraw& drawing) {
    rt::DisplayObject* panel = drawnClip(drawing, "m");
    if (!panel) return;
    showFrame(partOf(panel, "mc"), zt == 0 ? 1 : 2);
    const RoomInfo* here = roomInfo(drawing.room);
    // Floor -2 has button b0 and floor 3 has b5; b2 is passed over because there is no floor 0. A
    // room without a table entry leaves all the buttons at frame 1.
    for (int floor : kFloors) showFrame(partOf(panel, clipName("b", floor + 2)), here && here->floor == floor ? 2 : 1);
}

void _2_Lift::solve(const Click& click, bool) {
    rt::DisplayObject* panel = viewClip("m");
    if (inputState() != Input::Free || Room::cam != kPanelView || !hit(panel, click, true)) return;
    rt::Clip* groove = partOf(panel, "mc");
    if (!hit(groove, click, false)) return;
    if (zt != 0) {
        Screen::showMessage(info[kAlready]);
    } else if (Wpl::now_item == kBattery) {
        zt = 1;
        Wpl::subItem(kBattery);
        Screen::showMessage(info[kPowered]);
        groove->gotoAndStop(2);
        Sounds::f_sound("on");
        // Sides 181 and 182 also follow the pool: while it is drained, the pool wheel's f_door
        // turns them from kOpen to kWater.
        for (int side = kFirstDoor; side <= kLastDoor; ++side) setDoors({side}, kOpen);
    } else {
        Screen::showMessage(info[kGroove]);
    }
}

}  // namespace veskora
