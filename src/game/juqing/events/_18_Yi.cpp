#include "game/juqing/events/_18_Yi.h"

#include "game/common/catalogue.h"
#include "game/juqing/line.h"
#include "game/world/door.h"
#include "game/world/room.h"

namespace veskora {
namespace {

constexpr int kControlRoom = 72, kFrontCorridor = 73;
constexpr int kLinesOneAndTwo = 1, kLineThree = 2, kLineFour = 4, kCorridor = 5, kLineFive = 6;
constexpr int kRushIn = 3, kEnding = 7, kEscape = 8;
constexpr int kDesperate = 2;  // "孤注一掷"
constexpr int kAlone = 22;     // the node of character 1 left alone
constexpr int kHotSides[] = {145, 146, 147, 148};
constexpr int kSecretRoomDoor = 154;

int controlRoomScene() {
    if (Line::got({4})) return kLineFour;
    if (Line::got({3})) return kLineThree;
    if (Line::got({5})) return kLineFive;
    return kLinesOneAndTwo;
}

}  // namespace

int _18_Yi::trigger(const PlotContext&) {
    int passage = 0;
    if (Room::room == kControlRoom && Line::f(plot_index)) passage = controlRoomScene();
    else if (Room::room == kFrontCorridor && inParty(8) == 1) passage = kCorridor;
    return passage != 0 && doneCount(passage) == 0 ? passage : 0;
}

// Line 3's choice: the desperate rescue leaves character 1 alone, in place of the escape.
int _18_Yi::jump() {
    if (index == kLineFour) return kEnding;
    if (index != kLineThree) return index;
    if (select != kDesperate) return kEscape;
    Line::arr.back() = kAlone;
    return kRushIn;
}

// Every blast leaves the control room's handles hot; the corridor's also jams the door to the
// secret room shut.
void _18_Yi::setValue() {
    Door* doors = gameDoors();
    if (!doors) return;
    for (int side : kHotSides) doors->setState(side, kHotHandle);
    if (entryAt(num)[1].asInt() == 2) doors->setState(kSecretRoomDoor, kBlocked);
}

}  // namespace veskora
