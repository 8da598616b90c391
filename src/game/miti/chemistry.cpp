/*
 * Runs two puzzles that turn on what a beaker holds: mixing in the laboratory and the kitchen
 * stove. Both read the contents from the item's `zt`, so a beaker filled in one place can be
 * poured in another, such as dirty water from a washroom into the pan. The show methods set frames
 * and alphas from the saved `re_arr` and `zt`, and the click methods change that state and the
 * clips on view together. The lab puzzle also serves clicks on water in other rooms and soaks the
 * note that sets the length of the keypad's code.
 */
#include "game/miti/chemistry.h"

#include <algorithm>
#include <string>

#include "game/common/click.h"
#include "game/common/screen.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/miti/parts.h"
#include "game/world/clip_name.h"
#include "game/world/room.h"
#include "runtime/clip.h"

namespace veskora {
namespace {

constexpr int kLab = 46, kContainerView = 4;
constexpr int kFirstSlot = 16, kLastSlot = 25;
constexpr int kFirstShelfItem = 17, kLastShelfItem = 21;
constexpr int kPool = 17, kPoolWheel = 28;
constexpr int kNote = 31, kPiKeypad = 18;
constexpr int kLighter = 67, kPlate = 68;
// A beaker keeps one of these in `zt`, where 0 means empty. None lies in the 14 to 20 range from
// which the container's targets are drawn, so water alone is never a right pour.
enum Water { kTapWater = 2, kDirtyWater = 21, kRainWater = 22 };
constexpr int kWashrooms[] = {14, 15, 33, 34, 52, 53};
constexpr int kBalconies[] = {65, 66};

// Positions in the message list that the _10_Mix constructor fills, so both must keep the same
// order.
enum Info { kWrongPour, kRight, kAContainer, kTapOn, kTapOff };

bool isBeaker(const Item* it) { return it && it->link == "烧杯"; }

template <size_t N>
bool among(const int (&rooms)[N], int room) {
    return std::find(std::begin(rooms), std::end(rooms), room) != std::end(rooms);
}

bool clicked(const char* name, const Click& click) { return hit(onView(name), click, true); }

// The water a click in the current place falls on, 0 for none. The lab tap is its own case.
int waterUnder(const Click& click) {
    const int room = Room::room;
    if (among(kBalconies, room) && clicked("water", click)) return kRainWater;
    if (room == kPool) {
        const Miti* wheel = miti(kPoolWheel);
        rt::DisplayObject* water = onView("water") ? onView("water") : onView("water1");
        // The pool gives water only while the wheel puzzle is in state 0.
        if (wheel && wheel->zt == 0 && hit(water, click, true)) return kDirtyWater;
    }
    if (among(kWashrooms, room))
        for (int digit = 2; digit <= 9; ++digit) {
            rt::DisplayObject* faucet = onView(clipName("w", digit));
            // A faucet can be on the view but hidden, and then it gives nothing.
            if (faucet && faucet->visible && hit(faucet, click, true)) return kDirtyWater;
        }
    return 0;
}

// An empty beaker fills and is shown; a filled one keeps what it holds and is let go.
void fill(Item& beaker, int water) {
    if (beaker.zt != 0) {
        Screen::showMessage(beaker.tips[0]);
        Wpl::sub_now_item();
        return;
    }
    beaker.zt = water;
    Wpl::f_ck();
}

// `zt` and `mix` both describe the contents, so they are cleared together.
void empty(Item& beaker) {
    beaker.zt = 0;
    beaker.mix = rt::Value::array();
}

}  // namespace

// --- the laboratory ---

_10_Mix::_10_Mix() {
    info = {"将试剂倒入容器，但没有效果。", "答案正确。", "一个容器。", "水龙头已打开。", "水龙头已关闭。"};
    rt::Value shelf = rt::Value::Array{0};
    // Items 17 to 21 get entries 1 to 5; the 0 in front only fills index 0. At the start item 20
    // alone stands on the shelf, in slot 16. The empty text is not a number, which is how the
    // loops below skip an item that is not there.
    for (int id = kFirstShelfItem; id <= kLastShelfItem; ++id) shelf.push(rt::Value::Array{id == 20 ? kFirstSlot : rt::Value("")});
    re_arr = rt::Value::Array{rt::Value::array(), shelf};
}

void _10_Mix::showShelf(rt::DisplayObject* shelf) const {
    // Each slot goes back to frame 1 first, so one whose item was taken keeps no old picture. Item
    // 20 then shows as frame 5 of its slot.
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) showFrame(part(shelf, clipName("gz", slot)), 1);
    for (int id = kFirstShelfItem; id <= kLastShelfItem; ++id) {
        const rt::Value& at = re_arr[1][size_t(id - 16)][size_t(0)];
        if (!at.isNumber()) continue;
        rt::DisplayObject* slot = part(shelf, clipName("gz", at.asInt()));
        showFrame(slot, id - 16 + 1);
        const Item* it = item(id);
        if (it) showFrame(partOf(slot, "mc.color"), it->zt + 1);
    }
}

