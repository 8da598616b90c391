/*
 * Carries an item from its place in the world into the bar and on to combinations. showItem draws
 * it where p puts it; getItem, for a click, and gt, for a gift, both go through get_init, which
 * marks it taken and adds it to the bar. In the inspect view f_zuhe merges the held item into the
 * one shown and puts the result in the bar instead. The fields these methods change are registered
 * with GameState, so a new changing field needs an entry there too if it is to be saved.
 */
#include "game/item/item.h"

#include "game/common/click.h"
#include "game/common/game_state.h"
#include "game/common/state_writer.h"
#include "game/common/screen.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/item/assembly.h"
#include "game/item/items.h"
#include "game/item/placement.h"
#include "game/item/shan_guang.h"
#include "game/item/wpl.h"
#include "game/world/map.h"
#include "game/world/room.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"
#include "runtime/text.h"

namespace veskora {
namespace {

constexpr const char* kWorld = "一般";  // the one world of the game

// The runner's `items`: per id what a player's actions change.
void snapshot(StateWriter& state) {
    state.key("items").beginArray();
    // Without an item array the key is still written, with an empty list.
    if (GameObjects::_item)
        for (const auto& it : *GameObjects::_item)
            state.beginObject()
                .field("get", it->get)
                .field("zt", it->zt)
                .field("chance", it->chance)
                .field("p", it->p)
                .endObject();
    state.endArray();
}

// What the slot record keeps of every item, and the items' snapshot.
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
                    snapshot});

// Where the player is and where the item lies agree enough to draw or take it.
bool placedHere(const rt::Value& p) { return (p[0].isNumber() && p[0].asInt() == Room::room) || p[0].isText(); }

}  // namespace

// State 1 is a single block with its picture in "mc1". In the other states "mc0" to "mc2" stand
// for the slots, and an empty slot is made invisible rather than left with an old picture.
void drawBlock(rt::Clip& state, const Item& block) {
    state.gotoAndStop(block.zt);
    if (block.zt == 1) {
        if (auto pic = state.child<rt::Clip>("mc1")) pic->gotoAndStop(blockPicture(block.index));
        return;
    }
    const Slots slots = slotsOf(block.zuheArr);
    for (size_t k = 0; k < slots.size(); ++k) {
        auto pic = state.child<rt::Clip>("mc" + std::to_string(k));
        if (!pic) continue;
        pic->alpha = slots[k] == kNoBlock ? 0 : 1;
        if (slots[k] != kNoBlock) pic->gotoAndStop(blockPicture(slots[k]));
    }
}

std::string gotMessage(const std::string& name) { return "得到“<font color='#00ff00'>" + name + "</font>”。"; }

// Copies what can change out of the row, so play never alters the catalogue. The first listed
// state is the starting one, or 1 if the list is empty.
Item::Item(const ItemRow& row)
    : index(row.id),
      link(row.link),
      zt(row.states.empty() ? 1 : row.states.front()),
      chance(row.chance),
      getNeedOther(row.getNeedOther),
      name(row.name),
      info(row.info),
      tips(row.tips),
      zuheInfo(row.zuheInfo),
      p(row.p),
      className_(row.className) {
    if (row.zuhe) zuhe = std::pair{row.zuhe->result, row.zuhe->level};
    if (isBlock(index)) {
        zuheIndex = kFirstBlock;
        // A block starts as an assembly of one: block 50 gets the slots {empty, 50, empty}.
        // canZuhe and add_zt can then treat single blocks and assemblies alike.
        Slots own = {kNoBlock, kNoBlock, kNoBlock};
        own[size_t(blockSlot(index))] = index;
        zuheArr = slotsValue(own);
    }
}

const std::string& Item::nameNow() const { return nameAt(name, zt); }
const std::string& Item::infoNow() const { return textAt(info, zt); }

std::shared_ptr<rt::Clip> Item::getPath(bool useCopy) const {
    return resolvePlacement(p, Screen::viewLayer(), Room::room, useCopy);
}

// The placement may resolve to one clip with useCopy and another without; both are drawn, but a
// clip found twice is drawn once.
void Item::showItem() {
    if (world != kWorld || !placedHere(p)) return;
    auto withCopy = getPath(true), without = getPath(false);
    if (withCopy) drawAt(*withCopy);
    if (without && without != withCopy) drawAt(*without);
}

void Item::drawAt(rt::Clip& spot) const {
    // A taken item hides its spot instead of skipping it, otherwise the picture drawn earlier
    // would stay visible.
    if (get != 0) {
        spot.alpha = 0;
        return;
    }
    spot.alpha = 1;
    // Item pictures start at frame 2, so item 0 is on frame 2 and item 75 on frame 77; the inspect
    // picture uses the same numbering.
    spot.gotoAndStop(index + 2);
    if (auto state = spot.child<rt::Clip>("mc")) state->gotoAndStop(zt);
    if (auto fw = spot.child<rt::Clip>("fw")) fw->gotoAndStop(GameFlags::AND ? 2 : 1);
    ShanGuang::place(spot, index);
}

