/*
 * Runs the small and the big floor plan: draws what the player knows of a floor, handles flags,
 * zoom and dragging, and starts the automatic walk. A mouse release arrives in mouseUp, which
 * opens the big map or hands the click to the flag, tip, paging, zoom and walk methods in a fixed
 * order. mapShow writes knowledge into the clips as alpha, frame and tint, and doorShow and f_tips
 * read it back, so those values are state as well as looks. The field floor is the floor on show,
 * which may differ from the player's, and the flag lists run in parallel by index.
 */
#include "game/world/map.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "game/common/click.h"
#include "game/common/game_state.h"
#include "game/common/state_writer.h"
#include "game/common/screen.h"
#include "game/common/services.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/juqing/line.h"
#include "game/juqing/plot.h"
#include "game/miti/miti.h"
#include "game/shell/shuangji.h"
#include "game/shell/tips_un_auto_move.h"
#include "game/world/aim.h"
#include "game/world/clip_name.h"
#include "game/world/door.h"
#include "game/world/map_parts.h"
#include "game/world/move_ai.h"
#include "game/world/room.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"
#include "runtime/text.h"

namespace veskora {
namespace {

namespace mp = map_part;

// Colours that mean something on the plans.
constexpr uint32_t kVisited = 0x00BB00, kHere = 0xFF0000, kAimRoom = 0xFF00FF;
// f_tips compares a glyph's tint with kUnlit to tell whether its sign is active, so these two must
// stay different.
constexpr uint32_t kUnlit = 0x990000, kLit = 0x006666;
constexpr uint32_t kLockedText = 0xFF66FF, kOpenText = 0x00FF00, kOddText = 0xFFFF00;
constexpr double kZoomW = 850, kZoomH = 500, kSmallFactor = 0.5, kZoomFactor = 2;

void tint(rt::DisplayObject* obj, uint32_t rgb) {
    if (obj) obj->tint = rt::Tint{rgb, 1};
}

rt::Container* containerIn(rt::Container* c, const std::string& name) {
    return c ? dynamic_cast<rt::Container*>(c->child(name).get()) : nullptr;
}
rt::Clip* clipIn(rt::Container* c, const std::string& name) {
    return c ? dynamic_cast<rt::Clip*>(c->child(name).get()) : nullptr;
}
rt::TextField* textIn(rt::Container* c, const std::string& name) {
    return c ? dynamic_cast<rt::TextField*>(c->child(name).get()) : nullptr;
}

void setColouredText(rt::Container* map, const char* name, const std::string& text, uint32_t colour) {
    if (rt::TextField* field = textIn(map, name)) field->textColor = colour;
    setText(map, name, text);
}

bool hits(rt::Container* map, const char* name, const Click& click, bool shape) {
    auto part = map ? map->child(name) : nullptr;
    return part && part->hitTestPoint(click.x, click.y, shape);
}

rt::Clip* bigMap() { return Screen::clip(ui::kBigMap); }

// The frame is the open state: there is no separate flag, so whatever moves the clip off kOpen
// shuts the map for the click handlers too.
bool isOpen(const rt::Clip* map) { return map && map->currentFrame() == mp::kOpen; }

rt::Clip* planOf(rt::Container* map) { return clipIn(map, mp::kPlan); }

// The plan's room markers or door icons, kept while no child list changes anywhere: every
// click on the open map looks through both.
struct KeptPlanParts {
    rt::ChildListMark mark;  // of the plan
    NumberedChildren parts;
};
KeptPlanParts g_markers, g_icons;

// Collects the parts again when the mark no longer holds for this plan, as after a switch between
// the small and the big map. `below` is exclusive, so Room::total + 1 takes in the last room.
NumberedChildren planParts(KeptPlanParts& kept, const rt::Clip& plan, const char* prefix, int below) {
    if (!kept.mark.holds(&plan)) {
        kept.mark.set(&plan);
        kept.parts = numberedChildren(plan, prefix, 1, below);
    }
    return kept.parts;
}
NumberedChildren markersOf(const rt::Clip& plan) { return planParts(g_markers, plan, "m", Room::total + 1); }
NumberedChildren iconsOf(const rt::Clip& plan) { return planParts(g_icons, plan, "d", Door::kSides); }

// Null for a side out of range or without an icon on this plan. clipIn passes the null on, so a
// caller can chain the two without a test.
rt::Container* iconAt(const std::vector<rt::DisplayObject*>& icons, int side) {
    return side >= 0 && size_t(side) < icons.size() && icons[size_t(side)] ? icons[size_t(side)]->asContainer() : nullptr;
}

// The icon frame of door i (the odd side) by the states of both sides; 0 leaves it as it is.
int iconFrame(const Door& door, int i) {
    // A key's item id doubles as its icon frame: key 7 shows frame 7, and -1 falls back to
    // kIconLocked. For a door bolted on side i the key comes from side i + 1.
    auto keyOr1 = [&](int side) { return door.side(side).key != -1 ? door.side(side).key : mp::kIconLocked; };
    switch (door.state(i)) {
        case kLocked:
        case kPicked: return keyOr1(i);
        case kOpen: return door.state(i + 1) == kBrokenHandle ? mp::kIconAbnormal : mp::kIconOpen;
        case kBolted: return keyOr1(i + 1);
        case kBrokenHandle:
        case kBlocked: return mp::kIconAbnormal;
        default: return 0;
    }
}

// A key's name as the map tells it: the item's name in its first state.
std::string keyName(int id) {
    Item* key = item(id);
    // The name is entry 1, so the list needs at least two entries; an unknown item or a shorter
    // list gives an empty text.
    return key && key->name.size() > 1 ? key->name[1] : "";
}

std::string lockedText(int key) {
    return std::string("门锁状态：锁定 \n解锁钥匙：") + (key != -1 ? keyName(key) : "未知");
}

std::string lineName() {
    if (Line::arr.empty()) return "未知";
    switch (Line::arr.front()) {
        case 100: return "新手线";
        case 1: return "A线";
        case 2: return "B线";
        case 3: return "C线";
        case 4: return "D线";
        case 5: return "E线";
        default: return "未知";
    }
}

// canshow1 covers floors 1 and up, canshow2 floor 0 and everything below.
bool revealed(const Map& map, int floor) { return (floor > 0 && map.canshow1) || (floor <= 0 && map.canshow2); }

// --- the map's part of the slot record and of the runner's state ---------------------------

// A field of the running game's map, kept under `key`; a new map starts from its declaration.
template <class T, class Owner = Map>
StateField mapField(std::string key, T Owner::*field, Owner* (*owner)()) {
    // The owner is looked up at each save and load instead of being captured, so the field follows
    // whichever map is current. Without an owner an absent value is saved, and loading an absent
    // value leaves the field as it is.
    return {std::move(key), [] {},
            [field, owner] {
                Owner* o = owner();
                return o ? toValue(o->*field) : rt::Value();
            },
            [field, owner](const rt::Value& v) {
                if (Owner* o = owner(); o && !v.isAbsent()) fromValue(v, o->*field);
            }};
}

Aim* gameAim() { return gameMap() ? gameMap()->aim.get() : nullptr; }

// Visited rooms 1 to 100; entry 0 stays absent.
StateField visitedField() {
    return {"r_room", [] {},
            [] {
                rt::Value rooms = rt::Value::array();
                if (Map* m = gameMap())
                    for (int r = 1; r <= Room::total; ++r) rooms[r] = m->room[size_t(r)];
                return gameMap() ? rooms : rt::Value();
            },
            [](const rt::Value& v) {
                Map* m = gameMap();
                // A record without the array leaves the visited rooms as they are.
                if (!m || !v.isArray()) return;
                for (int r = 1; r <= Room::total; ++r) m->room[size_t(r)] = v[r].asInt();
            }};
}

// The flag count: the lists are as long as it says, with no clips until their floor is shown.
StateField flagCountField() {
    return {"flag_lg", [] {},
            [] { return gameMap() ? rt::Value(double(gameMap()->flag_x.size())) : rt::Value(); },
            [](const rt::Value& v) {
                Map* m = gameMap();
                if (!m || !v.isNumber()) return;
                // A negative count becomes 0. resize keeps values already loaded and cuts or pads
                // the rest: with a count of 3, lists of five and of none both end up three long.
                // flag_mc must match, because the flag methods index it together with flag_x.
                const size_t n = size_t(std::max(0, v.asInt()));
                m->flag_mc.assign(n, nullptr);
                m->flag_x.resize(n);
                m->flag_y.resize(n);
                m->flag_c.resize(n);
                m->flag_f.resize(n);
            }};
}

// The big map is tested first, so it is the one reported when both are up. A small map faded to
// alpha 0 counts as not shown.
std::string openFace() {
    if (isOpen(bigMap())) return "big";
    auto small = Screen::child(ui::kSmallMap);
    return small && small->visible && small->alpha > 0 ? "small" : "none";
}

void snapshot(StateWriter& state) {
    const Map* map = gameMap();
    if (!map) {
        for (const char* key : {"map", "aim", "walk"}) state.key(key).null();
        return;
    }
    state.key("map").beginObject().field("open", openFace()).key("visited").beginArray();
    for (int r = 1; r <= Room::total; ++r)
        if (map->room[size_t(r)]) state.value(r);
    state.endArray().key("floor").value(map->floor).key("flags").beginArray();
    for (size_t i = 0; i < map->flag_x.size(); ++i)
        state.beginArray().number(map->flag_x[i]).number(map->flag_y[i]).value(map->flag_c[i]).value(map->flag_f[i]).endArray();
    state.endArray()
        .field("canshow1", map->canshow1)
        .field("canshow2", map->canshow2)
        .field("autoMove", Map::autoMove)
        .endObject();
    state.key("aim")
        .beginObject()
        .field("aim", map->aim->aim)
        .field("s_aim", map->aim->s_aim)
        .field("title", map->aim->row().title)
        .endObject();
    // No walk and a walk with nothing ahead give the same result, an empty optional.
    const std::vector<int> ahead = map->walk ? map->walk->remaining() : std::vector<int>{};
    state.field("walk", ahead.empty() ? std::nullopt : std::optional(ahead));
}

// flagCountField comes after the four flag lists, so that in this order it evens out lists that
// are already filled. floor and nowFlag are not listed; f_map sets both when the map opens.
const bool registered =
    GameState::add({"Map", Lifetime::Game,
                    {saved("autoMove", Map::autoMove), visitedField(),
                     mapField("canshow1", &Map::canshow1, gameMap), mapField("canshow2", &Map::canshow2, gameMap),
                     mapField("flag_x", &Map::flag_x, gameMap), mapField("flag_y", &Map::flag_y, gameMap),
                     mapField("flag_c", &Map::flag_c, gameMap), mapField("flag_f", &Map::flag_f, gameMap),
                     flagCountField(), mapField("aim", &Aim::aim, gameAim), mapField("s_aim", &Aim::s_aim, gameAim)},
                    {transient(Map::drag), transient(Map::bigger)},
                    snapshot}) &&
    GameState::add({"Move_Ai", Lifetime::Game, {}, {transient(Move_Ai::zt)}, {}});

}  // namespace

Map::Map() : floor(Room::floor) {
    autoMove = 0;
    visit(Room::room);
    aim = std::make_unique<Aim>(Screen::child(ui::kBigMap));
    // The scene and its parent are kept so that the destructor takes the listeners off the same
    // objects that got them, even if Screen::MC has changed since. The addresses of the keys_
    // members identify the listeners, so a Map has to stay at one address.
    screen_ = Screen::MC;
    if (!screen_) return;
    // The small map shows, and takes clicks, only inside its window.
    if (auto small = Screen::child(ui::kSmallMap))
        if (auto window = Screen::child(std::string(ui::kSmallMap) + "." + mp::kWindow))
            small->mask = rt::Rect::of(window->x, window->y, window->width(), window->height());
    using rt::EventType;
    screen_->addListener(EventType::MouseDown, &keys_.bigPress, [this](const rt::Event& e) { bigPress(e); });
    screen_->addListener(EventType::MouseDown, &keys_.smallPress, [this](const rt::Event& e) { smallPress(e); });
    screen_->addListener(EventType::MouseUp, &keys_.mouseUp, [this](const rt::Event& e) { mouseUp(e); });
    if (rt::Container* top = screen_->parent())
        top_ = std::dynamic_pointer_cast<rt::Container>(top->self());
    if (!top_) return;
    // mouseUp reads `drag` to ignore the release that ends a drag, so it has to run before
    // dragEnd. Were the flag cleared first, letting go of a dragged plan would count as a click on
    // it.
    top_->addListener(EventType::MouseUp, &keys_.dragEnd, [this](const rt::Event&) { dragEnd(); });
}

Map::~Map() {
    // Without a runtime the clips are left alone. Otherwise the listeners must go, because they
    // capture this.
    if (!rt::Runtime::exists()) return;
    using rt::EventType;
    if (screen_) {
        screen_->removeListener(EventType::MouseDown, &keys_.bigPress);
        screen_->removeListener(EventType::MouseDown, &keys_.smallPress);
        screen_->removeListener(EventType::MouseUp, &keys_.mouseUp);
        screen_->removeFrameListener(&keys_.follow);
    }
    if (top_) top_->removeListener(EventType::MouseUp, &keys_.dragEnd);
}

// Rooms count from 1. A number outside 1 to Room::total is ignored and never used as an index.
void Map::visit(int r) {
    if (r >= 1 && r <= Room::total) room[size_t(r)] = 1;
}

// Later steps overrule earlier ones on the same marker, so their order counts: green for visited,
// red for the current room, magenta for the objective. Both maps share `floor`: drawing the small
// one sets it to the player's floor, while the big one keeps what f_map or page chose.
void Map::mapShow(rt::Clip* clip, Door& door, bool big) {
    rt::Clip* plan = planOf(clip);
    if (!plan) return;
    const AimRow& row = aim->row();
    if (!big) {
        floor = Room::floor;
    } else {
        if (auto* t = textIn(clip, mp::kFloorText)) {
            t->textColor = 0x00FF00;
            t->background = true;
            t->backgroundColor = 0x000000;
        }
        // A new objective turns the big map to its floor once, then clears the mark. A room
        // decides before a list: with no room and floors 2 and 3, floor 2 is shown. An objective
        // with neither leaves the mark set.
        if (aim->newAim && (row.room || !row.floors.empty())) {
            floor = row.room ? row.floor : row.floors.front();
            aim->newAim = false;
        }
        setText(clip, mp::kAimText, std::string("当前目标：") + row.description);
    }
    // Set the frame before collecting markers and icons, since they are looked up among the
    // children of the floor now showing.
    plan->gotoAndStop(mp::planFrame(floor));

    // The plan holds a marker per room and an icon per door: each is found in one pass.
    for (const auto& [r, drawn] : markersOf(*plan)) {
        rt::Container* marker = drawn->asContainer();
        if (!marker) continue;
        // An alpha of exactly 1 is what doorShow takes as a known room, so a partly faded marker
        // would hide its doors.
        marker->alpha = room[size_t(r)] ? 1 : 0;
        // Only the room the player is in pulses (below); an unvisited marker is not seen at all.
        if (rt::Clip* body = clipIn(marker, mp::kBody)) {
            if (room[size_t(r)]) tint(body, kVisited);
            // Halts a pulse left from an earlier drawing, when this was the current room or the
            // objective.
            body->gotoAndStop(1);
        }
        for (const auto& [v, dot] : numberedChildren(*marker, "c", 1, mp::kViewDots + 1)) dot->alpha = 0;
    }
    const std::vector<rt::DisplayObject*> icons = byNumber(iconsOf(*plan), Door::kSides);
    for (int i = 1; i < Door::kSides; i += 2)
        if (auto* icon = dynamic_cast<rt::Clip*>(icons[size_t(i)]))
            if (const int frame = iconFrame(door, i)) icon->gotoAndStop(frame);
    for (int k = 1; k <= Door::kSigns; ++k)
        for (int side : door.letter[size_t(k)].sides)
            if (rt::Clip* glyph = clipIn(iconAt(icons, side), mp::kGlyph)) {
                // f_tips reads the sign back as the frame less 1: sign 3 is put on frame 4. The
                // inner glyph is looked up after the frame change, so the tint lands on the one
                // now shown.
                glyph->gotoAndStop(k + 1);
                tint(glyph->child(mp::kGlyph).get(), door.letter[size_t(k)].active ? kLit : kUnlit);
            }
    if (auto outline = plan->child(mp::kOutline)) {
        // The outline's alpha carries meaning: 1 marks a floor not yet revealed, where f_tips
        // answers clicks on unvisited rooms, and 0.6 a revealed one.
        const bool shown = revealed(*this, floor);
        tint(outline.get(), shown ? 0xFFFFFF : 0x000000);
        outline->alpha = shown ? 0.6 : 1;
        if (auto detail = plan->child(mp::kDetail)) detail->alpha = shown ? 1 : 0;
        doorShow(clip, door);
    }
    // Null when the player is on another floor than the one drawn, and then nothing is marked as
    // the current place.
    if (rt::Container* here = containerIn(plan, clipName("m", Room::room))) {
        if (rt::Clip* body = clipIn(here, mp::kBody)) {
            tint(body, kHere);
            body->play();
        }
        if (auto dot = here->child(clipName("c", Room::cam))) dot->alpha = 1;
    }
    if (!big) {
        if (auto window = clip->child(mp::kWindow)) diuQi(clip, window->width(), window->height(), kSmallFactor);
    } else {
        setText(clip, mp::kFloorText, mp::floorLabel(floor));
    }

    // The objective: its room in magenta, over the current room's red, or its floors.
    auto overlay = plan->child(mp::kAimOverlay);
    // Cleared first, because the overlay may still be lit from an earlier floor or objective.
    if (overlay) overlay->alpha = 0;
    // A room on another floor has no marker here, so the floor list is tried instead.
    rt::Container* target = row.room ? containerIn(plan, clipName("m", row.room)) : nullptr;
    if (target) {
        if (rt::Clip* body = clipIn(target, mp::kBody)) {
            tint(body, kAimRoom);
            body->play();
        }
        // Shows the target even if it was never visited. This comes after doorShow, so the doors
        // of an unvisited target are not revealed with it, and `room` still counts it as unknown.
        target->alpha = 1;
    } else if (overlay && std::find(row.floors.begin(), row.floors.end(), floor) != row.floors.end()) {
        overlay->alpha = 1;
    }
}

// Works from the marker alphas that mapShow has just set, so it has to run after the marker loop.
// The alpha it gives an icon also decides whether f_tips lets it be clicked.
void Map::doorShow(rt::Clip* clip, Door& door) {
    rt::Clip* plan = planOf(clip);
    if (!plan) return;
    // Floor 0 is left out: there a door shows by its rooms alone, even when canshow2 is set.
    const bool all = floor != 0 && revealed(*this, floor);
    const std::vector<rt::DisplayObject*> markers = byNumber(markersOf(*plan), Room::total + 1);
    auto shown = [&](int r) {
        // A room on another floor has no marker and counts as not shown, so a door between floors
        // shows by the room on this one.
        rt::DisplayObject* marker = r >= 0 && r <= Room::total ? markers[size_t(r)] : nullptr;
        return marker && marker->alpha == 1;
    };
    // A side's room is where it leads, so the two sides together name both rooms of the door. If
    // side 1 leads to room 5 and side 2 to room 4, a visit to either is enough.
    for (const auto& [i, icon] : iconsOf(*plan))
        if (i % 2 == 1) icon->alpha = all || shown(door.side(i).room) || shown(door.side(i + 1).room) ? 1 : 0;
}

// Moves the plan so that the player's room sits in the middle of a width by height window. Does
// nothing when that room is not on the floor shown.
void Map::diuQi(rt::Clip* clip, double width, double height, double factor) {
    rt::Clip* plan = planOf(clip);
    rt::Container* marker = containerIn(plan, clipName("m", Room::room));
    if (!marker) return;
    rt::Point p{std::abs(marker->x) + marker->width() / 2, std::abs(marker->y) + marker->height() / 2};
    // The dot of the current view is more exact than the middle of the room, so it wins where
    // there is one.
    if (auto dot = marker->child(clipName("c", Room::cam))) p = {std::abs(marker->x) + std::abs(dot->x), std::abs(marker->y) + std::abs(dot->y)};
    // The factor has to equal the plan's scale. With a window 200 wide, a point at 120 and factor
    // 0.5, x becomes 100 - 60 = 40, which puts the point at 40 + 60 = 100.
    plan->x = width / 2 - p.x * factor;
    plan->y = height / 2 - p.y * factor;
}

// One call both opens and shuts the big map, going by the input state: Free opens it, and Blocked
// shuts it if it is open. Blocked alone is not enough, since other screens may hold the input too.
void Map::f_map(rt::Clip* clip, Door& door, Room& rooms) {
    if (!clip) return;
    floor = Room::floor;
    if (inputState() == Input::Free) {
        setInputState(Input::Blocked);
        clip->gotoAndStop(mp::kOpen);
        mapShow(clip, door, true);
        noteZt();
        showLine();
        nowFlag = -1;
        // Take off clips left from the last opening before adding new ones; showFlag overwrites
        // flag_mc, and an old clip would stay on the plan with nothing pointing to it.
        hideFlag();
        showFlag();
        setText(clip, mp::kLockText, "");
        setText(clip, mp::kNoteText, "");
        setText(clip, mp::kRoomText, size_t(Room::room) < Room::tt.size() ? Room::tt[size_t(Room::room)] : "");
        if (auto preview = clip->child<rt::Clip>(mp::kPreview)) {
            if (auto scene = preview->child(ui::kView)) scene->alpha = 1;
            rooms.turn(false, preview, Room::room, Room::cam);
        }
        // Alpha 0 on the button's face means that no destination is chosen, which keeps f_move
        // from starting a walk to an old one.
        if (auto face = clip->find(std::string(mp::kGo) + ".mc")) face->alpha = 0;
        Sounds::f_sound("on");
    } else if (inputState() == Input::Blocked && isOpen(clip)) {
        setInputState(Input::Free);
        clip->gotoAndStop(mp::kShut);
        Sounds::f_sound("off");
    }
}

void Map::mapUp(Door& door) {
    if (floor < 4) page(1, door);
}

void Map::mapDown(Door& door) {
    // The plan of floor -3 can be reached once room 90 has been visited; until then -2 is the
    // lowest.
    const int lowest = room[90] ? -3 : -2;
    if (floor > lowest) page(-1, door);
}

// One floor up or down; there is no plan of the ground outside between B1 and 1F.
void Map::page(int step, Door& door) {
    rt::Clip* map = bigMap();
    // Flags come off while flag_mc still holds the old floor's clips, and go on again once mapShow
    // has set the new frame.
    hideFlag();
    floor += step;
    // From 1 a step down gives 0 and then -1; from -1 a step up gives 0 and then 1.
    if (floor == 0) floor += step;
    mapShow(map, door, true);
    showFlag();
    // On other floors there is no current room to centre on, so a zoomed plan stays where it was.
    if (bigger && floor == Room::floor) diuQi(map, kZoomW, kZoomH, kZoomFactor);
}

void Map::showLine() {
    if (auto* line = textIn(bigMap(), mp::kLineText)) {
        line->background = true;
        line->backgroundColor = 0x000000;
        line->setText("游戏线路：" + lineName());
    }
}

void Map::noteZt() {
    rt::Container* legend = containerIn(bigMap(), mp::kLegend);
    const Door* door = gameDoors();
    if (!legend || !door) return;
    for (size_t j = 0; j < legend->numChildren(); ++j) {
        auto* entry = dynamic_cast<rt::Clip*>(legend->childAt(j).get());
        if (!entry) continue;
        // Entry j stands for sign j + 1 and shows frame j + 2, the same sign-plus-one frame that
        // mapShow uses: the first entry is sign 1 on frame 2.
        entry->gotoAndStop(int(j) + 2);
        // Entries past the last sign are tinted as unlit, and the bound keeps them from indexing
        // beyond the signs.
        const bool lit = j + 1 <= size_t(Door::kSigns) && door->letter[j + 1].active;
        tint(entry->child(mp::kGlyph).get(), lit ? kLit : kUnlit);
    }
}

void Map::mapBigger() {
    rt::Clip* plan = planOf(bigMap());
    if (bigger || !plan) return;
    // Kept for mapReturn, as centring and dragging move the plan from here on. The test of
    // `bigger` above keeps a second call from overwriting them and doubling the scale again.
    zoomX_ = plan->x;
    zoomY_ = plan->y;
    bigger = true;
    plan->scaleX *= 2;
    plan->scaleY *= 2;
    if (floor == Room::floor) diuQi(bigMap(), kZoomW, kZoomH, kZoomFactor);
}

// Undoes mapBigger exactly once, dropping any dragging done while zoomed. It does nothing on an
// unzoomed plan, so the back button can call it in either case.
void Map::mapReturn() {
    rt::Clip* plan = planOf(bigMap());
    if (!bigger || !plan) return;
    bigger = false;
    plan->scaleX /= 2;
    plan->scaleY /= 2;
    plan->x = zoomX_;
    plan->y = zoomY_;
}

// --- dragging a plan: the press starts following the pointer, any mouse-up ends it ----------

void Map::bigPress(const rt::Event& e) {
    rt::Clip* map = bigMap();
    // The big plan can be dragged only while zoomed in.
    if (!bigger || !isOpen(map)) return;
    // A press on the skin lies over the plan and must not drag what is beneath it.
    if (auto skin = map->child(mp::kSkin); skin && skin->hitTestPoint(e.stageX, e.stageY, true)) return;
    follow(planOf(map), map);
}

void Map::smallPress(const rt::Event& e) {
    rt::Clip* small = Screen::clip(ui::kSmallMap);
    // While the big map is open f_map holds the input Blocked, so the small one cannot be dragged
    // then.
    if (inputState() != Input::Free || !small) return;
    if (auto window = small->child(mp::kWindow); !window || !window->hitTestPoint(e.stageX, e.stageY, true)) return;
    follow(planOf(small), small);
}

void Map::follow(rt::Clip* plan, rt::Container* space) {
    if (!plan || !screen_ || following_) return;
    following_ = true;
    pressX_ = plan->x;
    pressY_ = plan->y;
    const rt::Point mouse = space->globalToLocal(rt::Runtime::current().pointer());
    // The distance from the plan's origin to the pointer, in the coordinates of the containing
    // map. Pressed at 300 with the plan at 100 it is 200, so a pointer at 310 puts the plan at
    // 110.
    grabX_ = mouse.x - plan->x;
    grabY_ = mouse.y - plan->y;
    // Weak references, so that the listener neither keeps the clips alive nor touches one that has
    // gone.
    std::weak_ptr<rt::DisplayObject> planRef = plan->self(), spaceRef = space->self();
    screen_->addFrameListener(&keys_.follow, [this, planRef, spaceRef] {
        auto p = planRef.lock();
        auto s = spaceRef.lock();
        if (!p || !s) return;
        // Tested before this frame's move, so `drag` turns true on a frame after the plan has left
        // its place. A press and release without movement stays a click.
        if (p->x != pressX_ || p->y != pressY_) drag = true;
        const rt::Point mouse = s->globalToLocal(rt::Runtime::current().pointer());
        p->x = mouse.x - grabX_;
        p->y = mouse.y - grabY_;
    });
}

void Map::dragEnd() {
    if (screen_) screen_->removeFrameListener(&keys_.follow);
    following_ = false;
    drag = false;
}

// --- the click on the maps -----------------------------------------------------------------

void Map::mouseUp(const rt::Event& e) {
    const Click click{e.stageX, e.stageY, e.target};
    Door* door = gameDoors();
    Room* rooms = gameRoom();
    rt::Clip* map = bigMap();
    if (!door || !rooms || !map) return;
    if (inputState() == Input::Free && ShuangJi::zt == 1 && Screen::hits(ui::kSmallMap, click.x, click.y)) {
        if (Room::room == 8 && Room::cam == 3) return;  // a close-up where the map stays shut
        ShuangJi::use();
        Wpl::sub_now_item();
        f_map(map, *door, *rooms);
        // The click that opens the map stops here, so it is not also tried on the flags, rooms and
        // buttons of the map it has just opened.
        return;
    }
    if (drag || !isOpen(map)) return;
    // f_flag comes before s_flag, so a click that picks a colour cannot also plant a flag of it.
    // f_tips comes before the paging, so it answers for the floor that was clicked.
    f_flag(click);
    s_flag(click);
    f_tips(click, *door, *rooms);
    if (hits(map, mp::kUp, click, false)) mapUp(*door);
    if (hits(map, mp::kDown, click, false)) mapDown(*door);
    if (!bigger && hits(map, mp::kZoomIn, click, true)) mapBigger();
    if (bigger && hits(map, mp::kZoomOut, click, true)) mapReturn();
    if (hits(map, mp::kBack, click, true)) {
        ShuangJi::use();
        // Undo the zoom while the map is still open, so that the next opening starts from the
        // normal scale and position.
        mapReturn();
        f_map(map, *door, *rooms);
    }
    // Asked again because the back button may just have shut the map.
    if (isOpen(map)) f_move(click);
    drag = false;
}

void Map::f_tips(const Click& click, Door& door, Room& rooms) {
    rt::Clip* map = bigMap();
    rt::Clip* plan = planOf(map);
    if (!plan) return;
    auto preview = map->child<rt::Clip>(mp::kPreview);
    auto scene = preview ? preview->child(ui::kView) : nullptr;
    // A click outside both the skin and the preview clears the old answer first; a room hit below
    // then fills it in again. Clicks on the skin or the preview leave the texts standing.
    if (!hits(map, mp::kSkin, click, true) && !(scene && scene->hitTestPoint(click.x, click.y, true))) {
        setText(map, mp::kLockText, "");
        setText(map, mp::kNoteText, "");
        setText(map, mp::kRoomText, "");
        if (scene) scene->alpha = 0;
    }
    auto outline = plan->child(mp::kOutline);
    for (const auto& [r, marker] : markersOf(*plan)) {
        // A marker that would show nothing is not hit-tested: most rooms are unknown for long.
        const bool outlined = outline && outline->alpha == 1;
        if (!(room[size_t(r)] || outlined) || !marker->hitTestPoint(click.x, click.y, true)) continue;
        if (room[size_t(r)]) {
            setText(map, mp::kRoomText, Room::tt[size_t(r)]);
            if (scene) scene->alpha = 1;
            // The player's own room is previewed from the current view, any other from view 1.
            if (preview) rooms.turn(false, preview, r, r == Room::room ? Room::cam : 1);
        } else {
            setText(map, mp::kRoomText, "未知区域");
        }
    }
    for (const auto& [i, drawn] : iconsOf(*plan)) {
        rt::Container* icon = i % 2 == 1 ? drawn->asContainer() : nullptr;
        if (!icon || icon->alpha != 1 || !icon->hitTestPoint(click.x, click.y, false)) continue;
        rt::Clip* glyph = clipIn(icon, mp::kGlyph);
        // Frame 1, or no glyph, gives 0: a door without a sign. Frame 4 gives sign 3.
        const int sign = glyph ? glyph->currentFrame() - 1 : 0;
        if (sign >= 1 && sign <= Door::kSigns) {
            auto ring = glyph->child(mp::kGlyph);
            // Read from the tint and not from door.letter, so the text agrees with the colour on
            // screen, even if the sign has changed since the plan was drawn.
            const bool unlit = ring && ring->tint && ring->tint->rgb == kUnlit;
            const std::string& name = door.letter[size_t(sign)].name;
            setColouredText(map, mp::kNoteText, (unlit ? "符号门状态：未激活 \n符号：" : "符号门状态：已激活 \n符号：") + name,
                            unlit ? kLockedText : kOpenText);
        } else {
            setText(map, mp::kNoteText, "");
        }
        switch (door.state(i)) {
            case kLocked: setColouredText(map, mp::kLockText, lockedText(door.side(i).key), kLockedText); break;
            case kOpen:
                // Both sides must be open to read as unlocked, since the icon stands for the whole
                // door.
                if (door.state(i + 1) == kOpen) setColouredText(map, mp::kLockText, "门锁状态：未上锁", kOpenText);
                else setColouredText(map, mp::kLockText, "门锁状态：异常", kOddText);
                break;
            // The key comes from the other side, as in iconFrame.
            case kBolted: setColouredText(map, mp::kLockText, lockedText(door.side(i + 1).key), kLockedText); break;
            case kBrokenHandle:
            case kBlocked: setColouredText(map, mp::kLockText, "门锁状态：异常", kOddText); break;
            case kNoPower: setColouredText(map, mp::kLockText, lockedText(-1), kLockedText); break;
            // For the remaining states the lock text is left as it was.
            default: break;
        }
    }
}

// --- flags ---------------------------------------------------------------------------------

void Map::f_flag(const Click& click) {
    rt::Clip* map = bigMap();
    rt::Clip* plan = planOf(map);
    if (nowFlag == -1 || !plan || !plan->hitTestPoint(click.x, click.y, true) || hits(map, mp::kSkin, click, true))
        return;
    // A click on a flag already there removes it and ends, so the same click does not plant
    // another in its place.
    for (size_t i = 0; i < flag_x.size(); ++i)
        if (flag_f[i] == floor && flag_mc[i] && flag_mc[i]->hitTestPoint(click.x, click.y, false)) {
            removeFlag(i);
            return;
        }
    if (flag_x.size() >= size_t(kMaxFlags)) return;
    auto flag = rt::Runtime::current().library().create<rt::Clip>(mp::kFlag);
    if (!flag) return;
    // nowFlag counts palette entries from 0 and frames count from 1, so entry 0 plants frame 1.
    // flag_c stores the frame, which showFlag uses unchanged.
    flag->gotoAndStop(nowFlag + 1);
    // Kept in the plan's own coordinates, so a flag stays on its spot when the plan is moved or
    // zoomed. A click at 100, 80 there puts the clip at 97, 60.
    const rt::Point at = plan->globalToLocal({click.x, click.y});
    flag->x = at.x - 3;
    flag->y = at.y - 20;
    plan->addChild(flag);
    flag_mc.push_back(flag);
    flag_x.push_back(flag->x);
    flag_y.push_back(flag->y);
    flag_c.push_back(nowFlag + 1);
    flag_f.push_back(floor);
}

// All five lists lose the same entry, or later flags would mix places and colours. Indices after i
// drop by one, so a loop over the flags has to stop after this call, as f_flag does.
void Map::removeFlag(size_t i) {
    if (flag_mc[i] && flag_mc[i]->parent()) flag_mc[i]->parent()->removeChild(flag_mc[i].get());
    flag_mc.erase(flag_mc.begin() + long(i));
    flag_x.erase(flag_x.begin() + long(i));
    flag_y.erase(flag_y.begin() + long(i));
    flag_c.erase(flag_c.begin() + long(i));
    flag_f.erase(flag_f.begin() + long(i));
}

void Map::s_flag(const Click& click) {
    rt::Container* palette = containerIn(bigMap(), mp::kPalette);
    if (!palette) return;
    const int before = nowFlag;
    // Any click on the palette first drops the current colour. Comparing with `before` then makes
    // a second click on the same colour switch it off: with 2 chosen, clicking 2 leaves -1 and
    // clicking 4 leaves 4.
    if (nowFlag != -1 && palette->hitTestPoint(click.x, click.y, false)) {
        if (auto* was = dynamic_cast<rt::Clip*>(palette->childAt(size_t(nowFlag)).get())) was->gotoAndStop(1);
        nowFlag = -1;
    }
    for (size_t j = 0; j < palette->numChildren(); ++j) {
        auto* colour = dynamic_cast<rt::Clip*>(palette->childAt(j).get());
        if (!colour || !colour->hitTestPoint(click.x, click.y, false)) continue;
        if (int(j) != before) {
            colour->gotoAndStop(2);
            nowFlag = int(j);
        }
        return;
    }
}

// Makes clips for the floor on show; flags of other floors keep their null in flag_mc. Call
// hideFlag first, or clips already on the plan are doubled.
void Map::showFlag() {
    rt::Clip* plan = planOf(bigMap());
    if (!plan) return;
    for (size_t i = 0; i < flag_x.size(); ++i) {
        if (flag_f[i] != floor) continue;
        auto flag = rt::Runtime::current().library().create<rt::Clip>(mp::kFlag);
        if (!flag) continue;
        flag->gotoAndStop(flag_c[i]);
        flag->x = flag_x[i];
        flag->y = flag_y[i];
        plan->addChild(flag);
        flag_mc[i] = flag;
    }
}

// Takes the clips off but keeps the flags themselves, whose places, colours and floors stay in the
// other lists.
void Map::hideFlag() {
    for (auto& flag : flag_mc) {
        if (flag && flag->parent()) flag->parent()->removeChild(flag.get());
        flag = nullptr;
    }
}

// --- the walk ------------------------------------------------------------------------------

bool Map::refused() const {
    // Any single condition refuses the walk. A plot or puzzle that does not exist raises no
    // objection.
    Plot* end2 = plot(22);
    Plot* yi = plot(18);
    Miti* signs = miti(52);
    return (end2 && end2->doneCount(1) != 0) || (yi && yi->doneCount(3) != 0) ||
           (Plot::inParty(1) != 1 && Plot::inParty(8) == 1) || Room::room == 61 || (signs && signs->f_boom()) ||
           room[78] != 0;
}

// A walk takes two clicks: one on a visited room sets `end` and lights the button, the next on the
// button starts it.
void Map::f_move(const Click& click) {
    rt::Clip* map = bigMap();
    rt::Container* go = containerIn(map, mp::kGo);
    auto face = go ? go->child("mc") : nullptr;
    // A face that is not at alpha 0 is the sign that `end` was chosen since the map opened.
    if (face && face->alpha != 0 && go->hitTestPoint(click.x, click.y, true)) {
        if (refused()) {
            TipsUnAutoMove::open();
            return;
        }
        bigger = false;
        ++autoMove;
        // Replacing `walk` builds the new Move_Ai before the old one is destroyed, so for a moment
        // both exist.
        if (gameRoom() && gameDoors()) walk = std::make_unique<Move_Ai>(Room::room, end, *gameRoom(), *gameDoors());
        // Shut by the frame and not through f_map, which would set the input Free just as the walk
        // begins.
        map->gotoAndStop(mp::kShut);
        return;
    }
    // Every click that gets this far drops the earlier choice, so clicking beside the rooms
    // cancels it.
    if (face) face->alpha = 0;
    rt::Clip* plan = planOf(map);
    if (!plan || hits(map, mp::kSkin, click, true)) return;
    for (const auto& [r, marker] : markersOf(*plan)) {
        // The destination must be a visited room other than the one the player is in.
        if (r == Room::room || !room[size_t(r)] || !marker->hitTestPoint(click.x, click.y, true)) continue;
        end = r;
        if (face) face->alpha = 0.6;
        // The hint comes up with a choice until the first walk has started, which raises autoMove
        // above 0.
        if (autoMove == 0 && !Line::got({100}) && Services::moveTips) Services::moveTips();
        return;
    }
}

}  // namespace veskora
