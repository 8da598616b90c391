#include "game/world/room.h"

#include <algorithm>
#include <utility>

#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/juqing/line.h"
#include "game/juqing/plot.h"
#include "game/miti/miti.h"
#include "game/shell/game.h"
#include "game/shell/main.h"
#include "game/shell/sounds.h"
#include "game/world/clip_name.h"
#include "game/world/door.h"
#include "game/world/gd.h"
#include "game/world/map.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"
#include "runtime/text.h"

namespace veskora {
namespace {

constexpr double kSceneWidth = 600, kSceneHeight = 400;

rt::Clip* scene() { return Main::MC ? Main::MC->child<rt::Clip>("mc").get() : nullptr; }
rt::Clip* viewLayer() { return Main::MC ? dynamic_cast<rt::Clip*>(Main::MC->find("mc.r").get()) : nullptr; }

rt::Point pointer() { return rt::Runtime::current().pointer(); }

// Hotspot and door clicks count only inside the scene's area.
bool inScene(rt::Point p) {
    rt::Clip* mc = scene();
    if (!mc) return false;
    rt::Point local = mc->globalToLocal(p);
    return local.x <= kSceneWidth && local.y <= kSceneHeight;
}

// The view-layer clip `name` when the pointer hits its shape inside the scene.
bool hitInView(const std::string& name, rt::Point p) {
    rt::Clip* view = viewLayer();
    auto clip = view ? view->child(name) : nullptr;
    return clip && inScene(p) && clip->hitTestPoint(p.x, p.y, true);
}

const std::vector<NavPair>& pairsOf(const std::vector<std::vector<std::vector<NavPair>>>& table, int room,
                                    int view) {
    static const std::vector<NavPair> none;
    if (room < 0 || room >= int(table.size()) || view < 1 || view > int(table[size_t(room)].size())) return none;
    return table[size_t(room)][size_t(view - 1)];
}

Item* item(int id) { return Main::_item ? Main::_item->at(id) : nullptr; }
Miti* miti(int id) { return Main::_miti ? Main::_miti->at(id) : nullptr; }
Plot* plot(int id) { return Main::_plot ? Main::_plot->at(id) : nullptr; }

// Beaker 17 lies on one of four spots of room 46; only the close-up of its spot opens there.
bool beakerRule(int target) {
    Item* beaker = item(17);
    if (!beaker || !beaker->p[0].isNumber() || beaker->p[0].asInt() != Room::room) return true;
    return target < 5 || target > 16 || target + 4 == beaker->p[1].asInt();
}

// The full pool keeps two close-ups shut until the pool's story event has begun.
bool poolRule(int hotspot) {
    if (Room::room != 17 || (hotspot != 2 && hotspot != 3)) return true;
    Miti* wheel = miti(28);
    Plot* pool = plot(28);
    return !(wheel && wheel->zt == 0 && (!pool || pool->doneCount(1) == 0));
}

bool signActive(const Door& door, int k) { return door.letter[size_t(k)].active != 0; }

// Per-room state clips of the view layer; the first row matching room and view is drawn.
struct StateClip {
    int room;
    std::vector<int> views;  // empty: every view
    const char* clip;
    void (*show)(rt::Clip& clip, const Door& door);
};

const std::vector<StateClip> kStateClips = {
    {35, {1, 3}, "r", [](rt::Clip& c, const Door& d) { c.gotoAndStop(signActive(d, 7) ? 1 : 2); }},
    {29, {1, 3}, "r", [](rt::Clip& c, const Door& d) {  // the wall of puzzle 7
         Miti* wall = miti(7);
         c.gotoAndStop(!signActive(d, 1) ? 1 : (!wall || wall->zt == 0) ? 2 : 3);
     }},
    {31, {}, "f_window", [](rt::Clip& c, const Door& d) { c.gotoAndStop(signActive(d, 6) ? 2 : 1); }},
    {17, {}, "f_window", [](rt::Clip& c, const Door& d) { c.gotoAndStop(signActive(d, 6) ? 2 : 1); }},
    {25, {}, "f_ange", [](rt::Clip& c, const Door& d) {  // the niche holds item 57
         if (signActive(d, 11)) return c.gotoAndStop(1);
         c.gotoAndStop(2);
         if (Item* sunKey = item(57)) sunKey->showItem();
     }},
    {43, {}, "f_rope", [](rt::Clip& c, const Door&) { c.alpha = Line::got({5}) ? 1 : 0; }},
    {72, {}, "r", [](rt::Clip& c, const Door& d) { c.gotoAndStop(d.state(145) == kHotHandle ? 2 : 1); }},
};

// Ambience by room; every other room has none.
const std::vector<std::pair<const char*, std::vector<int>>> kAmbience = {
    {"outside", {8, 17, 23, 27, 36, 43, 61, 65, 66, 69, 82, 83, 84}},
    {"under1", {71, 72, 76, 77, 78, 79, 80, 85, 86}},
    {"under2", {73, 74}},
};

// Where the lift stands, what each car door turns from and into: {side, from, to}.
struct CarDoorChange {
    int side, from, to;
};
struct LiftRow {
    int floor;
    CarDoorChange doors[4];
};
const std::vector<LiftRow> kLift = {
    {1, {{20, 7, 1}, {70, 1, 7}, {106, 1, 7}, {274, 1, 7}}},   // car 9
    {2, {{20, 1, 7}, {70, 7, 1}, {106, 1, 7}, {274, 1, 7}}},   // car 28
    {3, {{20, 1, 7}, {70, 1, 7}, {106, 7, 1}, {274, 1, 7}}},   // car 47
    {-1, {{20, 1, 7}, {70, 1, 7}, {106, 1, 7}, {274, 1, 7}}},  // car 75 has no car door
    {-2, {{20, 1, 7}, {70, 1, 7}, {106, 1, 7}, {274, 7, 1}}},  // car 81
};

}  // namespace

void Room::f_tt() {
    tt.assign(105, "");
    for (const RoomInfo& info : roomTable()) tt[size_t(info.room)] = info.name;
}

Room::Room(std::shared_ptr<ItemArray> items, std::shared_ptr<MitiArray> mitis, std::shared_ptr<PlotArray> plots,
           std::shared_ptr<Door> door, std::shared_ptr<Map> map)
    : f(105), h(105), _item(std::move(items)), _miti(std::move(mitis)), _plot(std::move(plots)),
      _door(std::move(door)), _map(std::move(map)) {
    if (rt::Clip* mc = scene()) mc->gotoAndStop(room);
    for (const RoomInfo& info : roomTable())
        for (const ViewNav& v : info.views) {
            f[size_t(info.room)].push_back(v.arrows);
            h[size_t(info.room)].push_back(v.hotspots);
        }
    camShow();
}

Room::~Room() = default;

void Room::turn(bool step, std::shared_ptr<rt::Clip> clip, int previewRoom, int previewView, bool mark) {
    const bool preview = clip != nullptr;
    std::shared_ptr<rt::Clip> screen = Main::MC;
    const int keptRoom = room, keptCam = cam;
    if (preview) {
        if (auto title = clip->find("mc.t_room")) {
            if (auto* text = dynamic_cast<rt::TextField*>(title.get())) text->setText("");
        }
        Main::MC = clip;
        room = previewRoom;
        cam = previewView;
    }
    if (rt::Clip* mc = scene()) mc->gotoAndStop(room);
    if (rt::Clip* view = viewLayer()) view->gotoAndStop(cam);
    if (_miti)
        for (auto& m : *_miti) m->showMiti();
    if (rt::Clip* view = viewLayer())
        for (int n = 1; n <= 50; ++n)
            if (auto spot = view->child(clipName("mc", n))) spot->alpha = 0;
    if (!preview && floor != 0) {
        if (mark && _map && _door) {
            _map->visit(room);
            _map->mapShow(Main::MC ? Main::MC->child<rt::Clip>("s_map").get() : nullptr, *_door);
        }
        camShow();
        if (_item)
            for (auto& it : *_item) {
                it->showItem();
                it->special(Main::MC ? Main::MC->x : 0, Main::MC ? Main::MC->y : 0);
            }
    }
    if (step) Sounds::f_sound(room == 73 || room == 74 ? "step2" : "step1");
    if (_door) _door->showLetter();
    showStateClip();
    if (preview) {
        Main::MC = screen;
        room = keptRoom;
        cam = keptCam;
    }
}

void Room::showStateClip() {
    rt::Clip* view = viewLayer();
    if (!view || !_door) return;
    for (const StateClip& row : kStateClips) {
        if (row.room != room) continue;
        if (!row.views.empty() && std::find(row.views.begin(), row.views.end(), cam) == row.views.end()) continue;
        if (auto clip = view->child<rt::Clip>(row.clip)) row.show(*clip, *_door);
        return;
    }
}

void Room::camShow() {
    if (!Main::MC) return;
    auto fx = Main::MC->child<rt::Clip>("fx");
    if (fx) {
        for (int n = 1; n <= 4; ++n)
            if (auto arrow = fx->child<rt::Clip>(clipName("f", n))) arrow->gotoAndStop(2);
        for (const NavPair& pair : pairsOf(f, room, cam)) {
            auto arrow = fx->child<rt::Clip>(clipName("f", pair.n));
            if (!arrow) continue;
            arrow->gotoAndStop(1);
            if (auto fw = arrow->child<rt::Clip>("fw")) fw->gotoAndStop(Game::AND ? 2 : 1);
        }
    }
    if (auto title = Main::MC->find("mc.t_room")) {
        if (auto* text = dynamic_cast<rt::TextField*>(title.get()))
            text->setText(room >= 0 && room < int(tt.size()) ? tt[size_t(room)] : "");
    }
}

void Room::camTurn() {
    const int before = cam;
    const rt::Point p = pointer();
    auto fx = Main::MC ? Main::MC->child<rt::Clip>("fx") : nullptr;
    for (const NavPair& pair : pairsOf(f, room, cam)) {
        auto arrow = fx ? fx->child(clipName("f", pair.n)) : nullptr;
        if (!arrow || !arrow->hitTestPoint(p.x, p.y, true)) continue;
        showMessage("");
        if (pair.target == kBackView) {
            cam = s_cam;
        } else {
            s_cam = cam;
            cam = pair.target;
        }
        turn(true);
        break;
    }
    if (cam != before) return;
    for (const NavPair& pair : pairsOf(h, room, cam)) {
        if (!hitInView(clipName("h", pair.n), p) || !beakerRule(pair.target) || !poolRule(pair.n)) continue;
        s_cam = cam;
        cam = pair.target;
        turn();
        return;
    }
}

void Room::roomTurn() {
    if (!_door) return;
    Door& doors = *_door;
    doors.door = -1;
    const rt::Point p = pointer();
    int id = 1;
    while (id < Door::kSides && !hitInView(clipName("d", id), p)) ++id;
    if (id == Door::kSides) return;
    doors.door = id;
    bool opened = false;
    if (doors.state(id) != kOpen && _item && _map && doors.f_door(*_item, *_map)) {
        turn();
        opened = true;
    }
    if (doors.state(id) != kOpen || Wpl::now_item != -1) return;
    // The zodiac question was asked before the room saw this click, while the door was still
    // shut: a door of an unlit sign opened now waits for the next click, the input left free.
    if (opened && doors.redLetter(id)) return;
    doors.f_letter();
    if (Main::zt == 1) crossTheDoor();
}

void Room::bgm() {
    if (Sounds::getBgmVol() == 0) {
        Sounds::f_bgm("clear");
        return;
    }
    const char* ambience = "s_clear";
    for (const auto& [name, rooms] : kAmbience)
        if (std::find(rooms.begin(), rooms.end(), room) != rooms.end()) ambience = name;
    Sounds::f_bgm(ambience);
    if (Plot::now_plot != -1) return;  // a story event keeps its own music
    const bool sad = Line::last() == 13 && (room == 41 || room == 42 || room == 57 || room == 50);
    Sounds::f_bgm(!sad ? "m_bgm" : room == 50 ? "clear" : "m_忧伤2");
}

void Room::crossTheDoor(int side) {
    // While a crossing is under way, another request is dropped and leaves `door` alone.
    if (!_door || Gd::zt != 0) return;
    Door& doors = *_door;
    if (side != -1) doors.door = side;
    const int s = doors.door;
    rt::Clip* view = viewLayer();
    // Nothing to zoom into: no side selected, or its clip is not in this view.
    if (!doors.side(s).exists || !view || !view->child(clipName("d", s))) return;
    const int partner = Door::partner(s);
    doors.zt[size_t(s)] = 1;
    doors.setState(s, kOpen);
    doors.zt[size_t(partner)] = 1;
    if (doors.state(partner) != kBrokenHandle && doors.state(partner) != kCannotOpen) doors.setState(partner, kOpen);
    Main::zt = 0;
    gd_ = std::make_unique<Gd>(*this, doors);
    gd_->f_gd(s, partner);
}

void Room::f_lift(int liftAt) {
    if (!_door) return;
    for (const LiftRow& row : kLift) {
        if (row.floor != liftAt) continue;
        for (const CarDoorChange& c : row.doors)
            if (_door->state(c.side) == c.from) _door->setState(c.side, c.to);
        lift_ = liftAt;
    }
}

int Room::liftFloor() const {
    if (_door)
        for (const LiftRow& row : kLift)
            for (const CarDoorChange& c : row.doors)
                if (c.to == kOpen && _door->state(c.side) == kOpen) return row.floor;
    return lift_;
}

}  // namespace veskora