// The tests run from place to hit to hand to input mode, and nothing changes until they have all
// passed.
void Item::getItem(const Click& click) {
    if (!placedHere(p)) return;
    auto clip = getPath(false);
    if (get != 0 || !clip || !clip->hitTestPoint(click.x, click.y, false)) return;
    // This only shows a message; whether the item can be taken is left to the hand rule below.
    if (Room::room == 8 && Room::cam == 2) Screen::showMessage("距离太远了，够不到。");
    // An item with -1 needs an empty hand, any other value needs exactly that id selected. Item 2
    // has 0 and is taken only while item 0 is held.
    const bool hand = (Wpl::now_item == -1 && getNeedOther == -1) || getNeedOther == Wpl::now_item;
    const double input = inputState();
    // In a close-up only items placed by clip name can be taken, not those placed by room number.
    if (!hand || !(input == Input::Free || (input == Input::CloseUp && p[0].isText()))) return;
    // Set before the bar is checked, so it holds even if a full bar then refuses the item.
    Wpl::haveGet = true;
    if (!get_init()) return;
    if (Room* room = gameRoom()) room->turn();
    Screen::showMessage(gotMessage(nameNow()));
    Sounds::f_sound("on");
}

// The full bar is tested before anything is changed, which lets callers simply stop on false.
bool Item::get_init() {
    if (Wpl::freeSlots() == 0) {
        Screen::showMessage(Wpl::kFull);
        return false;
    }
    get = 1;
    Wpl::addItem(index);
    Map* map = gameMap();
    // Items 5 and 6 are the two maps: taking one unlocks its plan and redraws the small map at
    // once.
    if (map && (index == 5 || index == 6)) {
        (index == 5 ? map->canshow1 : map->canshow2) = true;
        if (Door* doors = gameDoors()) map->mapShow(Screen::clip(ui::kSmallMap), *doors);
    }
    // -1 and kNeverByHand are hand rules and not item ids, so neither may reach subItem. This also
    // runs for gt(), which does not look at the hand.
    if (getNeedOther != -1 && getNeedOther != kNeverByHand) Wpl::subItem(getNeedOther, false);
    return true;
}

// get_init comes first in the condition, so before the game has begun the item is still given,
// just without sound or message. In the inspect view the gift replaces the item shown, and
// special() is then called with the current pointer position so that its class can set up the
// view.
void Item::gt() {
    if (!get_init() || !GameFlags::begin) return;
    Sounds::f_sound("on");
    Screen::showMessage(gotMessage(nameNow()));
    if (inputState() != Input::Inspect) return;
    Wpl::ck_item = index;
    if (rt::Clip* pic = Screen::clip(ui::kInspectPicture)) pic->gotoAndStop(index + 2);
    // The picture shows the given item's state too, as every other turn of the view does.
    if (rt::Clip* state = Wpl::inspectState()) state->gotoAndStop(zt);
    const rt::Point at = rt::Runtime::current().pointer();
    special(Click{at.x, at.y, nullptr});
}

// For blocks zt is also the number of blocks joined, so it serves as the count.
bool Item::canZuhe(const Item& held) const { return canJoin(slotsOf(zuheArr), zt, slotsOf(held.zuheArr)); }

// Items without slots simply rise one state, as a half handle goes from 1 to 2. Blocks rise by the
// number absorbed: block 44 taking the pair 48 and 52 goes from 1 to 3. Slots and zt have to
// change together, because canZuhe relies on both.
void Item::add_zt(const Item& held) {
    if (held.zuheArr.size() == 0) {
        ++zt;
        return;
    }
    Slots slots = slotsOf(zuheArr);
    zt += absorb(slots, slotsOf(held.zuheArr));
    zuheArr = slotsValue(slots);
    if (auto* fj = Screen::text(ui::kInspectSplit)) fj->setText("还原");
}

void Item::f_zuhe() {
    Item* held = item(Wpl::now_item);
    if (!held || held == this || !zuhe || !held->zuhe) return;
    const bool sameResult = zuhe->first == held->zuhe->first;
    const bool family = link == held->link && (zuheIndex == -1 || canZuhe(*held));
    // Two items combine if their recipes name the same result, as balls 1 and 2 both name 3, or if
    // they are of one family and, for blocks, the slots fit. The inspected item's level must not
    // be above the held one's.
    if (!(sameResult || family) || zuhe->second > held->zuhe->second) return;
    Item* result = item(zuhe->first);
    if (!result) return;
    // A recipe that names the item itself upgrades it in place; otherwise a separate item is the
    // result and is marked taken here, since it does not pass through get_init.
    if (result == this)
        add_zt(*held);
    else
        result->get = 1;
    // zt is read after add_zt, so an upgraded item gets the message of its new state. A result
    // without a message falls back to the usual one with its name.
    const std::string& said = textAt(result->zuheInfo, zt);
    Screen::showMessage(said.empty() ? gotMessage(nameAt(result->name, zt)) : said);
    if (rt::Clip* pic = Screen::clip(ui::kInspectPicture)) pic->gotoAndStop(result->index + 2);
    if (rt::Clip* state = Wpl::inspectState()) state->gotoAndStop(result->zt);
    const int heldId = held->index;
    // Both parts leave the bar before the result enters. When the result is this item, it is taken
    // out and added again.
    Wpl::subItemAtOnce(index);
    Wpl::subItemAtOnce(heldId);
    Wpl::sub_now_item();
    Wpl::addItem(result->index);
    Wpl::ck_item = result->index;
    Sounds::f_sound("on");
}

// Each of the three places is skipped if its clip is not there, so this may be called wherever the
// block is.
void Item::showBlock() {
    if (get == 0)
        if (auto spot = getPath(true))
            if (auto state = spot->child<rt::Clip>("mc")) drawBlock(*state, *this);
    if (Wpl::ck_item == index)
        if (rt::Clip* state = Wpl::inspectState()) drawBlock(*state, *this);
    if (rt::Clip* state = Wpl::cellState(index)) drawBlock(*state, *this);
}

}  // namespace veskora