void _10_Mix::showContainer(rt::DisplayObject* container) {
    // The targets are drawn once, when the container is first shown, and kept; pour() reads them
    // and relies on this. The first draw rejects 16 and 18 while the second allows nothing but
    // those, so the two never coincide.
    if (re_arr[0].size() < 2) {
        int first = randomIn(14, 20);
        while (first == 16 || first == 18) first = randomIn(14, 20);
        int second = randomIn(16, 18);
        while (second == 17) second = randomIn(16, 18);
        re_arr[0] = rt::Value::Array{first, second};
    }
    showFrame(part(container, "mc1"), target(0));
    showFrame(part(container, "mc2"), target(1));
    showFrame(part(container, "d1"), int(zt) + 2);
    showFrame(part(container, "d2"), int(zt) + 1);
    showStartOrEnd(part(container, "ange"), zt == 2);
}

void _10_Mix::showMiti(const ViewDraw& drawing) {
    for (rt::DisplayObject* clip : drawnClips(drawing)) {
        if (part(clip, "gz16")) showShelf(clip);
        if (part(clip, "d1")) showContainer(clip);
    }
    // What follows closes the tap and clears its sound, which a mere preview must leave alone.
    if (drawing.preview) return;
    rt::DisplayObject* tap = onDrawn(drawing, "m10_water");
    if (tap) tap->alpha = 0;
    if (tap || (drawing.room == kLab && drawing.cam != kContainerView)) Sounds::f_bgm("s_clear");
}

void _10_Mix::solve(const Click& click, bool) {
    // Comes before the checks below, because water can be clicked where this puzzle has no clip on
    // view.
    waterPlaces(click);
    rt::DisplayObject* clip = viewClip();
    if (inputState() != Input::Free || !hit(clip, click, true)) return;
    if (part(clip, "gz16")) takeFromShelf(clip, click);
    else if (part(clip, "rq") && hit(part(clip, "rq"), click, true)) pour(clip);
}

void _10_Mix::takeFromShelf(rt::DisplayObject* shelf, const Click& click) {
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        if (!hit(part(shelf, clipName("gz", slot)), click, false)) continue;
        for (int id = kFirstShelfItem; id <= kLastShelfItem; ++id) {
            rt::Value& at = re_arr[1][size_t(id - 16)][size_t(0)];
            if (!at.isNumber() || at.asInt() != slot) continue;
            // Cleared in the saved state too, or the next showShelf() would put the item back.
            at = "";
            showFrame(part(shelf, clipName("gz", slot)), 1);
            if (Item* it = item(id)) it->gt();
        }
        return;
    }
}

void _10_Mix::pour(rt::DisplayObject* container) {
    Item* beaker = heldItem();
    if (!isBeaker(beaker) || beaker->zt == 0) {
        Screen::showMessage(info[kAContainer]);
        return;
    }
    // `zt` counts the right pours and is also the index of the next target, so it is tested first:
    // after two pours there is no third target to read. With targets 15 and 18, pouring 18 first
    // fails and leaves `zt` at 0.
    if (zt < 2 && beaker->zt == target(int(zt))) {
        zt += 1;
        showFrame(part(container, "d1"), int(zt) + 2);
        showFrame(part(container, "d2"), int(zt) + 1);
        if (zt == 2) {
            if (auto* compartment = dynamic_cast<rt::Clip*>(part(container, "ange"))) compartment->gotoAndPlay(2);
            showItem();
        }
        Screen::showMessage(info[kRight]);
    } else {
        Screen::showMessage(info[zt == 2 ? kRight : kWrongPour]);
    }
    // Right or wrong, the beaker ends up empty and out of hand, so each try needs a new filling.
    empty(*beaker);
    Wpl::sub_now_item();
}

