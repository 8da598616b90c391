/*
 * Copies the running game into a slot record and applies one back. Saving collects the registered
 * fields from GameState and moves them over in slotKeys() order, with `saved` before them and
 * `b_d` after. Loading hands the record to GameState first, then redraws the map, room, doors, bar
 * and clock. fits() tests a record against the present table sizes; load() tests nothing itself,
 * so its caller must have asked before.
 */
#include "game/sl/sl_data.h"

#include <algorithm>
#include <iterator>
#include <map>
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

// The name played under goes with the game; each object's own fields are registered next to
// its class.
const bool registered = GameState::add({"SL_data", Lifetime::Game,
                    {{"ID", nothing, [] { return SL::store(0) ? std::as_const(SL::profile())["ID"] : rt::Value(); },
                      [](const rt::Value& v) {
                          // A name is taken only as text and with the profile open. Loading a slot
                          // therefore puts the name saved in it into the profile as well.
                          if (!v.isText() || !SL::store(0)) return;
                          SL::profile()["ID"] = v;
                          if (Plot::name.empty()) Plot::name.resize(1);
                          Plot::name[0] = v.asText();
                      }}},
                    {},
                    {}});

// `s_cam` is checked without knowing its room, so it gets this largest view count as its limit,
// while `cam` is held to the views of `room`. Starting at 1 keeps the range 1..most from being
// empty.
int mostViews() {
    int most = 1;
    for (const RoomInfo& info : roomTable()) most = std::max(most, roomViewCount(info.room));
    return most;
}

const SlotCounts& gameCounts() {
    // Filled by position: many neighbours are plain sizes, so two swapped lines would still
    // compile and check lists against the wrong length. Built at the first call and kept, so the
    // tables must be complete by then.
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

const std::set<std::string>& SL_data::keys() {
    // Every field registers before the run starts, and every slot check asks for them.
    static const std::set<std::string> keys = [] {
        std::set<std::string> all = {"saved", "b_d"};
        for (const StateGroup& group : GameState::groups())
            for (const StateField& field : group.fields) all.insert(field.key);
        return all;
    }();
    return keys;
}

void SL_data::save(rt::Value& record) {
    rt::Value fields = GameState::save();
    for (const SlotKey& key : slotKeys()) {
        const std::string name = key.key;
        // A key no field is registered for is left out of the record; a field whose key slotKeys()
        // does not list is dropped too.
        if (name == "saved" || name == "b_d" || !fields.has(name)) continue;
        record[name] = std::move(fields[name]);
    }
    if (inputState() == Input::Blocked) Sounds::f_sound("off");
}

void SL_data::write(rt::Store& store) {
    rt::Value record = rt::Value::record();
    record["saved"] = 1;
    save(record);
    // Set after save() so that the date follows the game's keys. The slot is then replaced whole,
    // but only in memory: the caller flushes it.
    record["b_d"] = slotDate(rt::Runtime::current().date());
    store.data = std::move(record);
}

bool SL_data::fits(const rt::Store& store) {
    if (store.damaged) return false;
    // The slots are asked about on every redraw of the dialog and every state the runner
    // prints; a record is checked again only when it is not the one checked last.
    struct Checked {
        rt::Value record;
        bool fits;
    };
    static std::map<std::string, Checked> last;
    auto it = last.find(store.name);
    // The remembered answer counts only while the record equals the one it was made for; the
    // store's name keeps the slots apart.
    if (it == last.end() || !(it->second.record == store.data))
        it = last.insert_or_assign(store.name, Checked{store.data, slotRecordFits(store.data, gameCounts(), keys())}).first;
    return it->second.fits;
}

void SL_data::load(const rt::Value& record) {
    TipsBox::clearAll();  // off the screen too: the record brings no box back
    GameState::load(record);
    // Everything from here on follows GameState::load(), so that it works on the restored state;
    // doors, map and room are each tested for null before use.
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
