/*
 * Runs the doors: what a click on a shut side does, how the zodiac signs hold up crossings and
 * change other doors, and how both enter the slot record. The constructor fills the state from the
 * fixed tables, and loading a record overwrites the sides, crossed flags and sign flags. `door`
 * must name the side in question before f_door or f_letter runs, since both read it instead of
 * taking an argument. The two sides of a door keep separate states, which unlock settles together.
 */
#include "game/world/door.h"

#include <algorithm>

#include "game/common/game_state.h"
#include "game/common/screen.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/juqing/plot.h"
#include "game/miti/miti.h"
#include "game/world/clip_name.h"
#include "game/world/door_table.h"
#include "game/world/map.h"
#include "game/world/room_table.h"
#include "runtime/clip.h"
#include "runtime/text.h"

namespace veskora {
namespace {

// These positions are the saved format, and doorSide reads them back by number, so the two must
// change together. The empty array keeps an unused id's place, so a row's index stays its side id.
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

// What the slot record keeps of the door table and the signs.
const bool registered =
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
                      // Names and sides stay as the constructor set them.
                      for (size_t k = 1; k < door.letter.size(); ++k) door.letter[k].active = signs[k][0].asInt();
                  })},
         {},
         {}});

rt::Clip* viewLayer() { return Screen::clip(ui::kViewLayer); }

void showMessage(const std::string& html) { Screen::showMessage(html); }

bool holds(const std::vector<int>& sides, int side) {
    return std::find(sides.begin(), sides.end(), side) != sides.end();
}

}  // namespace

// f_room comes last because it reads the finished `d`. The tables leave gaps: messages without a
// row stay empty strings, and ids without a door keep `exists` false.
Door::Door() : d(kSides), zt(kSides, 0), info(23), d_js(7), letter(kSigns + 1) {
    for (auto [index, text] : doorMessages()) info[size_t(index)] = text;
    for (const SignRow& row : signTable()) letter[size_t(row.sign)] = {0, row.name, row.sides};
    for (const DoorRow& row : doorTable()) {
        const RoomInfo* room = roomInfo(row.room);
        d[size_t(row.side)] = {true, row.state, row.key, room ? room->floor : 0, row.room, row.view, row.kind};
    }
    for (const CompanionList& list : companionLists()) d_js[size_t(list.list)] = list.sides;
    f_room();
}

// An empty side reads as locked without a key, so f_door with `door` at -1 does not reach unlock,
// which indexes `d` unchecked.
const DoorSide& Door::side(int id) const {
    static const DoorSide none;
    return id >= 0 && id < kSides ? d[size_t(id)] : none;
}

void Door::setState(int id, DoorState s) {
    if (id >= 0 && id < kSides) d[size_t(id)].state = s;
}

bool Door::f_door(ItemArray& items, Map& map) {
    showMessage("");
    const DoorSide& s = side(door);
    // The key test matters because -1 also stands for an empty hand: without it, an empty hand
    // would match a keyless lock and open it.
    if (s.state == kLocked && s.key != -1) {
        if (Wpl::now_item == s.key) {
            unlock(map);
            Wpl::sub_now_item();
            showMessage(info[22]);
            return true;
        }
        if (Wpl::now_item == -1) {
            Item* key = items.at(s.key);
            showMessage(info[21] + "“<font color='#00ff00'>" + (key ? key->nameNow() : "") + "</font>”。");
            Sounds::f_sound("lock");
        }
        return false;
    }
    if (Wpl::now_item != -1) return false;
    switch (s.state) {
        case kBolted:
        case kPicked:
            // The state's number is also its message's index. It is read before unlock, because
            // `s` refers to the entry that unlock rewrites.
            showMessage(info[size_t(s.state)]);
            unlock(map);
            return true;
        case kLocked:
            showMessage(wire() ? info[11] : info[0]);
            Sounds::f_sound("lock");
            return false;
        case kBrokenHandle:
        case kBlocked:
        case kNoPower:
        case kLiftAway:
        case kHotHandle:
            showMessage(info[size_t(s.state)]);
            return false;
        case kCannotOpen:
            showMessage(info[20]);
            Sounds::f_sound("lock");
            return false;
        default:  // not yet open, electric screen, water: the line stays empty
            return false;
    }
}

