#include "game/juqing/events/_12_LingZiXian.h"

#include "game/common/catalogue.h"
#include "game/item/item.h"
#include "game/juqing/line.h"
#include "game/miti/miti.h"
#include "game/world/door.h"
#include "game/world/room.h"

namespace veskora {
namespace {

constexpr int kSportsStore = 12;
constexpr int kLineFive = 5;
constexpr int kFollowed = 50, kFollowedOnFive = 52, kFollowedOnOneAndTwo = 51;
constexpr int kDeclined = 12, kDeclinedOnFive = 15;
constexpr int kRoom51First = 25, kDeclinedAfterRoom51 = 16;  // room 51 seen before the store on line 5
constexpr int kPaintings = 17, kDrySocket = 62;  // solved for her: she came this way first
constexpr int kSocketBlock = 51;                 // the block of the paintings, never in the bar
constexpr int kPisces = 12;
constexpr int kLockerDoor[] = {45, 46};
constexpr int kThirdFloorDoors[] = {123, 124, 91, 92};  // she picked them on her way up
// On line 5 she has been through the physics lab (43/45) and the boys' changing room (36/37):
// their water-key doors are the only way to the lab's tile and the showers' toilets, and the
// water key cannot be had once she is followed (its tap panel needs washrooms only the key
// rack opens, the art room's colours need the block she took).
constexpr int kLineFiveDoors[] = {99, 100, 217, 218};

bool onLineFive() { return !Line::arr.empty() && Line::arr.front() == kLineFive; }

}  // namespace

int _12_LingZiXian::trigger(const PlotContext&) {
    if (Room::room != kSportsStore || doneCount(1) == 1 || doneCount(2) == 1 || doneCount(7) == 1) return 0;
    if (!Line::f(plot_index, false)) return 0;
    if (!Line::got({kLineFive})) return 2;
    const Plot* openings = plot(3);
    return openings && openings->doneCount(2) == 0 ? 1 : 7;
}

int _12_LingZiXian::jump() {
    if (index == 4 || index == 5) return 8;
    if (index != 1 && index != 2) return index;
    return select == 1 ? follow() : decline();
}

int _12_LingZiXian::follow() {
    Line::add(kFollowed);
    const bool five = onLineFive();
    Line::add(five ? kFollowedOnFive : kFollowedOnOneAndTwo);
    for (int id : {kPaintings, kDrySocket})
        if (Miti* solved = miti(id)) solved->zt = 1;
    if (Item* block = item(kSocketBlock)) block->get = 1;
    if (Door* doors = gameDoors()) {
        for (int side : kLockerDoor) doors->setState(side, kOpen);
        doors->letter[kPisces].active = 1;
        if (Line::got({1}) || Line::got({2}))
            for (int side : kThirdFloorDoors) doors->setState(side, kPicked);
        if (five)
            for (int side : kLineFiveDoors) doors->setState(side, kPicked);
    }
    if (Room* room = gameRoom()) room->turn();
    return five ? 4 : 5;
}

int _12_LingZiXian::decline() {
    if (!onLineFive()) {
        Line::add(kDeclined);
        return 6;
    }
    Line::add(Line::last() == kRoom51First ? kDeclinedAfterRoom51 : kDeclinedOnFive);
    return 3;
}

}  // namespace veskora
