/*
 * Decides when the door help and the coin scene start, and which module follows which. trigger()
 * picks the first module from the chosen door, the map and the story line; from then on jump()
 * maps the current `index` to the next one, passing through menu() for the player's choice and
 * back to the menu after a refusal.
 */
#include "game/juqing/events/_0_Door.h"

#include <algorithm>

#include "game/item/item.h"
#include "game/juqing/common/get_tips.h"
#include "game/juqing/line.h"
#include "game/world/door.h"
#include "game/world/map.h"

namespace veskora {
namespace {

constexpr int kWire = 4;
constexpr int kPrompt = 1, kWireHint = 2, kWindowIdea = 3, kMenu = 4, kCoin = 29;
// A node of the story line, unlike the module numbers above.
constexpr int kCoinNode = 30;
// return_index: the refusals and remarks after which the menu comes back.
constexpr int kReturnIndex[] = {8, 12, 18, 19, 21, 24, 28};

// The classrooms whose doors the coin scene waits for, with the sides that lead into them.
struct Classroom {
    int room;
    int sides[2];
};
constexpr Classroom kClassrooms[] = {{6, {13, 15}}, {11, {25, 27}}};

// The classroom test: false while room 6 or room 11 was never entered and none of the sides
// that lead into it is open or openable from this side.
bool classroomsReached(const Door& doors, const Map& map) {
    // Each classroom has to pass by itself: with room 6 entered, but room 11 not and sides 25 and
    // 27 both locked, the answer is false.
    return std::none_of(std::begin(kClassrooms), std::end(kClassrooms), [&](const Classroom& c) {
        const bool reachable = std::any_of(std::begin(c.sides), std::end(c.sides), [&](int side) {
            return doors.state(side) == kOpen || doors.state(side) == kBolted;
        });
        return map.room[size_t(c.room)] == 0 && !reachable;
    });
}

}  // namespace

// -1 means no door is chosen, so it is ruled out before the door's state is read.
bool _0_Door::doorHelp(const PlotContext& context) const {
    const Door* doors = context.door;
    return doors && doors->door != -1 && doors->state(doors->door) == kLocked && GetTips::onMitiTips(context.click);
}

bool _0_Door::coinScene(const PlotContext& context) const {
    if (!context.door || !context.map) return false;
    const Map& map = *context.map;
    const bool wireDone = Line::got({1}) || doneCount(7) != 0;
    const bool ankle = doneCount(11) != 0 || (doneCount(3) == 0 && Line::got({13}));
    const bool visited = map.room[29] && map.room[30] && map.room[10];
    // The scene needs a classroom still out of reach; once both are entered or openable, it is
    // held back.
    return wireDone && ankle && visited && inParty(5) && !classroomsReached(*context.door, map) && doneCount(kCoin) == 0;
}

// The coin scene takes precedence over the prompt. Choosing it also appends its node, so a call is
// not a mere question.
int _0_Door::trigger(const PlotContext& context) {
    int passage = doorHelp(context) ? kPrompt : 0;
    if (coinScene(context)) {
        Line::arr.push_back(kCoinNode);
        passage = kCoin;
    }
    return passage;
}

bool _0_Door::listed(int companion) const {
    const Door* doors = gameDoors();
    // A negative companion number becomes a huge size_t and fails this test too.
    if (!doors || size_t(companion) >= doors->d_js.size()) return false;
    const std::vector<int>& sides = doors->d_js[size_t(companion)];
    return std::find(sides.begin(), sides.end(), doors->door) != sides.end();
}

int _0_Door::menu() const {
    switch (select) {
        case 1: {  // character 4 and the paperclip
            const Item* wire = item(kWire);
            if (!wire || wire->get == 0) return 18;
            // Two runs of module 20 switch this option from 5 and 6 to 7 and 8; in each pair the
            // first number plays while 7 or 5 is not yet done, the second afterwards.
            if (doneCount(20) == 2) return doneCount(7) == 0 ? 7 : 8;
            return doneCount(5) == 0 ? 5 : 6;
        }
        case 2:  // character 6 and the small windows
            if (doneCount(kWindowIdea) == 0) return 19;
            if (doneCount(22) > 0 && listed(6)) {
                if (doneCount(11) == 1) return 12;
                // Set before module 11 is returned, while the chosen door is still at hand.
                if (const Door* doors = gameDoors()) susu_room = doors->side(doors->door).room;
                return 11;
            }
            if (listed(6)) return 22;
            return doneCount(11) == 1 ? 12 : 24;
        case 3:  // character 5 and the Morse locks
            if (!listed(5)) return 28;
            return doneCount(26) == 0 ? 26 : 27;
        default: return 13;
    }
}

bool _0_Door::f_return() const {
    return std::find(std::begin(kReturnIndex), std::end(kReturnIndex), index) != std::end(kReturnIndex);
}

// With characters 4, 6 and 7 in the party and no hint given yet, the modules run 1, 2, 3, 4;
// without character 4 they run 1, 3, 4. A refusal such as 21 leads back to 4.
int _0_Door::jump() {
    const bool windowIdea = doneCount(kWindowIdea) == 0 && inParty(6) && inParty(7);
    switch (index) {
        case kPrompt:
            if (doneCount(kWireHint) == 0 && inParty(4)) return kWireHint;
            return windowIdea ? kWindowIdea : kMenu;
        case kWireHint: return windowIdea ? kWindowIdea : kMenu;
        case kWindowIdea: return kMenu;
        case kMenu: return menu();
        case 5:
        case 6: return listed(4) ? 20 : 21;
        case 11: return inParty(7) ? 17 : 16;
        default: return f_return() ? kMenu : index;
    }
}

}  // namespace veskora
