/*
 * Turns butterfly paintings on and off and opens the cabinet whose number is the sum of those
 * shown. Entry 0 of `re_arr` flags the shown paintings, entries 1 to 3 name the cabinets holding
 * items, and `re` carries the running sum. The constructor draws the cabinets and writes their
 * clip names into the waiting items. After that turnPainting() keeps flags and sum in step, and
 * the changing rooms read them.
 */
#include "game/miti/butterfly.h"

#include <string>

#include "game/common/click.h"
#include "game/common/screen.h"
#include "game/common/states.h"
#include "game/item/item.h"
#include "game/item/items.h"
#include "game/miti/parts.h"
#include "game/world/room.h"
#include "runtime/clip.h"

namespace veskora {
namespace {

constexpr int kGirlsShowers = 20, kGirlsChanging = 19, kBoysChanging = 37;
constexpr int kSecretDoor = 12, kSecretDoorOpen = 2;  // the door between the two showers
constexpr int kWaiting = 3;  // items placed by this puzzle
enum CabinetFrame { kClosed = 1, kOpened = 2 };

std::string cabinetName(int number) { return "c" + std::to_string(number); }

bool changingRoom(int room) { return room == kGirlsChanging || room == kBoysChanging; }

}  // namespace

_11_Butterfly::_11_Butterfly(ItemArray& items) {
    rt::Value shown = rt::Value::Array{""};  // no painting 0
    for (int k = 1; k <= kPaintings; ++k) shown.push(0);
    // The three ranges do not overlap, so no two items share a cabinet.
    re_arr = rt::Value::Array{shown, randomIn(1, 5), randomIn(6, 15), randomIn(16, kCabinets)};
    int next = 1;
    for (const auto& it : items) {
        if (next > kWaiting) break;
        // The first three items that carry the marker take entries 1, 2 and 3 in turn.
        if (it->p.size() == 1 && it->p[0].asText() == kCabinetMarker)
            it->p = rt::Value::Array{cabinetName(re_arr[next++].asInt()), 1};
    }
    // The first cabinet's number is a painting of room 20: it hangs shown from the start.
    re = re_arr[1];
    re_arr[0][re.asInt()] = 1;
}

// View 4 gives painting 1 in room 20 and 6 in room 38. Other views can give numbers outside 1 to
// 10, so the callers check the range.
int _11_Butterfly::painting(int room, int view) { return room == kGirlsShowers ? view - 3 : view + 2; }

bool _11_Butterfly::holdsItem(int cabinet) const {
    for (int k = 1; k <= kWaiting; ++k)
        if (re_arr[k].asInt() == cabinet) return true;
    return false;
}

void _11_Butterfly::showPainting(rt::DisplayObject* clip, int number) const {
    const bool shown = number >= 1 && number <= kPaintings && re_arr[0][number].asInt() == 1;
    showFrame(clip, shown ? number + 1 : 1);
}

void _11_Butterfly::showMiti(const ViewDraw& drawing) {
    if (rt::DisplayObject* clip = drawnClip(drawing, "m")) showPainting(clip, painting(drawing.room, drawing.cam));
    if (!changingRoom(drawing.room)) return;
    for (int n = 1; n <= kCabinets; ++n) {
        rt::DisplayObject* cabinet = onDrawn(drawing, cabinetName(n));
        if (!cabinet) continue;
        // Drawing the room shuts its cabinets again, whatever was open before.
        showFrame(cabinet, kClosed);
        showFrame(part(cabinet, "d1"), holdsItem(n) ? 2 : 1);
        showFrame(part(cabinet, "d2"), n == re.asInt() ? 2 : 1);
    }
}

// Room 38's paintings answer only once the secret door from room 20 is open.
void _11_Butterfly::turnPainting(const Click& click) {
    rt::DisplayObject* clip = viewClip("m");
    const bool show = hit(part(clip, "btn1"), click, true), hide = hit(part(clip, "btn2"), click, true);
    if (inputState() != Input::Free || !(show || hide)) return;
    const Miti* door = miti(kSecretDoor);
    if (Room::room != kGirlsShowers && !(door && door->zt == kSecretDoorOpen)) {
        Screen::showMessage("毫无反应……");
        return;
    }
    const int number = painting(Room::room, Room::cam);
    if (number < 1 || number > kPaintings) return;
    rt::Value& shown = re_arr[0][number];
    // Must return before `re` changes: adding a painting that is already shown would part the sum
    // from the flags.
    if (show == (shown.asInt() == 1)) return;  // already so
    shown = show ? 1 : 0;
    // With only 3 shown, showing 8 makes the sum 11 and `c11` the cabinet that opens; hiding 3
    // then leaves 8.
    re = re.asInt() + (show ? number : -number);
    showPainting(clip, number);
}

void _11_Butterfly::openCabinet(const Click& click) {
    // The sum runs from 0 to 55 but cabinets only from 1 to 30, so there may be no such clip; the
    // cast then gives null and the locked message is all that can follow.
    auto* cabinet = dynamic_cast<rt::Clip*>(onView(cabinetName(re.asInt())));
    if (cabinet && hit(cabinet, click, true)) {
        if (cabinet->currentFrame() == kClosed) {
            cabinet->gotoAndStop(kOpened);
            // An open cabinet shuts only by its `door`; a click elsewhere on it changes nothing,
            // and does not report it locked either.
            showItem();
        } else if (hit(part(cabinet, "door"), click, true)) {
            cabinet->gotoAndStop(kClosed);
        }
        return;
    }
    if (hit(onView("c"), click, true)) Screen::showMessage("锁住了。");
}

void _11_Butterfly::solve(const Click& click, bool) {
    turnPainting(click);
    if (changingRoom(Room::room)) openCabinet(click);
}

}  // namespace veskora
