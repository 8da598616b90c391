/*
 * Moves the player between views and rooms and redraws the scene to match. The place is static
 * (floor, room, view, previous view), so Move_Ai can read it without a Room object. Clicks go
 * through camTurn for arrows and hotspots and roomTurn for doors; both change the place or the
 * door table first and then redraw through turn, which ends in draw. A door crossing is handed to
 * a Gd object with the input blocked, and a new one is refused while Gd::zt is not 0. The lift has
 * no drawing here: it is a set of door states switched together.
 */
#include "game/world/room.h"

#include <algorithm>
#include <utility>

#include "game/common/click.h"
#include "game/common/game_state.h"
#include "game/common/state_writer.h"
#include "game/common/screen.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/juqing/line.h"
#include "game/juqing/plot.h"
#include "game/miti/miti.h"
#include "game/world/clip_name.h"
#include "game/world/door.h"
#include "game/world/gd.h"
#include "game/world/map.h"
#include "game/world/state_clips.h"
#include "runtime/clip.h"
#include "runtime/text.h"

namespace veskora {
namespace {

constexpr double kSceneWidth = 600, kSceneHeight = 400;

// The world's part of the runner's `state`: place, doors, crossed, signs, lift.
void snapshot(StateWriter& state) {
    const Door* door = gameDoors();
    state.key("place").beginObject();
    // The static place holds numbers even when no Room exists, so the object is tested and nulls
    // are written instead of stale values.
    if (gameRoom())
        state.field("floor", Room::floor).field("room", Room::room).field("cam", Room::cam).field("s_cam", Room::s_cam);
    else
        state.key("floor").null().key("room").null().key("cam").null().key("s_cam").null();
    state.endObject();
    if (!door) {
        for (const char* key : {"doors", "crossed", "signs", "lift"}) state.key(key).null();
        return;
    }
    state.key("doors").beginObject();
    // Sides are numbered from 1, and numbers without a real side are left out, so a missing key
    // means there is no such side.
    for (int id = 1; id < Door::kSides; ++id)
        if (door->side(id).exists) state.field(std::to_string(id), int(door->state(id)));
    state.endObject();
    state.key("crossed").beginArray();
    for (int id = 1; id < Door::kSides; ++id)
        if (door->side(id).exists && door->zt[size_t(id)]) state.value(id);
    state.endArray();
    state.key("signs").beginObject();
    for (int k = 1; k <= Door::kSigns; ++k) state.field(std::to_string(k), door->letter[size_t(k)].active);
    state.endObject();
    state.field("lift", gameRoom() ? std::optional(gameRoom()->liftFloor()) : std::nullopt);
}

// The place is the game's; the room names are filled once a run, at start-up.
const bool registered =
    GameState::add({"Room", Lifetime::Game,
                    {saved("room", Room::room), saved("floor", Room::floor), saved("cam", Room::cam),
                     saved("s_cam", Room::s_cam)},
                    {}, snapshot}) &&
    GameState::add({"Room.tt", Lifetime::Run, {}, {transient(Room::tt)}, {}});

rt::Clip* scene() { return viewOf(Screen::MC.get()); }

// Hotspot and door clicks count only inside the scene's area.
bool inScene(const Click& click) {
    rt::Clip* mc = scene();
    if (!mc) return false;
    // Converting to the clip's own coordinates keeps the limits right wherever the scene is placed
    // or scaled.
    rt::Point local = mc->globalToLocal({click.x, click.y});
    return local.x <= kSceneWidth && local.y <= kSceneHeight;
}

// The clip `name` of the view layer when the click hits its shape.
bool hitIn(rt::Clip& view, const std::string& name, const Click& click) {
    auto clip = view.child(name);
    return clip && clip->hitTestPoint(click.x, click.y, true);
}

// Rooms index the table directly but views count from 1, so view 3 reads entry 2. An unknown room
// or view yields a shared empty list, which lets callers loop without checks; it is static because
// a reference is returned.
const std::vector<NavPair>& pairsOf(const std::vector<std::vector<std::vector<NavPair>>>& table, int room,
                                    int view) {
    static const std::vector<NavPair> none;
    if (room < 0 || room >= int(table.size()) || view < 1 || view > int(table[size_t(room)].size())) return none;
    return table[size_t(room)][size_t(view - 1)];
}

// Beaker 17 lies on one of four spots of room 46; only the close-up of its spot opens there.
bool beakerRule(int target) {
    Item* beaker = item(17);
    // With the beaker absent, or its first value not this room's number, no close-up is
    // restricted.
    if (!beaker || !beaker->p[0].isNumber() || beaker->p[0].asInt() != Room::room) return true;
    // Only targets 5 to 16 are restricted. With 12 stored in p[1], target 8 opens (8 + 4 = 12) and
    // target 9 stays shut.
    return target < 5 || target > 16 || target + 4 == beaker->p[1].asInt();
}

// The full pool keeps two close-ups shut until the pool's story event has begun.
bool poolRule(int hotspot) {
    if (Room::room != 17 || (hotspot != 2 && hotspot != 3)) return true;
    Miti* wheel = miti(28);
    Plot* pool = plot(28);
    // Both signs must be missing to keep them shut: a wheel whose zt has left 0, or a nonzero
    // count from the event, opens them, as does having no wheel at all.
    return !(wheel && wheel->zt == 0 && (!pool || pool->doneCount(1) == 0));
}

// Where the lift stands, what each car door turns from and into: {side, from, to}.
struct CarDoorChange {
    int side;
    DoorState from, to;
};
struct LiftRow {
    int floor;
    CarDoorChange doors[4];
};
// At most one door per row turns to kOpen; liftFloor relies on this to read the floor back from
// the doors. Sides and their order are the same in each row.
const std::vector<LiftRow> kLift = {
    {1, {{20, kLiftAway, kOpen}, {70, kOpen, kLiftAway}, {106, kOpen, kLiftAway}, {274, kOpen, kLiftAway}}},   // car 9
    {2, {{20, kOpen, kLiftAway}, {70, kLiftAway, kOpen}, {106, kOpen, kLiftAway}, {274, kOpen, kLiftAway}}},   // car 28
    {3, {{20, kOpen, kLiftAway}, {70, kOpen, kLiftAway}, {106, kLiftAway, kOpen}, {274, kOpen, kLiftAway}}},   // car 47
    {-1, {{20, kOpen, kLiftAway}, {70, kOpen, kLiftAway}, {106, kOpen, kLiftAway}, {274, kOpen, kLiftAway}}},  // car 75 has no car door
    {-2, {{20, kOpen, kLiftAway}, {70, kOpen, kLiftAway}, {106, kOpen, kLiftAway}, {274, kLiftAway, kOpen}}},  // car 81
};

}  // namespace

// Names are indexed by room number, so numbers in the room table must stay below 105, as for f and
// h in the constructor.
void Room::f_tt() {
    tt.assign(105, "");
    for (const RoomInfo& info : roomTable()) tt[size_t(info.room)] = info.name;
}

Room::Room() : f(105), h(105) {
    if (rt::Clip* mc = scene()) mc->gotoAndStop(room);
    for (const RoomInfo& info : roomTable())
        for (const ViewNav& v : info.views) {
            // Views are appended in table order, and pairsOf finds view v at position v - 1, so a
            // room's views must be listed in number order without gaps.
            f[size_t(info.room)].push_back(v.arrows);
            h[size_t(info.room)].push_back(v.hotspots);
        }
    // Comes last because it reads the arrows just filled in.
    camShow();
}

Room::~Room() = default;

// With a clip, the given room and view are drawn there as a preview and the player's place stays
// untouched; without one, previewRoom and previewView are ignored. A preview's title is emptied
// because camShow, which writes titles, serves only the live screen.
void Room::turn(bool step, std::shared_ptr<rt::Clip> clip, int previewRoom, int previewView, bool mark) {
    if (clip) {
        if (auto title = clip->find(ui::kViewTitle))
            if (auto* text = dynamic_cast<rt::TextField*>(title.get())) text->setText("");
        draw({clip.get(), previewRoom, previewView, true}, step, mark);
    } else {
        draw({Screen::MC.get(), room, cam, false}, step, mark);
    }
}

void Room::draw(const ViewDraw& drawing, bool step, bool mark) {
    if (rt::Clip* mc = viewOf(drawing.screen)) mc->gotoAndStop(drawing.room);
    // Looked up after the room frame is set, so the layer found is the one present on the new
    // frame.
    rt::Clip* view = viewLayerOf(drawing.screen);
    if (view) view->gotoAndStop(drawing.cam);
    if (GameObjects::_miti)
        for (auto& m : *GameObjects::_miti) m->showMiti(drawing);
    if (view)
        for (int n = 1; n <= 50; ++n)
            if (auto spot = view->child(clipName("mc", n))) spot->alpha = 0;
    if (!drawing.preview && floor != 0) {
        Map* map = gameMap();
        Door* doors = gameDoors();
        // The visit is recorded before the small map is drawn, so the drawing already counts this
        // room. With mark false both are left as they were.
        if (mark && map && doors) {
            map->visit(room);
            map->mapShow(Screen::clip(ui::kSmallMap), *doors);
        }
        camShow();
        if (GameObjects::_item) {
            // No real click exists during a redraw, so items get one made from the screen clip's
            // position.
            const Click at{Screen::MC ? Screen::MC->x : 0, Screen::MC ? Screen::MC->y : 0, nullptr};
            for (auto& it : *GameObjects::_item) {
                it->showItem();
                it->special(at);
            }
        }
    }
    // Outside the live branch, so a preview asked for with step also sounds, using the drawn
    // room's step.
    if (step) Sounds::f_sound(Sounds::roomStep(drawing.room));
    Door* doors = gameDoors();
    if (!view || !doors) return;
    doors->showLetter(*view);
    for (const StateClip& row : stateClips()) {
        // The first row matching room and view ends the search even if its clip is missing, so row
        // order matters.
        if (!row.shownIn(drawing.room, drawing.cam)) continue;
        if (auto c = view->child<rt::Clip>(row.name)) row.show(*c, *doors);
        return;
    }
}

void Room::camShow() {
    if (auto* fx = Screen::clip(ui::kArrows)) {
        // All four arrows go to frame 2 first; otherwise those of the previous view would remain
        // on frame 1.
        for (int n = 1; n <= 4; ++n)
            if (auto arrow = fx->child<rt::Clip>(clipName("f", n))) arrow->gotoAndStop(2);
        for (const NavPair& pair : pairsOf(f, room, cam)) {
            auto arrow = fx->child<rt::Clip>(clipName("f", pair.n));
            if (!arrow) continue;
            arrow->gotoAndStop(1);
            if (auto fw = arrow->child<rt::Clip>("fw")) fw->gotoAndStop(GameFlags::AND ? 2 : 1);
        }
    }
    if (auto* title = Screen::text(ui::kViewTitle))
        title->setText(room >= 0 && room < int(tt.size()) ? tt[size_t(room)] : "");
}

void Room::camTurn(const Click& click) {
    const int before = cam;
    rt::Clip* fx = Screen::clip(ui::kArrows);
    for (const NavPair& pair : pairsOf(f, room, cam)) {
        auto arrow = fx ? fx->child(clipName("f", pair.n)) : nullptr;
        if (!arrow || !arrow->hitTestPoint(click.x, click.y, true)) continue;
        Screen::showMessage("");
        // Going back leaves s_cam alone. From view 2 into view 7, s_cam is 2 and cam 7; the back
        // arrow makes cam 2 again.
        if (pair.target == kBackView) {
            cam = s_cam;
        } else {
            s_cam = cam;
            cam = pair.target;
        }
        turn(true);
        break;
    }
    // Without this return, the same click would also be tested against the hotspots of the view
    // just entered.
    if (cam != before) return;
    rt::Clip* view = Screen::clip(ui::kViewLayer);
    if (!view || !inScene(click)) return;
    for (const NavPair& pair : pairsOf(h, room, cam)) {
        // A hotspot refused by a rule does not end the search, so an overlapping one can still
        // take the click.
        if (!hitIn(*view, clipName("h", pair.n), click) || !beakerRule(pair.target) || !poolRule(pair.n)) continue;
        s_cam = cam;
        cam = pair.target;
        turn();
        return;
    }
}

void Room::roomTurn(const Click& click) {
    Door* doorTable = gameDoors();
    if (!doorTable) return;
    Door& doors = *doorTable;
    // Cleared before any test, so a click that misses leaves no earlier door selected for
    // crossTheDoor.
    doors.door = -1;
    rt::Clip* view = Screen::viewLayer();
    if (!view || !inScene(click)) return;
    // One past the last side number, standing for no door hit.
    int id = Door::kSides;
    for (const auto& [n, clip] : numberedChildren(*view, "d", 1, Door::kSides))
        if (clip->hitTestPoint(click.x, click.y, true)) {
            id = n;
            break;
        }
    if (id == Door::kSides) return;
    doors.door = id;
    if (Miti* pool = miti(28)) pool->f_door();
    bool opened = false;
    if (doors.state(id) != kOpen && GameObjects::_item && gameMap() && doors.f_door(*GameObjects::_item, *gameMap())) {
        turn();
        opened = true;
    }
    // A door this click opened is crossed by the next: the story's second pass sees it open
    // first (the zodiac question of an unlit sign, a scene at a way out).
    if (opened || doors.state(id) != kOpen || Wpl::now_item != -1) return;
    // The input state is read after this call, so whatever state it leaves decides whether the
    // crossing starts.
    doors.f_letter();
    if (inputState() == Input::Free) crossTheDoor();
}

void Room::bgm() {
    // At volume 0 nothing is chosen after the clear; bgm has to run again once the volume is
    // raised.
    if (Sounds::getBgmVol() == 0) {
        Sounds::f_bgm("clear");
        return;
    }
    Sounds::f_bgm(Sounds::roomAmbience(room));
    if (Plot::now_plot != -1) return;  // a story event keeps its own music
    Sounds::f_bgm(Sounds::roomMusic(room, Line::last()));
}

// Side -1 means the door already selected, as roomTurn leaves it. A story may cross a door whose
// clip is not in the current view.
void Room::crossTheDoor(int side, bool story) {
    // While a crossing is under way, another request is dropped and leaves `door` alone.
    Door* doorTable = gameDoors();
    if (!doorTable || Gd::zt != 0) return;
    Door& doors = *doorTable;
    if (side != -1) doors.door = side;
    const int s = doors.door;
    rt::Clip* view = Screen::clip(ui::kViewLayer);
    // Nothing to zoom into: no side selected, or (but for a story) its clip is not in this view.
    if (!doors.side(s).exists || !view || (!story && !view->child(clipName("d", s)))) return;
    const int partner = Door::partner(s);
    doors.zt[size_t(s)] = 1;
    doors.setState(s, kOpen);
    doors.zt[size_t(partner)] = 1;
    // A partner with a broken handle or one that cannot open keeps its state, so the way back can
    // stay shut after crossing.
    if (doors.state(partner) != kBrokenHandle && doors.state(partner) != kCannotOpen) doors.setState(partner, kOpen);
    // The walk never routes through an unlit sign's door; a crossing it makes lights the sign.
    if (inputState() == Input::AutoMove) doors.f_letter(true);
    // Must follow the test above, which would no longer see AutoMove. Move_Ai::tick also idles
    // until that state returns.
    setInputState(Input::Blocked);
    // Kept in a member so the crossing outlives this call.
    gd_ = std::make_unique<Gd>(*this, doors, story);
    gd_->f_gd(s, partner);
}

// Each door changes only from its expected state, so one in another state, such as locked, is left
// alone. Moving from floor 1 to 2 turns side 20 to kLiftAway and side 70 to kOpen. A floor without
// a row changes nothing.
void Room::f_lift(int liftAt) {
    Door* doors = gameDoors();
    if (!doors) return;
    for (const LiftRow& row : kLift) {
        if (row.floor != liftAt) continue;
        for (const CarDoorChange& c : row.doors)
            if (doors->state(c.side) == c.from) doors->setState(c.side, c.to);
        lift_ = liftAt;
    }
}

// An open car door decides: side 70 open gives 2. Floor -1 has no car door, so with none open the
// last value set by f_lift answers.
int Room::liftFloor() const {
    if (const Door* doors = gameDoors())
        for (const LiftRow& row : kLift)
            for (const CarDoorChange& c : row.doors)
                if (c.to == kOpen && doors->state(c.side) == kOpen) return row.floor;
    return lift_;
}

}  // namespace veskora