void _10_Mix::waterPlaces(const Click& click) {
    Item* held = heldItem();
    if (Room::room == kLab) labTap(click);
    if (const int water = waterUnder(click); water && isBeaker(held)) fill(*held, water);
    Item* note = item(kNote);
    // The note goes from state 1 to 2 once, so the number is drawn a single time. The keypad then
    // wants `re` + 2 characters, 8 of them for a draw of 6.
    if (Room::room == kPool && waterUnder(click) && held && held == note && note->zt == 1) {
        if (Miti* keypad = miti(kPiKeypad)) keypad->re = randomIn(6, 19);
        note->zt = 2;
        Wpl::f_ck();
    }
}

// The clip's alpha is the tap's state, 1 for running. A beaker held under a closed tap only opens
// it; a second click fills the beaker and leaves the water running.
void _10_Mix::labTap(const Click& click) {
    rt::DisplayObject* tap = onView("m10_water");
    if (!hit(tap, click, true)) return;
    Item* held = heldItem();
    if (tap->alpha == 1 && isBeaker(held)) {
        fill(*held, kTapWater);
    } else if (tap->alpha != 1) {
        tap->alpha = 1;
        Screen::showMessage(info[kTapOn]);
        Sounds::f_bgm("water");
    } else {
        tap->alpha = 0;
        Screen::showMessage(info[kTapOff]);
        Sounds::f_bgm("s_clear");
    }
}

// --- the stove ---

_46_Ga::_46_Ga() {
    info = {"煤气打不着，需要借火。", "借助打火机点燃了煤气。", "煤气已关闭。", "将水倒进了平底锅。", "需要先打开煤气。"};
    re_arr = rt::Value::Array{0, 0};
}

void _46_Ga::showMiti(const ViewDraw& drawing) {
    if (!drawnClip(drawing)) return;
    if (!drawing.preview) re_arr[0] = 0;
    if (rt::DisplayObject* fire = onDrawn(drawing, "m46_fire")) fire->alpha = flame() ? 1 : 0;
    if (rt::DisplayObject* water = onDrawn(drawing, "m46_water")) water->alpha = panWater() ? 1 : 0;
}

void _46_Ga::solve(const Click& click, bool) {
    if (inputState() != Input::Free || !viewClip()) return;
    if (hit(viewClip(), click, true)) knob();
    // Read after knob(), which may have let go of the held item.
    Item* held = heldItem();
    if (hit(onView("m46_fire"), click, true) && held && held->index == kLighter && !flame()) {
        Screen::showMessage(info[4]);
        Wpl::sub_now_item();
    }
    if (hit(onView("m46_water"), click, true)) pan(heldItem());
}

void _46_Ga::knob() {
    const Item* lighter = item(kLighter);
    if (flame()) {
        re_arr[0] = 0;
        Screen::showMessage(info[2]);
        Sounds::f_sound("on");
    } else if (lighter && lighter->get == 1) {
        re_arr[0] = 1;
        Wpl::sub_now_item();
        Screen::showMessage(info[1]);
        Sounds::f_sound("on");
    } else {
        Screen::showMessage(info[0]);
    }
    if (rt::DisplayObject* fire = onView("m46_fire")) fire->alpha = flame() ? 1 : 0;
}

void _46_Ga::pan(Item* held) {
    if (isBeaker(held)) {
        // Only dirty water goes into the pan, and an empty beaker takes it out again as dirty
        // water. A beaker with other contents changes nothing.
        if (held->zt == kDirtyWater) {
            re_arr[1] = 1;
            held->zt = 0;
            Screen::showMessage(info[3]);
            Wpl::sub_now_item();
            Sounds::f_sound("on");
        } else if (held->zt == 0 && panWater()) {
            re_arr[1] = 0;
            held->zt = kDirtyWater;
            Wpl::f_ck();
        }
        if (rt::DisplayObject* water = onView("m46_water")) water->alpha = panWater() ? 1 : 0;
        return;
    }
    Item* plate = item(kPlate);
    // Flame and water are needed at once, and state 2 is what lock 50 later asks of the plate. As
    // a redraw puts the flame out, it must be lit during the same visit.
    if (flame() && panWater() && held && held == plate && plate->zt == 1) {
        plate->zt = 2;
        Wpl::f_ck();
        Sounds::f_sound("on");
    }
}

}  // namespace veskora
