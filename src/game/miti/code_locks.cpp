/*
 * Runs the code locks and keypads, from turning wheels and pressing keys to the reward. Wheel
 * positions and finished steps live in `re_arr` and `zt`, which the show methods turn back into
 * frames, while solve() changes them and updates the clips on view. A right code is often not
 * enough: several locks also check that the player has taken an item, played a plot passage or
 * brought another puzzle to a given state. Success opens a door, shows an item or lights a sign,
 * and the panel of electric screens in turn reads the state of some of these locks.
 */
#include "game/miti/code_locks.h"

#include "game/common/click.h"
#include "game/common/screen.h"
#include "game/common/services.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/juqing/line.h"
#include "game/juqing/plot.h"
#include "game/miti/parts.h"
#include "game/world/door.h"
#include "game/world/map.h"
#include "game/world/clip_name.h"
#include "game/world/room.h"
#include "runtime/clip.h"
#include "runtime/text.h"

namespace veskora {
namespace {

constexpr int kTile = 14;       // the tile of room 12, which lock 57 wants taken
constexpr int kSoakedNote = 31;  // the paper note that tells the keypad's decimals
constexpr int kPiPoint = 10, kPiDelete = 11;
constexpr int kRoom57 = 36;
constexpr char kLock57[] = "m37_p2";
constexpr int kCodeEvent60 = 4;  // its first passage finds the code of doors 81/82
constexpr int kDoor60 = 81;
constexpr int kWall = 7;          // the climbing wall, whose clue holds lock 0's code
constexpr int kAries = 1, kAquarius = 11;
constexpr int kCodeEvent48 = 3;   // its fourth passage tells lock 48's code
constexpr int kPiece = 28;        // the jigsaw piece lock 48 takes
constexpr int kEndingPath = 10, kEndingNode = 80;
constexpr char kLock48[] = "m37_p5";
constexpr int kDoor50 = 65;
constexpr int kPlate = 68;           // soaked (state above 1), it shows lock 50's code
constexpr int kFirstBlockFrame = 43;  // socket picture = block id - 43, for blocks 44 to 55
constexpr char kBlockFamily[] = "组合方块";
constexpr double kNotDone = 0.3;   // the overlay on a screen's picture until it is lowered
constexpr int kFirstSidePlace = 74;  // screen 0 needs room 74 seen
constexpr int kEyes = 13, kEyesOpen = 4, kPiecePlaced = 2, kTileLockOpen = 1;

rt::Value zeros(int n) {
    rt::Value wheels = rt::Value::array();
    for (int k = 0; k < n; ++k) wheels.push(0);
    return wheels;
}

// An item number of -1 in the bar means that nothing is held.
bool holding() { return Wpl::now_item != -1; }

// A door lock's close-up closes to `input` and the door opens.
void unlockDoor(rt::DisplayObject* lock, double input, int door) {
    lock->alpha = 0;
    setInputState(input);
    openDoor(door);
    Screen::showMessage("门锁解除。");
    Sounds::f_sound("unlock");
}

// An event that cannot be found counts as not played, so the lock that asks for it stays shut.
bool passagePlayed(int event, int passage) {
    const Plot* p = plot(event);
    return p && p->doneCount(passage) > 0;
}

}  // namespace

Miti0::Miti0() { re_arr[0] = zeros(5); }

// Reads the wall's digit at the marked cell of each row. Marked cells 2, 6, 10, 18 and 24 holding
// 3, 0, 1, 2 and 3 give "30123". Before the wall's clue has been drawn there are no marked cells,
// and the result is empty.
std::string Miti0::code() const {
    const rt::Value &marked = re_arr[1], &digits = re_arr[2];
    if (marked[0].isAbsent()) return "";
    std::string wanted;
    for (size_t k = 0; k < 5; ++k) wanted += std::to_string(digits[size_t(marked[k].asInt())].asInt());
    return wanted;
}

void Miti0::showMiti(const ViewDraw& drawing) {
    for (rt::DisplayObject* clip : drawnClips(drawing)) {
        // Fetched anew at each drawing, since the wall draws its clue only when that is first
        // seen, which may be after this lock was.
        if (const Miti* wall = miti(kWall)) {
            rt::Value marked = rt::Value::array();
            for (size_t k = 0; k < wall->re_arr[1].size(); ++k) marked.push(wall->re_arr[1][k]);
            re_arr[1] = marked;
            re_arr[2] = wall->re_arr[0];
        }
        // `re` is 1 while Aquarius is dark, and only then does the lock show its wheels. solve()
        // goes by this value, so it must follow a drawing.
        re = signLit(kAquarius) ? 0 : 1;
        showFrame(clip, re.asInt() + 1);
        if (re.asInt() != 1) continue;
        showWheels(clip, re_arr[0], "b");
        showFrame(part(clip, "pic"), int(zt) + 1);
    }
}

void Miti0::solve(const Click& click, bool) {
    if (closeUp(click) != CloseUpClick::Inside) return;
    rt::DisplayObject* lock = viewClip("m");
    Screen::showMessage("");
    if (re.asInt() != 1) return;
    if (zt != 0) {
        Screen::showMessage("已解开。");
        return;
    }
    turnWheel(lock, re_arr[0], click.x, click.y, false, "b");
    if (!hit(part(lock, "ok"), click.x, click.y, true)) return;
    const std::string wanted = code();
    // An empty code means the clue is not drawn yet, and no setting of the wheels is accepted
    // then.
    if (wanted.empty() || joined(re_arr[0]) != wanted) {
        Screen::showMessage("密码错误。");
        return;
    }
    zt = 1;
    Screen::showMessage("密码正确。");
    // Lights sign 1, the one the climbing wall waits for. The size test guards the index into the
    // letters.
    if (Door* doors = gameDoors(); doors && kAries < int(doors->letter.size())) {
        doors->letter[kAries].active = 1;
        doors->withLetter(kAries);
    }
    Sounds::f_sound("on");
    // The close-up and the small clip in the room each have the picture, and both must change.
    showFrame(part(lock, "pic"), int(zt) + 1);
    showFrame(part(viewClip("s_m"), "pic"), int(zt) + 1);
}

void Miti3::showMiti(const ViewDraw& drawing) {
    // Pressed keys are forgotten whenever the pad is drawn again.
    if (firstDrawn(drawing)) note.fill(0);
}

void Miti3::solve(const Click& click, bool) {
    rt::DisplayObject* pad = viewClip("m");
    if (inputState() != Input::Free || !hit(pad, click.x, click.y, true)) return;
    if (zt == 1) Screen::showMessage("已解开。");
    if (zt != 0) return;
    if (hit(part(pad, "b" + std::to_string(kEnter)), click.x, click.y, true)) {
        // Two key sets are accepted, and `zt` records which one was entered. A wrong set stays
        // pressed, so a new try has to begin with a redraw.
        if (note == note_1) zt = 1;
        else if (note == note_2) zt = 2;
        if (zt != 0) Screen::showMessage("已解开。");
        return;
    }
    // Only a flag is kept per key, so neither the order nor a repeated press matters.
    for (int k = 1; k <= kKeys; ++k)
        if (hit(part(pad, "b" + std::to_string(k)), click.x, click.y, true)) note[size_t(k - 1)] = 1;
}

void Miti3::mouseMove(double x, double y) {
    rt::DisplayObject* pad = viewClip("m");
    if (zt != 0 || !hit(pad, x, y, true)) return;
    // Each key is set on every move, which also puts the one just left back to frame 1.
    for (int k = 1; k <= kEnter; ++k) {
        rt::DisplayObject* key = part(pad, "b" + std::to_string(k));
        showFrame(key, hit(key, x, y, true) ? 2 : 1);
    }
}

void _18_YuanZhouLv::showMiti(const ViewDraw& drawing) {
    rt::DisplayObject* pad = firstDrawn(drawing);
    if (!pad) return;
    showFrame(pad, int(zt) + 1);
    // Once solved, the pad's other frame stays; otherwise typing starts over at each drawing.
    if (zt != 0) return;
    t.clear();
    if (auto* field = textPart(pad, "t")) field->setText("");
}

void _18_YuanZhouLv::solve(const Click& click, bool) {
    rt::DisplayObject* pad = viewClip("m");
    if (zt != 0 || !pad || pad->alpha != 1 || !hit(pad, click.x, click.y, true)) return;
    for (int k = 0; k <= kPiDelete; ++k) {
        if (!hit(part(pad, "b" + std::to_string(k)), click.x, click.y, true)) continue;
        if (k == kPiDelete) {
            // Deleting from an empty entry does nothing, and a full one ignores further digits.
            if (!t.empty()) t.pop_back();
        } else if (t.size() < kLongest) {
            t += k == kPiPoint ? '.' : char('0' + k);
        }
        break;
    }
    if (auto* field = textPart(pad, "t")) field->setText(t);
    if (!hit(part(pad, "btn"), click.x, click.y, true)) {
        Screen::showMessage("");
        return;
    }
    // `re` becomes a number when the note is soaked in the pool. A value of 6 asks for the first 8
    // characters of `note`; without a number the wanted text is empty and nothing typed can match
    // it.
    const std::string wanted = re.isNumber() ? std::string(note).substr(0, size_t(re.asInt() + 2)) : "";
    if (t.empty() || t != wanted) {
        Screen::showMessage("密码错误。");
        return;
    }
    Screen::showMessage("密码正确。");
    Wpl::subItem(kSoakedNote, false);
    zt = 1;
    showFrame(pad, 2);
    showItem();
    Sounds::f_sound("on");
}

_57_Password::_57_Password() { re_arr = zeros(3); }

void _57_Password::showMiti(const ViewDraw& drawing) {
    if (drawing.room != kRoom57) return;
    rt::DisplayObject* lock = onDrawn(drawing, kLock57);
    showFrame(lock, int(zt) + 1);
    showWheels(lock, re_arr);
}

void _57_Password::solve(const Click& click, bool) {
    rt::DisplayObject* lock = onView(kLock57);
    if (inputState() != Input::Free || Room::room != kRoom57 || !hit(lock, click.x, click.y, true)) return;
    if (zt == 0) {
        turnWheel(lock, re_arr, click.x, click.y, false);
        if (hit(part(lock, "m37"), click.x, click.y, true)) {
            const Item* tile = item(kTile);
            // The digits alone do not open it: tile 14 must have been taken. Both failures give
            // the same message.
            if (joined(re_arr) == pw && tile && tile->get == 1) {
                zt = 1;
                Sounds::f_sound("on");
            } else {
                Screen::showMessage("密码错误。");
                Sounds::f_sound("lock");
            }
        }
    }
    showFrame(lock, int(zt) + 1);
    showItem();
}

_48_Password::_48_Password() { re_arr = zeros(3); }

void _48_Password::showMiti(const ViewDraw& drawing) {
    rt::DisplayObject* lock = onDrawn(drawing, kLock48);
    showFrame(lock, int(zt) + 1);
    showWheels(lock, re_arr);
}

void _48_Password::solve(const Click& click, bool) {
    rt::DisplayObject* lock = onView(kLock48);
    if (inputState() != Input::Free || !hit(lock, click.x, click.y, true)) return;
    if (zt == 0) {
        turnWheel(lock, re_arr, click.x, click.y, false);
        if (hit(part(lock, "m37"), click.x, click.y, true)) {
            // The code counts only after the passage that tells it has been played, so a guess is
            // refused.
            if (joined(re_arr) == pw && passagePlayed(kCodeEvent48, 4)) {
                zt = 1;
                Sounds::f_sound("on");
            } else {
                Screen::showMessage("密码错误。");
                Sounds::f_sound("lock");
            }
        }
    } else if (zt == 1 && Wpl::now_item == kPiece && hit(part(lock, "mc"), click.x, click.y, true)) {
        Wpl::subItem(kPiece);
        zt = 2;
        // The ending node is added only if its path has been reached by the time the piece is
        // placed.
        if (Line::got({kEndingPath})) Line::add(kEndingNode);
        Sounds::f_sound("on");
    }
    showFrame(lock, int(zt) + 1);
    showItem();
}

_60_Password::_60_Password() { re_arr = zeros(4); }

void _60_Password::showMiti(const ViewDraw& drawing) {
    showWheels(drawnClip(drawing, "m"), re_arr);
    showWheels(drawnClip(drawing, "s_m"), re_arr);
}

void _60_Password::solve(const Click& click, bool) {
    rt::DisplayObject* lock = viewClip("m");
    rt::DisplayObject* outside = viewClip("s_m");
    if (!lock || !outside) return;
    // With empty hands, a click on the opened lock ends here, before closeUp() can handle it.
    if (zt != 0 && inputState() == Input::Free && !holding() && hit(outside, click.x, click.y, true)) {
        Screen::showMessage("门锁已解除。");
        return;
    }
    if (closeUp(click) != CloseUpClick::Inside) return;
    // The small clip in the room copies the wheels, so it is redrawn whenever one turns.
    if (turnWheel(lock, re_arr, click.x, click.y, true)) showWheels(outside, re_arr);
    if (!hit(part(lock, "ok"), click.x, click.y, true)) return;
    if (zt != 0 || joined(re_arr) != pw || !passagePlayed(kCodeEvent60, 1)) {
        Screen::showMessage("密码错误。");
        return;
    }
    zt = 1;
    unlockDoor(lock, Input::FreeNextFrame, kDoor60);
}

// The first list holds the block id in each socket, 0 for none, and the second the five wheels.
_50_BlockAndNumber::_50_BlockAndNumber() { re_arr = rt::Value::Array{zeros(total), zeros(5)}; }

void _50_BlockAndNumber::showSockets(rt::DisplayObject* clip) const {
    for (int k = 0; k < total; ++k) {
        rt::DisplayObject* socket = part(clip, "ge" + std::to_string(k));
        const int block = re_arr[0][size_t(k)].asInt();
        showFrame(socket, block == 0 ? 1 : 2);
        // Block 44 shows picture 1 and block 55 picture 12.
        if (block != 0) showFrame(part(socket, "mc"), block - kFirstBlockFrame);
    }
    showWheels(clip, re_arr[1]);
}

void _50_BlockAndNumber::showMiti(const ViewDraw& drawing) {
    showSockets(drawnClip(drawing, "m"));
    showSockets(drawnClip(drawing, "s_m"));
}

// The first socket under the click gives back its block and takes a single block held.
void _50_BlockAndNumber::takeBlock(rt::DisplayObject* lock, const Click& click) {
    for (int k = 0; k < total; ++k) {
        if (!hit(part(lock, "ge" + std::to_string(k)), click.x, click.y, true)) continue;
        rt::Value& socket = re_arr[0][size_t(k)];
        Item* held = item(Wpl::now_item);  // before the bar takes the block given back
        if (Item* inside = socket.asInt() != 0 ? item(socket.asInt()) : nullptr) {
            inside->gt();
            socket = 0;
            // `zt` counts the filled sockets. An exchange takes one off here and adds one below,
            // so the count stays right.
            zt -= 1;
        }
        // Only a block of this family in state 1 fits; with anything else in hand the click just
        // empties the socket.
        if (held && held->link == kBlockFamily && held->zt == 1) {
            socket = held->index;
            zt += 1;
            Sounds::f_sound("on");
            Wpl::subItemAtOnce(held->index);
        }
        showSockets(lock);
        showSockets(viewClip("s_m"));
        return;
    }
}

void _50_BlockAndNumber::solve(const Click& click, bool) {
    if (closeUp(click) != CloseUpClick::Inside) return;
    rt::DisplayObject* lock = viewClip("m");
    takeBlock(lock, click);
    if (turnWheel(lock, re_arr[1], click.x, click.y, true)) showWheels(viewClip("s_m"), re_arr[1]);
    if (!hit(part(lock, "ok"), click.x, click.y, true)) return;
    const Item* plate = item(kPlate);
    // Three conditions meet here: every socket filled, the right digits, and the plate already
    // treated in the stove's pan, which leaves it in state 2.
    if (zt == total && joined(re_arr[1]) == pw && plate && plate->zt > 1) {
        zt = 3;
        unlockDoor(lock, Input::Free, kDoor50);
    } else if (zt <= total) {
        Screen::showMessage("密码错误。");
    }
}

_35_DoorControlSystem::_35_DoorControlSystem() {
    // The first list marks the screens already switched off. The codes are text because joined()
    // yields text to compare with.
    re_arr = rt::Value::Array{zeros(kScreens), rt::Value::Array{"6428", "5093", "8136"}};
}

void _35_DoorControlSystem::showMiti(const ViewDraw& drawing) {
    rt::DisplayObject* panel = firstDrawn(drawing);
    // Testing `panel` in the condition, not by an early return, lets views without the panel still
    // update the electric screens below.
    for (int k = 0; panel && k < kScreens; ++k) {
        rt::DisplayObject* pic = part(panel, "pic" + std::to_string(k));
        showFrame(pic, k + 1);
        if (rt::DisplayObject* overlay = part(pic, "mc")) overlay->alpha = re_arr[0][size_t(k)].asInt() ? 0 : kNotDone;
    }
    const Door* doors = gameDoors();
    const rt::Clip* view = viewLayerOf(drawing.screen);
    if (!doors || !view) return;
    for (const auto& [id, screen] : numberedChildren(*view, "dm", 0, Door::kSides)) screen->visible = doors->state(id) != kOpen;
}

// What must have happened before the code of a screen counts. Screen 0 needs room 74 seen, screen
// 1 either puzzle 13 in state 4 or the piece placed in lock 48, and screen 2 lock 57 opened. A
// puzzle that cannot be found counts as not done.
bool _35_DoorControlSystem::allowed(int screen) const {
    switch (screen) {
        case 0: return gameMap() && gameMap()->room[kFirstSidePlace] != 0;
        case 1: return (miti(kEyes) && miti(kEyes)->zt == kEyesOpen) || (miti(48) && miti(48)->zt == kPiecePlaced);
        case 2: return miti(57) && miti(57)->zt == kTileLockOpen;
        default: return false;
    }
}

// Works on screen `s`, which solve() sets when it opens the pad. A right code entered too early
// gets the same message as a wrong one.
void _35_DoorControlSystem::confirm(rt::DisplayObject* pad) {
    if (joined(arr) != re_arr[1][size_t(s)].asText() || !allowed(s)) {
        Screen::showMessage("密码错误。");
        return;
    }
    const int door = d[size_t(s)];
    openDoor(door);
    // Saved as well as shown, so that the overlay stays off when the panel is redrawn and the
    // picture no longer opens the pad.
    re_arr[0][size_t(s)] = 1;
    if (auto* overlay = part(part(viewClip("m"), "pic" + std::to_string(s)), "mc")) overlay->alpha = 0;
    pad->visible = false;
    Screen::showMessage("密码正确。");
    Sounds::f_sound("on");
    const auto& place = p[size_t(s)];
    // The service is optional; it is told the place and the door after all local state is set.
    if (Services::doorControl) Services::doorControl(place[0], place[1], place[2], door);
}

// A click on a screen still standing: it sparks and does not let the player by.
void _35_DoorControlSystem::touchScreen(const Click& click) {
    const Door* doors = gameDoors();
    const rt::Clip* view = Screen::viewLayer();
    if (!doors || !view) return;
    for (const auto& [id, screen] : numberedChildren(*view, "dm", 0, Door::kSides)) {
        // Screens whose door is open are passed over, and the first standing one under the click
        // ends the search.
        if (doors->state(id) == kOpen || !hit(screen, click.x, click.y, true)) continue;
        showFrame(screen, 2);
        if (auto* spark = dynamic_cast<rt::Clip*>(part(screen, "mc"))) spark->gotoAndPlay(1);
        Screen::showMessage("电网挡住了道路，无法通过……");
        Sounds::f_sound("door3");
        return;
    }
}

void _35_DoorControlSystem::solve(const Click& click, bool) {
    if (inputState() != Input::Free) return;
    touchScreen(click);
    rt::DisplayObject* panel = viewClip("m");
    if (!hit(panel, click.x, click.y, true)) return;
    rt::DisplayObject* pad = part(panel, "mm");
    if (!pad) return;
    // The pad's visibility decides what a click means: while hidden, it picks an unfinished
    // picture; while visible, it works the pad or, outside it, closes it.
    if (!pad->visible) {
        for (int k = 0; k < kScreens; ++k) {
            if (re_arr[0][size_t(k)].asInt() || !hit(part(panel, "pic" + std::to_string(k)), click.x, click.y, true))
                continue;
            s = k;
            // Each opening starts from four zeros, so digits set for another screen do not carry
            // over.
            arr = zeros(4);
            pad->visible = true;
            showFrame(pad, k + 1);
            showWheels(pad, arr);
            // Returning here keeps the click that opens the pad from also turning a wheel on it.
            return;
        }
        return;
    }
    if (!hit(pad, click.x, click.y, true)) {
        pad->visible = false;
        return;
    }
    turnWheel(pad, arr, click.x, click.y, true);
    if (hit(part(pad, "ok"), click.x, click.y, true)) confirm(pad);
}

}  // namespace veskora
