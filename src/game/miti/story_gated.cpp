/*
 * Props that answer a click by switching a door pair, a view or a message, several of them gated
 * by a lit sign, a plot event or a state set elsewhere. On a redraw, showMiti paints the clip from
 * stored state or from the live door table. A solve that changes something also sets the frame
 * itself, so the picture follows at once. Clip frames count from 1, so a clip that shows `zt`
 * directly uses frame `zt` + 1.
 */
#include "game/miti/story_gated.h"

#include <string>

#include "game/common/catalogue.h"
#include "game/common/click.h"
#include "game/common/screen.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/juqing/plot.h"
#include "game/miti/parts.h"
#include "game/world/door.h"
#include "game/world/room.h"
#include "runtime/clip.h"

namespace veskora {
namespace {

constexpr int kMorseList = 5;  // the companions' door list of the Morse doors
constexpr int kNailRoom = 18;
constexpr int kShaftFloor = -2;
constexpr int kStatueEvent = 38, kStatuePassage = 1;

bool freeClickOn(rt::DisplayObject* clip, const Click& click) {
    return inputState() == Input::Free && hit(clip, click, true);
}

// Without a door table this answers false, and so does any state other than kOpen, such as a
// blocked door or an electric screen.
bool doorOpen(int side) {
    const Door* doors = gameDoors();
    return doors && doors->state(side) == kOpen;
}

}  // namespace

// --- the whiteboard door ---

void _14_BaiBanMen::showMiti(const ViewDraw& drawing) { showFrame(drawnClip(drawing), int(zt) + 1); }

void _14_BaiBanMen::solve(const Click& click, bool) {
    constexpr int kRoom = 30, kView = 3, kSign = 5;
    rt::DisplayObject* board = viewClip();
    if (Room::room != kRoom || Room::cam != kView || !signLit(kSign) || !freeClickOn(board, click)) return;
    // Shut, the whole board takes the click. Open, only its child `mc` does, and a click elsewhere
    // on the board leaves doors and state alone.
    if (zt == 0) {
        zt = 1;
        setDoors({227, 228}, kOpen);
    } else if (hit(part(board, "mc"), click, true)) {
        zt = 0;
        setDoors({227, 228}, kNotYetOpen);
    }
    showFrame(board, int(zt) + 1);
}

// --- the classroom trap ---

void _15_XianJing::showMiti(const ViewDraw& drawing) { showFrame(drawnClip(drawing), int(zt) + 1); }

void _15_XianJing::solve(const Click& click, bool) {
    constexpr int kRoom = 29, kView = 4, kSign = 11, kSprungView = 3;
    if (inputState() != Input::Free || Room::room != kRoom || Room::cam != kView) return;
    if (zt == 0) {
        // While sign 11 is lit, `zt` stays 0 and the click has no effect, so a later click can
        // still spring the trap once the sign is out.
        if (!signLit(kSign)) zt = 1;  // the story's trap starts on this click
    } else if (hit(viewClip(), click, false)) {
        // Floor and room are passed on unchanged. Once view 3 is current, the guard above turns
        // further clicks away.
        Room::goTo(Room::floor, Room::room, kSprungView);
        if (Room* room = gameRoom()) room->turn();
    }
}

// --- the Morse lamps ---

_38_Morse::_38_Morse() { info = {"按下去会发出嘟嘟的怪响，奇怪的机关……"}; }

void _38_Morse::showMiti(const ViewDraw& drawing) {
    const Door* doors = gameDoors();
    if (!doors) return;
    // Each side in the list has its own lamp clip, named by the puzzle's name, an underscore and
    // the side number. The frame comes from the live door state, so no lamp state is kept here.
    for (int side : doors->d_js[kMorseList])
        showFrame(part(onDrawn(drawing, named() + "_" + std::to_string(side)), "deng"), doorOpen(side) ? 2 : 1);
}

void _38_Morse::solve(const Click& click, bool) {
    const Door* doors = gameDoors();
    if (!doors || inputState() != Input::Free) return;
    for (int side : doors->d_js[kMorseList]) {
        if (!hit(onView(named() + "_" + std::to_string(side)), click, true)) continue;
        // The first lamp hit ends the search. A lit one takes the click without a message.
        if (!doorOpen(side)) Screen::showMessage(info[0]);
        return;
    }
}

// --- the nail bed and the chain ---

void _40_Nail::showMiti(const ViewDraw& drawing) {
    rt::DisplayObject* bed = drawnClip(drawing);
    // The test uses the room being drawn, not the room the player stands in.
    if (rt::DisplayObject* shown = part(bed, "mc1")) shown->visible = drawing.room == kNailRoom;
    if (rt::DisplayObject* hidden = part(bed, "mc2")) hidden->visible = false;
}

void _44_GetChain::showMiti(const ViewDraw& drawing) { showFrame(drawnClip(drawing), int(zt) + 1); }

// --- the lift-shaft trapdoor ---

_45_LiftAnMen::_45_LiftAnMen() {
    // `re` is 0 for shut and 1 for open. It counts only once `zt` is no longer 0.
    re = 0;
    info = {"一片漆黑，没什么特别的。"};
}

void _45_LiftAnMen::showMiti(const ViewDraw& drawing) {
    // Frame 1 is the trapdoor not yet found, frame 2 found and shut (0 + 2), frame 3 open (1 + 2).
    showFrame(drawnClip(drawing), zt == 0 ? 1 : re.asInt() + 2);
}

void _45_LiftAnMen::solve(const Click& click, bool) {
    rt::DisplayObject* trapdoor = viewClip();
    if (zt != 1 || !freeClickOn(trapdoor, click)) return;
    if (re.asInt() == 0) {
        re = 1;
        setDoors({265, 266}, kOpen);
        // From here on the trapdoor is open. `mc` is tested before `cover`, so where both are hit
        // the trapdoor stays open. On floor -2 a click on `mc` gives no message but still keeps
        // `cover` from being tested.
        Sounds::f_sound("on");
    } else if (hit(part(trapdoor, "mc"), click, true)) {
        if (Room::floor != kShaftFloor) Screen::showMessage(info[0]);
    } else if (hit(part(trapdoor, "cover"), click, true)) {
        re = 0;
        setDoors({265, 266}, kNotYetOpen);
        Sounds::f_sound("on");
    }
    showFrame(trapdoor, re.asInt() + 2);
}

// --- the screen switch ---

_53_DoorControl::_53_DoorControl() { info = {"电门关闭。", "电门开启。"}; }

void _53_DoorControl::showMiti(const ViewDraw& drawing) {
    rt::DisplayObject* panel = drawnClip(drawing);
    if (!panel) return;
    const Door* doors = gameDoors();
    // `zt` is taken afresh from door 139 on each redraw of the panel, so a value left by an
    // earlier click cannot outlive a change made to the door elsewhere. Without a door table it
    // falls to 0.
    zt = doors && doors->state(139) == kElectricScreen ? 1 : 0;
    showFrame(part(panel, "mc"), int(zt) + 1);
}

void _53_DoorControl::solve(const Click& click, bool) {
    rt::DisplayObject* toggle = part(viewClip(), "mc");
    if (!freeClickOn(toggle, click)) return;
    zt = zt == 1 ? 0 : 1;
    setDoors({139, 140}, zt == 1 ? kElectricScreen : kOpen);
    if (rt::DisplayObject* screen = onView("dm140")) {
        // Switching off only clears the alpha. Switching on also sets `visible`, so a screen clip
        // that had been hidden shows again.
        screen->alpha = zt == 1 ? 1 : 0;
        if (zt == 1) screen->visible = true;
    }
    // `info` holds the "off" text at 0 and the "on" text at 1, so this must come after `zt` has
    // been flipped.
    Screen::showMessage(info[size_t(zt)]);
    Sounds::f_sound("on");
    showFrame(toggle, int(zt) + 1);
}

// --- the statue ---

_59_DiaoXiang::_59_DiaoXiang() { info = {"一尊雕像，把门抵住了。", "众人合力移开了雕像。"}; }

void _59_DiaoXiang::showMiti(const ViewDraw& drawing) {
    rt::DisplayObject* statue = drawnClip(drawing);
    if (!statue) return;
    // This redraw also writes: whenever the statue is drawn, doors 67/68 are forced to match `zt`.
    // A state given to them elsewhere lasts only until then.
    setDoors({67, 68}, zt == 1 ? kOpen : kBlocked);
    showFrame(statue, int(zt) + 1);
}

void _59_DiaoXiang::solve(const Click& click, bool) {
    rt::DisplayObject* statue = viewClip();
    if (zt != 0 || !freeClickOn(statue, click)) return;
    Screen::showMessage(info[0]);
    const Plot* moving = plot(kStatueEvent);
    // Until the plot passage has been done at least once, the click ends with the first message
    // and `zt` stays 0, so the player can try again later.
    if (!moving || moving->doneCount(kStatuePassage) == 0) return;
    zt = 1;
    Screen::showMessage(info[1]);
    setDoors({67, 68}, kOpen);
    showFrame(statue, 2);
    Sounds::f_sound("on");
}

}  // namespace veskora
