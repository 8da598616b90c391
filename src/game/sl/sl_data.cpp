#include "game/sl/sl_data.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/camera/album.h"
#include "game/common/catalogue.h"
#include "game/common/click.h"
#include "game/common/game_state.h"
#include "game/common/screen.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/item/item.h"
#include "game/item/items.h"
#include "game/item/wpl.h"
#include "game/juqing/common/tips_box.h"
#include "game/juqing/events/plots.h"
#include "game/juqing/plot.h"
#include "game/miti/mitis.h"
#include "game/shell/time.h"
#include "game/sl/sl.h"
#include "game/sl/slot_record.h"
#include "game/world/aim_table.h"
#include "game/world/door.h"
#include "game/world/door_table.h"
#include "game/world/map.h"
#include "game/world/map_parts.h"
#include "game/world/room.h"
#include "game/world/room_table.h"
#include "runtime/runtime.h"
#include "runtime/store.h"

namespace veskora {
namespace {

void nothing() {}

// A field kept once per object of a catalogue array: the record holds one entry per id.
template <class T, class Get, class Set>
StateField perObject(const char* key, std::shared_ptr<ObjectArray<T>>& objects, Get get, Set set) {
    return {key, nothing,
            [&objects, get] {
                rt::Value all = rt::Value::array();
                if (objects)
                    for (const auto& obj : *objects) all.push(get(*obj));
                return all;
            },
            [&objects, set](const rt::Value& all) {
                if (!objects || !all.isArray()) return;
                size_t id = 0;
                for (const auto& obj : *objects)
                    if (id < all.size()) set(*obj, all[id++]);
            }};
}

// A field of one of the world objects of the running game.
template <class T, class Get, class Set>
StateField ofWorld(const char* key, std::shared_ptr<T>& object, Get get, Set set) {
    return {key, nothing, [&object, get] { return object ? get(*object) : rt::Value(); },
            [&object, set](const rt::Value& v) {
                if (object && !v.isAbsent()) set(*object, v);
            }};
}

rt::Value doorRow(const DoorSide& side) {
    if (!side.exists) return rt::Value::array();
    return rt::Value::Array{int(side.state), side.key, side.floor, side.room, side.view, int(side.kind)};
}

DoorSide doorSide(const rt::Value& row) {
    DoorSide side;
    if (!row.isArray() || row.size() == 0) return side;
    side.exists = true;
    side.state = DoorState(row[0].asInt());
    side.key = row[1].asInt(-1);
    side.floor = row[2].asInt();
    side.room = row[3].asInt();
    side.view = row[4].asInt();
    side.kind = DoorKind(row[5].asInt());
    return side;
}

// The state the slot record keeps of the objects of a game, and what only this record holds.
const bool registered =
    GameState::add({"Item", Lifetime::Game,
                    {perObject("i_get", GameObjects::_item, [](const Item& i) { return rt::Value(i.get); },
                               [](Item& i, const rt::Value& v) { i.get = v.asInt(); }),
                     perObject("i_zt", GameObjects::_item, [](const Item& i) { return rt::Value(i.zt); },
                               [](Item& i, const rt::Value& v) { i.zt = v.asInt(); }),
                     perObject("i_chance", GameObjects::_item, [](const Item& i) { return rt::Value(i.chance); },
                               [](Item& i, const rt::Value& v) { i.chance = v.asInt(); }),
                     perObject("i_path", GameObjects::_item, [](const Item& i) { return i.p; },
                               [](Item& i, const rt::Value& v) { i.p = v; }),
                     perObject("i_mix", GameObjects::_item, [](const Item& i) { return i.mix; },
                               [](Item& i, const rt::Value& v) { i.mix = v; }),
                     perObject("i_getNeedOther", GameObjects::_item,
                               [](const Item& i) { return rt::Value(i.getNeedOther); },
                               [](Item& i, const rt::Value& v) { i.getNeedOther = v.asInt(); }),
                     perObject("i_re", GameObjects::_item, [](const Item& i) { return i.re; },
                               [](Item& i, const rt::Value& v) { i.re = v; }),
                     perObject("i_re_arr", GameObjects::_item, [](const Item& i) { return i.re_arr; },
                               [](Item& i, const rt::Value& v) { i.re_arr = v; }),
                     perObject("i_zuheArr", GameObjects::_item, [](const Item& i) { return i.zuheArr; },
                               [](Item& i, const rt::Value& v) { i.zuheArr = v; })},
                    {},
                    {}}) &&
    GameState::add({"Plot", Lifetime::Game,
                    {perObject("plot_done", GameObjects::_plot, [](const Plot& p) { return toValue(p.done); },
                               [](Plot& p, const rt::Value& v) { fromValue(v, p.done); })},
                    {},
                    {}}) &&
    GameState::add(
        {"Door", Lifetime::Game,
         {ofWorld("d", GameObjects::_door,
                  [](const Door& door) {
                      rt::Value rows = rt::Value::array();
                      for (const DoorSide& side : door.d) rows.push(doorRow(side));
                      return rows;
                  },
                  [](Door& door, const rt::Value& rows) {
                      for (size_t id = 0; id < door.d.size() && id < rows.size(); ++id) door.d[id] = doorSide(rows[id]);
                  }),
          ofWorld("d_zt", GameObjects::_door, [](const Door& door) { return toValue(door.zt); },
                  [](Door& door, const rt::Value& v) { fromValue(v, door.zt); }),
          // Each sign's active flag alone, in a list of its own, from sign 1 on.
          ofWorld("letter", GameObjects::_door,
                  [](const Door& door) {
                      rt::Value signs = rt::Value::array();
                      for (size_t k = 1; k < door.letter.size(); ++k) signs[k] = rt::Value::Array{door.letter[k].active};
                      return signs;
                  },
                  [](Door& door, const rt::Value& signs) {
                      for (size_t k = 1; k < door.letter.size(); ++k) door.letter[k].active = signs[k][0].asInt();
                  })},
         {},
         {}}) &&
    // The name played under goes with the game.
    GameState::add({"SL_data", Lifetime::Game,
                    {{"ID", nothing, [] { return SL::store(0) ? std::as_const(SL::profile())["ID"] : rt::Value(); },
                      [](const rt::Value& v) {
                          if (!v.isText() || !SL::store(0)) return;
                          SL::profile()["ID"] = v;
                          if (Plot::name.empty()) Plot::name.resize(1);
                          Plot::name[0] = v.asText();
                      }}},
                    {},
                    {}});

int mostViews() {
    int most = 1;
    for (const RoomInfo& info : roomTable()) most = std::max(most, roomViewCount(info.room));
    return most;
}

const SlotCounts& gameCounts() {
    static const SlotCounts counts{itemRows().size(),
                                   mitiRows().size(),
                                   plotRows().size(),
                                   size_t(Door::kSides),
                                   size_t(Room::total),
                                   size_t(Wpl::kSlots),
                                   size_t(Door::kSigns),
                                   size_t(Album::totalPic),
                                   Room::kLowestFloor,
                                   Room::kHighestFloor,
                                   roomViewCount,
                                   mostViews(),
                                   aimTable().size(),
                                   size_t(Map::kMaxFlags),
                                   size_t(map_part::kFlagColours),
                                   size_t(kDoorKinds),
                                   std::set<int>(std::begin(kDoorStates), std::end(kDoorStates))};
    return counts;
}

}  // namespace

std::set<std::string> SL_data::keys() {
    std::set<std::string> keys = {"saved", "b_d"};
    for (const StateGroup& group : GameState::groups())
        for (const StateField& field : group.fields) keys.insert(field.key);
    return keys;
}

void SL_data::save(rt::Value& record) {
    rt::Value fields = GameState::save();
    for (const SlotKey& key : slotKeys()) {
        const std::string name = key.key;
        if (name == "saved" || name == "b_d" || !fields.has(name)) continue;
        record[name] = std::move(fields[name]);
    }
    if (inputState() == Input::Blocked) Sounds::f_sound("off");
}

void SL_data::write(rt::Store& store) {
    rt::Value record = rt::Value::record();
    record["saved"] = 1;
    save(record);
    record["b_d"] = slotDate(rt::Runtime::current().date());
    store.data = std::move(record);
}

bool SL_data::fits(const rt::Store& store) { return !store.damaged && slotRecordFits(store.data, gameCounts(), keys()); }

void SL_data::load(const rt::Value& record) {
    TipsBox::clearAll();  // off the screen too: the record brings no box back
    GameState::load(record);
    Door* doors = gameDoors();
    Map* map = gameMap();
    if (map && doors) map->mapShow(Screen::clip(ui::kSmallMap), *doors);
    Plot::showRanks();
    if (Room* room = gameRoom()) room->turn();
    if (doors) doors->f_room();
    if (auto* xz = Screen::clip(ui::kBarMark)) xz->gotoAndStop(1);
    Wpl::showItem();
    Wpl::now_item = Wpl::ck_item = -1;
    const rt::Point at = rt::Runtime::current().pointer();
    if (GameObjects::_item)
        for (const auto& it : *GameObjects::_item) it->special(Click{at.x, at.y, nullptr});
    GameFlags::t_t = 1;
    Sounds::f_sound("off");
    Time::showTime(Screen::clip(ui::kClock));
    // The clock counts from when play begins again, not under the waiting screen.
    Time::startWhenPlayBegins();
}

}  // namespace veskora
