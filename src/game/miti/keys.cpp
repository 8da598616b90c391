/*
 * Runs two key puzzles that keep their six slots in `re_arr` and redraw their clips from it after
 * a click. The rack draws its set-up when first shown, lets each click empty or swap one slot, and
 * once all six match hands the keys on to the doors. The hexagram goes through fixed stages: a
 * block on the base, the base activated by a sign, the keys in order, then open. From then on a
 * click on it only moves the ladder, from either end.
 */
#include "game/miti/keys.h"

#include <algorithm>
#include <vector>

#include "game/common/click.h"
#include "game/common/screen.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/juqing/movie/movie.h"
#include "game/miti/parts.h"
#include "game/world/clip_name.h"
#include "game/world/door.h"
#include "game/world/room.h"
#include "runtime/clip.h"

namespace veskora {
namespace {

constexpr int kSlots = 6;
constexpr int kStartKeys = 4;  // keys 33 to 36 start in the rack
constexpr int kFirstKey = 33, kLastKey = 38;
// Key 33 is stored as 1 and key 38 as 6, which leaves 0 for an empty slot and makes value + 1 the
// slot's frame.
constexpr int kKeyOffset = 32;  // a hexagram slot's value is the key's id minus this
constexpr int kWhiteBlock = 51;
constexpr int kBlocks[] = {48, 49, 50, 51};  // the blocks the base recognises
constexpr int kScales = 7;                   // the sign that wakes the base
constexpr int kUpperRoom = 7;

bool isSmallKey(int id) { return id >= kFirstKey && id <= kLastKey; }

void giveItem(int id) {
    if (Item* it = item(id)) it->gt();
}

}  // namespace

// --- the key rack ---

_21_Keys::_21_Keys() {
    info = {"插入钥匙。", "钥匙匹配成功。"};
    re_arr = rt::Value::Array{rt::Value::array(), rt::Value::array()};
}

void _21_Keys::drawSetUp() {
    re_arr[1] = drawOrder({note.begin(), note.end()}, kSlots);
    // The slots have to read 0 before any key is hung, because the search for empty places below
    // goes by slot(i) == 0.
    for (int i = 0; i < kSlots; ++i) re_arr[0][size_t(i)] = 0;
    // The reverse of target: it finds the slot that wants a key. The result is used as an index
    // unchecked, so the drawn order has to contain every key of `note`.
    auto slotOf = [this](int key) {
        for (int i = 0; i < kSlots; ++i)
            if (target(i) == key) return i;
        return -1;
    };
    // One key of the first four hangs where it belongs; each other one anywhere but there.
    const int right = randomIn(0, kStartKeys - 1);
    re_arr[0][size_t(slotOf(note[size_t(right)]))] = note[size_t(right)];
    // At most three keys hang already when a place is sought, so at least three slots are empty.
    // Only one slot wants this key, so the retry below has another place to find.
    for (int k = 0; k < kStartKeys; ++k) {
        if (k == right) continue;
        const int key = note[size_t(k)];
        std::vector<int> empty;
        for (int i = 0; i < kSlots; ++i)
            if (slot(i) == 0) empty.push_back(i);
        int at = empty[size_t(randomIn(0, int(empty.size()) - 1))];
        while (target(at) == key) at = empty[size_t(randomIn(0, int(empty.size()) - 1))];
        re_arr[0][size_t(at)] = key;
    }
}

void _21_Keys::showRack(rt::DisplayObject* rack) const {
    showFrame(rack, int(zt) + 1);
    for (int i = 0; i < kSlots; ++i) {
        // Key 33 gives frame 2 and key 38 frame 7; an empty slot's 0 is not in `note` and gives
        // frame 1.
        const auto at = std::find(note.begin(), note.end(), slot(i));
        showFrame(part(rack, clipName("m", i)), at == note.end() ? 1 : int(at - note.begin()) + 2);
        showFrame(part(rack, clipName("d", i)), slot(i) == target(i) ? 2 : 1);
    }
}

void _21_Keys::showMiti(const ViewDraw& drawing) {
    rt::DisplayObject* rack = drawnClip(drawing);
    if (!rack) return;
    // An order of fewer than six entries means nothing has been drawn yet. A restored set-up has
    // all six and is kept as it is.
    if (re_arr[1].size() < size_t(kSlots)) drawSetUp();
    showRack(rack);
}

void _21_Keys::solve(const Click& click, bool) {
    rt::DisplayObject* rack = viewClip();
    if (inputState() != Input::Free || !hit(rack, click, false)) return;
    for (int i = 0; i < kSlots; ++i) {
        if (!hit(part(rack, clipName("m", i)), click, false)) continue;
        const int key = Wpl::now_item;  // giving a key back lets go of the hand
        // The hanging key goes back whatever the hand holds: an empty hand just clears the slot,
        // and a held small key takes its place in the same click.
        if (slot(i)) {
            giveItem(slot(i));
            re_arr[0][size_t(i)] = 0;
        }
        if (isSmallKey(key)) {
            re_arr[0][size_t(i)] = key;
            Wpl::subItemAtOnce(key);
            Sounds::f_sound("on");
            Screen::showMessage(info[0]);
        }
        showRack(rack);
        // Only the clicked slot has changed, so the full check is needed just when this one now
        // matches.
        if (slot(i) == target(i)) {
            bool all = true;
            for (int k = 0; k < kSlots; ++k) all = all && slot(k) == target(k);
            if (all) matched();
        }
        return;
    }
}

void _21_Keys::matched() {
    zt = 1;
    // showRack ran while `zt` was still 0, so the solved frame is set here by hand.
    showFrame(viewClip(), 2);
    Screen::showMessage(info[1]);
    // `d` is indexed by side number. If slot 2 wants key 36, side 83 takes key 36 from now on.
    if (Door* doors = gameDoors())
        for (int i = 0; i < kSlots; ++i) doors->d[size_t(door[size_t(i)])].key = target(i);
    Movie::play("Change", {.puzzle = index});
}

// --- the hexagram ---

_49_ColorKey::_49_ColorKey() {
    info = {"插上了钥匙。", "需要白色方块。"};
    re = 0;
    re_arr = rt::Value::Array{0, 0, 0, 0, 0, 0};
}

// Slot 0 must hold 1 (key 33) and so on up to slot 5 with 6 (key 38); an empty slot fails the
// test.
bool _49_ColorKey::inColourOrder() const {
    for (int i = 0; i < kSlots; ++i)
        if (re_arr[size_t(i)].asInt() != i + 1) return false;
    return true;
}

void _49_ColorKey::showHexagram(rt::DisplayObject* clip) const {
    auto* hexagram = dynamic_cast<rt::Clip*>(clip);
    if (!hexagram) return;
    // Once open it rests on "end"; while it plays open, the frame it is on stands.
    if (zt == 0) hexagram->gotoAndStop(1);
    else if (!hexagram->isPlaying()) hexagram->gotoAndStop("end");
    showFrame(part(clip, "db"), base() + 1);
    rt::DisplayObject* slots = part(clip, "mc");
    for (int i = 0; i < kSlots; ++i) showFrame(part(slots, clipName("k", i)), re_arr[size_t(i)].asInt() + 1);
}

void _49_ColorKey::showMiti(const ViewDraw& drawing) { showHexagram(drawnClip(drawing)); }

void _49_ColorKey::solve(const Click& click, bool) {
    rt::DisplayObject* clip = viewClip();
    if (inputState() != Input::Free || !hit(clip, click, true)) return;
    if (zt == 1) {
        Movie::play(Room::room == kUpperRoom ? "LadderDown" : "LadderUp");
        Sounds::f_sound("on");
        return;
    }
    if (Room::room != kUpperRoom) return;  // the lower end waits for the ladder
    // The slots take no clicks until the base has reached 2. From then on baseClick is no longer
    // called, so the white block cannot be lifted off again.
    if (base() < 2) {
        if (hit(part(clip, "db"), click, true)) baseClick(click);
    } else if (inColourOrder()) {
        zt = 1;
        Sounds::f_sound("on");
        if (auto* hexagram = dynamic_cast<rt::Clip*>(clip)) hexagram->gotoAndPlay(1);
        return;
    } else {
        slotClick(click);
    }
    showHexagram(clip);
}

void _49_ColorKey::baseClick(const Click& click) {
    const bool onSeat = hit(partOf(viewClip(), "db.mc"), click, true);
    const int held = Wpl::now_item;
    if (base() == 0) {
        if (!onSeat || std::find(std::begin(kBlocks), std::end(kBlocks), held) == std::end(kBlocks)) return;
        if (held == kWhiteBlock) {
            re = 1;
            Wpl::subItem(kWhiteBlock);
            Sounds::f_sound("on");
        } else {
            Screen::showMessage(info[1]);
            Wpl::sub_now_item();
        }
    } else if (onSeat) {
        // At stage 1 the seat is tested first: a click on it returns the block, while one beside
        // it on the base activates the base if the sign is lit.
        re = 0;
        giveItem(kWhiteBlock);
    } else if (signLit(kScales)) {
        re = 2;
        Sounds::f_sound("on");
    }
}

void _49_ColorKey::slotClick(const Click& click) {
    rt::DisplayObject* slots = part(viewClip(), "mc");
    for (int i = 0; i < kSlots; ++i) {
        if (!hit(part(slots, clipName("k", i)), click, true)) continue;
        const Item* held = heldItem();  // giving a key back lets go of the hand
        if (const int value = re_arr[size_t(i)].asInt()) {
            giveItem(value + kKeyOffset);
            re_arr[size_t(i)] = 0;
        }
        // The family test stands in for a range test, so an item of this family with an id outside
        // 33 to 38 would give a slot value beyond 1 to 6.
        if (held && held->link == "小钥匙") {
            const int id = held->index;
            re_arr[size_t(i)] = id - kKeyOffset;
            Screen::showMessage(info[0]);
            Sounds::f_sound("on");
            Wpl::subItemAtOnce(id);
        }
        return;
    }
}

}  // namespace veskora
