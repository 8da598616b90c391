/*
 * Slides a wall aside and back by rewriting the states of a fixed list of door sides, the target
 * room of one door, and the hotspots of a room 1 view. A battery placed in a panel takes zt from 0
 * to 1, and the panel's button then switches it between 1 (wall in place) and 2 (wall aside). The
 * door states found before a move are kept in re_arr, so moving back depends on an earlier move
 * aside. Drawing derives its frames from zt and from re, the room whose panel holds the battery.
 */
#include "game/miti/move_wall.h"

#include "game/common/click.h"
#include "game/common/game_state.h"
#include "game/common/state_writer.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/item/wpl.h"
#include "game/juqing/line.h"
#include "game/juqing/movie/movie.h"
#include "game/miti/parts.h"
#include "game/world/door.h"
#include "game/world/room.h"
#include "runtime/clip.h"

namespace veskora {
namespace {

constexpr int kRedirected = 189;        // room 84's door to the kitchen
constexpr int kKitchen = 4, kPassage = 89;
constexpr NavPair kToView4{2, 4};       // hotspot 2 of room 1's third view
constexpr int kWallRoom = 1, kWallView = 3;
constexpr int kBattery = 9;
constexpr int kTutorialNode = 100;
// Indexes into info, so the order must match the list set in the constructor.
enum Info { kSaysNoPower, kSaysGroove, kSaysPowered };

// Whether the wall stands aside, for the runner's `state`.
const bool registered = GameState::add({"MoveWall", Lifetime::Game, {}, {}, [](StateWriter& state) {
                                            const Miti* wall = miti(30);
                                            state.field("wall", wall && wall->zt == 2);
                                        }});

// A row's position ties it to its saved state: stored[k] belongs to row k, so door side 9 in the
// third row uses stored[2].
const std::vector<WallSide> kSides = {
    {3, kNotYetOpen},    // room 1 view 3, to room 3
    {4, kBlocked},       // room 3, to room 1
    {9, kNotYetOpen},    // room 5, to room 1
    {10, kNotYetOpen},   // room 1 view 3, to room 5
    {11, kNotYetOpen},   // room 5 view 2, to room 1 view 4
    {12, kNotYetOpen},   // room 1 view 4, to room 5 view 2
    {191, kBlocked},     // room 84 view 2, to room 1 view 4
    {192, kNotYetOpen},  // room 1 view 4, to room 84 view 2
    {239, kOpen},        // room 89 view 2, to room 82 view 2
    {240, kOpen},        // room 82 view 2, to room 89 view 2
};

void leadTo(Door& doors, int room) {
    doors.d[size_t(kRedirected)].room = room;
    doors.f_room();
}

}  // namespace

const std::vector<WallSide>& wallSides() { return kSides; }

std::vector<NavPair> roomOneView3Hotspots(bool moved) {
    if (moved) return {};
    return {kToView4};
}

void moveWallAside(Door& doors, rt::Value& stored, std::vector<NavPair>& roomOneView3) {
    stored = rt::Value::array();
    for (const WallSide& s : kSides) {
        // The old state has to be read before the next line overwrites it, or there would be
        // nothing to restore.
        stored.push(int(doors.state(s.side)));
        doors.setState(s.side, s.moved);
    }
    leadTo(doors, kPassage);
    roomOneView3 = roomOneView3Hotspots(true);
}

void moveWallBack(Door& doors, const rt::Value& stored, std::vector<NavPair>& roomOneView3) {
    for (size_t k = 0; k < kSides.size(); ++k)
        if (stored[k].isNumber()) doors.setState(kSides[k].side, DoorState(stored[k].asInt()));
    leadTo(doors, kKitchen);
    roomOneView3 = roomOneView3Hotspots(false);
}

_30_MoveWall::_30_MoveWall() {
    re = 0;
    info = {"电力不足。", "一个凹槽。", "装入蓄电池，电力恢复。"};
}

void _30_MoveWall::showMiti(const ViewDraw& drawing) {
    rt::DisplayObject* clip = drawnClip(drawing, "m");
    if (!clip) return;
    if (drawing.room == kWallRoom) {
        // Views count from 1 but the array from 0, so view 3 is index 2. Setting the hotspots on
        // each draw keeps them in step with zt.
        if (Room* room = gameRoom()) room->h[kWallRoom][kWallView - 1] = roomOneView3Hotspots(zt == 2);
        showFrame(clip, int(zt) + 1);
        return;
    }
    // A panel in a room other than re stays on frame 1, even while the wall is powered or aside.
    const int frame = re.asInt() == drawing.room ? int(zt) + 1 : 1;
    showFrame(clip, frame);
    showFrame(partOf(clip, "btn"), frame);
}

void _30_MoveWall::move(bool aside) {
    Door* doors = gameDoors();
    Room* room = gameRoom();
    if (!doors || !room) return;
    auto& hotspots = room->h[kWallRoom][kWallView - 1];
    if (aside)
        moveWallAside(*doors, re_arr, hotspots);
    else
        moveWallBack(*doors, re_arr, hotspots);
    zt = aside ? 2 : 1;
}

void _30_MoveWall::solve(const Click& click, bool) {
    // Runs before the input check, so the story node moves the wall even while input is not free.
    // The zt test stops a second move aside from saving the moved states over the originals.
    if (zt != 2 && Line::got({kTutorialNode})) move(true);
    rt::DisplayObject* panel = viewClip("m");
    if (inputState() != Input::Free || Room::room == kWallRoom || !panel) return;
    rt::Clip* button = partOf(panel, "btn");
    if (zt == 0) {
        if (hit(partOf(panel, "ao"), click, true)) {
            if (Wpl::now_item == kBattery) {
                zt = 1;
                Screen::showMessage(info[kSaysPowered]);
                Wpl::subItem(kBattery);
                // Ties the power to this room; the button test below rejects panels elsewhere.
                re = Room::room;
                Sounds::f_sound("on");
                showFrame(panel, 2);
                showFrame(button, 2);
            } else {
                Screen::showMessage(info[kSaysGroove]);
            }
        }
        if (hit(button, click, true)) Screen::showMessage(info[kSaysNoPower]);
        return;
    }
    if (re.asInt() != Room::room || !hit(button, click, true)) return;
    // Here zt is 1 or 2: from 1 the wall moves aside and the panel shows frame 3, from 2 it
    // returns and shows frame 2.
    const bool aside = zt == 1;
    move(aside);
    setInputState(Input::Blocked);  // until the cut-scene of the sliding wall ends
    Movie::play(aside ? "WallGo" : "WallBack");
    Sounds::f_sound("on");
    showFrame(panel, int(zt) + 1);
    showFrame(button, int(zt) + 1);
}

}  // namespace veskora
