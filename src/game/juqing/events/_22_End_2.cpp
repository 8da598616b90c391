#include "game/juqing/events/_22_End_2.h"

#include <string>

#include "game/common/catalogue.h"
#include "game/common/screen.h"
#include "game/juqing/line.h"
#include "game/miti/sockets.h"
#include "game/world/door.h"
#include "game/world/room.h"

namespace veskora {
namespace {

constexpr int kHeldDown = 1, kThreeCoins = 2, kDawn = 3, kInstitute = 4, kEnding = 5, kReminder = 6;
constexpr int kCorridor = 79;
constexpr int kTrueEnding = 52;  // the node of following character 8 on line 5
constexpr int kLastDoor = 151;   // opened by the three coins
constexpr int kSecurityRoom[] = {219, 220};
constexpr int kSecretRoomDoor = 153;
constexpr int kTwoCoins = 56;

// The security room opens, the way back to the secret room jams, and the two-coin slots break,
// giving back the coins they held.
void breakIn() {
    if (Door* doors = gameDoors()) {
        for (int side : kSecurityRoom) doors->setState(side, kOpen);
        doors->setState(kSecretRoomDoor, kBlocked);
    }
    if (auto* slots = dynamic_cast<_56_Coin*>(miti(kTwoCoins))) slots->breakDown();
}

bool lastDoorOpen() {
    const Door* doors = gameDoors();
    return doors && doors->state(kLastDoor) == kOpen;
}

// The arrows by their drawn shape (their box covers the view), or the clip of door 150.
bool wandersOff(const Click& click) {
    return Screen::hits(ui::kArrows, click.x, click.y, true) ||
           Screen::hits(std::string(ui::kViewLayer) + ".d150", click.x, click.y, true);
}

}  // namespace

int _22_End_2::trigger(const PlotContext& context) {
    if (Room::room == kCorridor && doneCount(kHeldDown) != 1 && Line::f(plot_index)) {
        breakIn();
        return kHeldDown;
    }
    // Only the true ending's road reaches the dawn: another line's last node would record its
    // own ending with this scene.
    if (lastDoorOpen() && doneCount(kDawn) != 1 && Line::got({kTrueEnding})) return kDawn;
    if (doneCount(kHeldDown) != 0 && wandersOff(context.click)) return kReminder;
    return 0;
}

int _22_End_2::jump() {
    if (index == kHeldDown) return kThreeCoins;
    if (index == kDawn) return kInstitute;
    if (index == kInstitute) return kEnding;
    return index;
}

void _22_End_2::setValue() {
    if (entryAt(num)[1].asInt() == 1) hidePlayPanels();
}

}  // namespace veskora