bool Door::wire() const {
    Plot* help = plot(0);
    return help && help->doneCount(5) != 0 && holds(d_js[4], door);
}

void Door::spendKey(int key) { Wpl::subItem(key, false); }

// The far side decides the outcome. Side 10 opened with item 7 faces bolted side 9, so both open;
// side 42 opened with item 25 faces the broken handle of 41, so 42 alone opens.
void Door::unlock(Map& map) {
    DoorSide& me = d[size_t(door)];
    DoorSide& other = d[size_t(partner(door))];
    if (other.state == kLocked || other.state == kBolted) {
        // Opening a bolted side uses up the far side's key, as that lock opens too: side 9 spends
        // item 7, the key of side 10.
        if (me.state == kBolted && other.key != -1)
            spendKey(other.key);
        else if (me.state == kLocked && me.key != -1)
            spendKey(me.key);
        me.state = other.state = kOpen;
    } else if (other.state == kBlocked) {
        me.state = kBlocked;  // shut from both sides all the same
        if (me.key != -1) spendKey(me.key);
    } else {
        me.state = kOpen;
        if (me.key != -1) spendKey(me.key);
    }
    Sounds::f_sound("unlock");
    map.mapShow(Screen::clip(ui::kSmallMap), *this);
}

// A side records where it leads, and its partner's clip stands in that place: side 1 leads to room
// 2, view 1, so r[2] gets {2, 1}. The loop starts at 1 because id 0 has no partner.
void Door::f_room() {
    r.assign(105, {});
    for (int id = 1; id < kSides; ++id) {
        const DoorSide& s = d[size_t(id)];
        if (s.exists && s.room >= 0 && s.room < int(r.size())) r[size_t(s.room)].push_back({partner(id), s.view});
    }
}

void Door::f_letter(bool activate) {
    for (int k = 1; k <= kSigns; ++k) {
        Sign& sign = letter[size_t(k)];
        // The sign lists share no side, so at most one sign answers for `door`.
        if (sign.active || !holds(sign.sides, door)) continue;
        nowLetter = k;
        if (!activate) {
            setInputState(Input::Blocked);
            return;
        }
        sign.active = 1;
        if (rt::Clip* view = viewLayer())
            if (auto glyph = view->child<rt::Clip>(clipName("l", k))) glyph->gotoAndStop(3);
        withLetter(k);
        return;
    }
}

void Door::withLetter(int k) {
    auto open = [this](std::initializer_list<int> sides) {
        for (int s : sides) setState(s, kOpen);
    };
    switch (k) {
        case 7:
            // Side 197 starts bolted, so both sides become blocked, and a second run does the
            // same. A locked 197 stays locked.
            if (state(197) == kLocked) {
                setState(198, kBlocked);
            } else {
                setState(197, kBlocked);
                setState(198, kBlocked);
            }
            // Side 87 starts blocked, so both sides open. A locked 87 stays locked with 88 bolted,
            // and unlocking 87 later opens both.
            if (state(87) == kLocked)
                setState(88, kBolted);
            else
                open({87, 88});
            break;
        case 6:
            open({237, 238, 161, 162});
            if (Miti* drawing = miti(16)) drawing->zt = 1;
            break;
        case 11:
            open({53, 54});
            break;
        default:
            break;
    }
}

void Door::showLetter(rt::Clip& view) {
    for (int k = 1; k <= kSigns; ++k)
        if (auto glyph = view.child<rt::Clip>(clipName("l", k)))
            glyph->gotoAndStop(letter[size_t(k)].active ? 3 : 2);
}

// Side 65 gives true until sign 4 is active; side 1, in no sign's list, gives false.
bool Door::redLetter(int s) const {
    for (int k = 1; k <= kSigns; ++k)
        if (!letter[size_t(k)].active && holds(letter[size_t(k)].sides, s)) return true;
    return false;
}

}  // namespace veskora
