/*
 * Runs three sockets that take one of two hand wheels, through a shared base that mounts a wheel,
 * asks what to do with a mounted one and gives it back. In free input, solve mounts the held wheel
 * or starts the prompt; later clicks arrive in the question state, where answer acts on the chosen
 * line and f_plot moves the prompt on. Each derived class supplies what its own turning does: the
 * pool swaps its water doors, the compartment opens or shuts, the door lets the player through.
 * The wheel is kept in `re`, and the pool and the compartment add their own state in `zt`.
 */
#include "game/miti/hand_wheels.h"

#include <initializer_list>

#include "game/common/catalogue.h"
#include "game/common/click.h"
#include "game/common/screen.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/juqing/movie/movie.h"
#include "game/miti/parts.h"
#include "game/world/door.h"
#include "game/world/room.h"
#include "runtime/clip.h"
#include "runtime/text.h"

namespace veskora {
namespace {

// The pool starts with wheel 56 but turns with 75, the compartment starts with 75 but turns with
// 56, and the door starts empty and turns with 56. Both wheels therefore have to change places.
constexpr int kRed = 56, kGreen = 75;
constexpr int kPool = 17, kPoolView = 7, kParking = 86;
constexpr int kDoorSide = 201;
constexpr double kLowered = 70;  // how far the platform takes the compartment's inside down

// Messages by number: the prompt's two steps, then the refusal and the two remarks.
constexpr size_t kNoMatch = 3, kMounted = 10, kHole = 11;
constexpr int kTurn = 1, kTakeOut = 2;  // the choice lines

// Sides that are open towards the pool while it is full, and those open while it is drained.
constexpr std::initializer_list<int> kWetSides = {201, 202};
constexpr std::initializer_list<int> kDrySides = {181, 182, 205, 206, 271, 272};

// Only a side that stands exactly at `from` is changed, so a door in some third state keeps it and
// a second call with the same states changes nothing.
void follow(Door& doors, std::initializer_list<int> sides, DoorState from, DoorState to) {
    for (int side : sides)
        if (doors.state(side) == from) doors.setState(side, to);
}

}  // namespace

std::shared_ptr<rt::DisplayObject> poolWater(rt::Clip* layer) {
    if (!layer) return nullptr;
    auto water = layer->child("water");
    return water ? water : layer->child("water1");
}

// --- the socket ---

HandWheelSocket::HandWheelSocket(int wheel, int turns) : turns_(turns) {
    re = wheel;
    // Step 0 shows the question and step 1 the choices; at 2 the prompt has run out and f_plot
    // ends it.
    note_total = 2;
    info = {"要怎么办呢？", "showSelect", "", "无法转动，型号不匹配。", "", "", "", "", "", "", "安上手轮。", "一个圆孔。"};
    note_arr = {"转动手轮", "取出手轮"};
}

void HandWheelSocket::showMiti(const ViewDraw& drawing) {
    showFrame(socketIn(drawnClip(drawing)), wheel() == 0 ? 1 : wheel() == kRed ? 2 : 3);
}

void HandWheelSocket::redraw() { showMiti(shownView()); }

void HandWheelSocket::solve(const Click& click, bool) {
    // A question takes three clicks: the first shows the text, the second the choices, the third
    // is the answer. On the third, f_plot finds the steps used up and frees the input, even if the
    // click missed both lines.
    if (inputState() == Input::PuzzleQuestion) {
        if (!viewClip()) return;
        if (showSelect) {
            answer(choiceAt(click, true));
            // The text is kept because answer may just have put the refusal into the message line.
            clearSelect(true);
        }
        f_plot();
        return;
    }
    if (inputState() != Input::Free || !here() || !hit(socketIn(viewClip()), click, true)) return;
    const Item* held = heldItem();
    if (held && held->link == "手轮") {
        mount();
    } else if (wheel() == 0) {
        if (saysEmpty()) Screen::showMessage(info[kHole]);
    } else {
        startPrompt();
        f_plot();
    }
}

void HandWheelSocket::mount() {
    // Both ids are read before anything changes, since `re` is overwritten next. With 56 in the
    // socket and 75 in hand, `re` becomes 75 and wheel 56 goes back to the player.
    const int old = wheel(), id = Wpl::now_item;
    re = id;
    Wpl::subItem(id);
    if (Item* back = item(old)) back->gt();
    else Sounds::f_sound("on");
    Screen::showMessage(info[kMounted]);
    redraw();
}

void HandWheelSocket::takeOut() {
    // The wheel goes back before `re` is cleared, because wheel() reads `re`.
    if (Item* back = item(wheel())) back->gt();
    re = 0;
    redraw();
}

void HandWheelSocket::answer(int line) {
    if (line == kTurn && wheel() == turns_) {
        Sounds::f_sound("on");
        turn();
    } else if (line == kTurn) {
        Screen::showMessage(info[kNoMatch]);
        Sounds::f_sound("lock");
    } else if (line == kTakeOut) {
        takeOut();
        takenOut();
    }
}

// --- the pool ---

_28_HandWheel::_28_HandWheel() : HandWheelSocket(kRed, kGreen) {}

bool _28_HandWheel::here() const { return Room::room == kPool && Room::cam == kPoolView; }

void _28_HandWheel::showMiti(const ViewDraw& drawing) {
    HandWheelSocket::showMiti(drawing);
    // Both rooms show the same water, so either view is set from the one `zt`: 0 gives alpha 1 and
    // 1 gives alpha 0.
    if (drawing.room != kPool && drawing.room != kParking) return;
    if (auto water = poolWater(viewLayerOf(drawing.screen))) water->alpha = zt == 0 ? 1 : 0;
}

void _28_HandWheel::solve(const Click& click, bool third) {
    // After the beaker and the paper strip have had the pool's water in this click (their
    // inspect view is open then, or their message stands), the pool says nothing of itself.
    const rt::TextField* line = Screen::text(ui::kMessage);
    const bool silent = inputState() != Input::Free || (line && !line->text().empty());
    if (!silent && zt == 0 && Room::room == kPool && hit(poolWater(Screen::clip(ui::kViewLayer)).get(), click, true))
        Screen::showMessage("水池里注满了水。");
    // The base comes last, so a click that also lands on a mounted wheel ends with the prompt's
    // question in the message line.
    HandWheelSocket::solve(click, third);
}

void _28_HandWheel::turn() {
    zt = zt == 0 ? 1 : 0;
    f_door();
    Movie::play(zt == 1 ? "WaterDown" : "WaterUp", {.water = poolWater(Screen::clip(ui::kViewLayer))});
}

void _28_HandWheel::f_door() {
    Door* doors = gameDoors();
    if (!doors) return;
    const bool full = zt == 0;
    // With `zt` 0, sides 201 and 202 go from kOpen to kWater and the other six from kWater to
    // kOpen; with `zt` 1 both go the other way. Repeated calls are harmless to the result, which
    // matters because this also runs apart from turn.
    follow(*doors, kWetSides, full ? kOpen : kWater, full ? kWater : kOpen);
    follow(*doors, kDrySides, full ? kWater : kOpen, full ? kOpen : kWater);
}

// --- the platform's compartment ---

_58_HandWheel::_58_HandWheel() : HandWheelSocket(kGreen, kRed) {}

rt::DisplayObject* _58_HandWheel::socketIn(rt::DisplayObject* clip) const { return partOf(clip, "mc.sl"); }

void _58_HandWheel::showMiti(const ViewDraw& drawing) {
    rt::DisplayObject* compartment = drawnClip(drawing);
    if (!compartment) return;
    showFrame(compartment, zt == 1 ? 2 : 1);
    if (rt::DisplayObject* inside = part(compartment, "mc")) inside->y = zt == -1 ? kLowered : 0;
    HandWheelSocket::showMiti(drawing);
}

void _58_HandWheel::solve(const Click& click, bool third) {
    // Once lowered, an empty-handed click takes the wheel straight out without the prompt. That
    // also keeps turn from being reached, which would change `zt` from -1 to 0 and lose the
    // lowered state. A held wheel still goes to the base and is swapped in.
    const bool lowered = zt == -1 && inputState() == Input::Free && wheel() != 0;
    const Item* held = heldItem();
    if (lowered && !(held && held->link == "手轮") && hit(socketIn(viewClip()), click, true)) {
        takeOut();
        return;
    }
    HandWheelSocket::solve(click, third);
}

void _58_HandWheel::turn() {
    zt = zt == 0 ? 1 : 0;
    redraw();
    showItem();
}

// --- the door ---

_29_HandWheelDoor::_29_HandWheelDoor() : HandWheelSocket(0, kRed) {}

void _29_HandWheelDoor::turn() {
    setDoors({kDoorSide}, kOpen);
    if (Room* room = gameRoom()) room->crossTheDoor(kDoorSide);
}

// The side stays like this until wheel 56 is mounted and turned again. The pool's follow passes
// over it, as it is neither kOpen nor kWater.
void _29_HandWheelDoor::takenOut() { setDoors({kDoorSide}, kCannotOpen); }

}  // namespace veskora
