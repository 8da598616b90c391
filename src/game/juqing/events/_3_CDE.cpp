#include "game/juqing/events/_3_CDE.h"

#include "game/item/item.h"
#include "game/juqing/events/scene_item.h"
#include "game/juqing/line.h"
#include "game/miti/miti.h"
#include "game/world/room.h"

namespace veskora {
namespace {

constexpr int kClassroom = 32, kArtRoom = 51, kCorridor = 1, kPool = 17, kShowers = 88;
constexpr int kEyes = 13, kCodeWord = 48;
constexpr double kPiecePlaced = 4;
constexpr int kWoodKey = 60, kDrowned = 10, kZhenGong = 4;

bool taken(int id) {
    const Item* it = item(id);
    return it && it->get == 1;
}

double puzzleState(int id) {
    const Miti* m = miti(id);
    return m ? m->zt : -1;
}

bool in(int room) { return Room::room == room; }

}  // namespace

int _3_CDE::rumble() const {
    if (in(kArtRoom) && Line::got({3}) && doneCount(2) != 0 && doneCount(11) == 0) return 11;
    const bool after = (in(kArtRoom) && doneCount(5) != 0) || (in(kCorridor) && doneCount(8) != 0);
    if (Line::got({4}) && after && doneCount(12) == 0) return 12;
    return 0;
}

// The first case that matches; in the classroom no later case applies.
int _3_CDE::keyLines() const {
    if (in(kClassroom)) {
        if (puzzleState(kEyes) == kPiecePlaced && doneCount(2) == 0) return 2;
        return doneCount(1) == 0 ? 1 : 0;
    }
    if (in(kArtRoom) && doneCount(3) == 0) return 3;
    if (taken(59) && taken(61) && doneCount(14) == 0) return 14;
    if (in(kShowers) && Room::cam == 6 && doneCount(15) == 0) return 15;
    return 0;
}

int _3_CDE::line4() const {
    if (in(kClassroom)) {
        if (puzzleState(kEyes) == kPiecePlaced && doneCount(5) == 0) return 5;
        if (doneCount(4) == 0) return 4;
        return taken(8) && doneCount(13) == 0 ? 13 : 0;
    }
    if (in(kArtRoom) && doneCount(6) == 0) return 6;
    if (in(kCorridor) && doneCount(9) == 0) return 9;
    if (puzzleState(kCodeWord) == 1 && doneCount(7) == 0) return 7;
    if (puzzleState(kCodeWord) == 2 && doneCount(8) == 0) return 8;
    if (in(kPool) && Room::cam >= 1 && Room::cam <= 3 && doneCount(10) == 0) return 10;
    return 0;
}

// Three groups in order; a later group's choice replaces an earlier one.
int _3_CDE::trigger(const PlotContext&) {
    int passage = rumble();
    if (Line::got({3}) || (Line::got({5}) && inParty(8) != 1))
        if (const int p = keyLines()) passage = p;
    if (Line::got({4}))
        if (const int p = line4()) passage = p;
    return passage;
}

int _3_CDE::jump() { return index == 3 && Line::got({3}) ? 16 : index; }

// Character 4 may have joined at the pool on line 4 before she is found drowned there: she
// leaves the party as the scene begins. Without her the scene has no party entry.
void _3_CDE::started() {
    if (index == kDrowned && inParty(kZhenGong) != 1 && !note.empty()) note.erase(note.begin());
}

// The wood key leaves the opened mechanism in this step; the next entry gives it.
void _3_CDE::setValue() {
    if (entryAt(num)[1].asInt() == 1) leaveScene(kWoodKey);
}

}  // namespace veskora
