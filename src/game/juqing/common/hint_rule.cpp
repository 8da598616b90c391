#include "game/juqing/common/hint_rule.h"

#include <cstddef>

namespace veskora {
namespace {

constexpr double kFree = 1, kFreeNextFrame = 0.9;
constexpr int kLocked = 0, kOpen = 1;
constexpr std::size_t kPuzzleRecord = 5, kItemRecord = 3;
constexpr int kAnywhere = 11;  // its hint holds in every room
constexpr int kPlate = 9;      // its hint in state 1 holds only while the plate shows 40
constexpr int kStoryDoor = 69;

// A record of one kind is never read as the other: a puzzle record's room and view could
// otherwise pass for an item and its state, or an item record's passage for a puzzle.
bool matches(const HintRecord& r, const HintSees& s) {
    if (s.puzzle != -1 && r.size() == kPuzzleRecord && r[2] == s.puzzle && r[3] == s.puzzleState) {
        if (s.puzzle == kAnywhere) return true;
        const bool here = r[0] == s.room && r[1] == s.cam;
        return here && !(s.puzzle == kPlate && s.puzzleState == 1 && s.puzzle9Re != 40);
    }
    return r.size() == kItemRecord && s.closedItem != -1 && r[0] == s.closedItem && r[1] == s.closedItemState;
}

}  // namespace

HintOffer hintOffer(const HintSees& s) {
    HintOffer offer;
    if (s.input == kFree || s.input == kFreeNextFrame) {
        if (s.companion1 && s.door != -1 && s.doorState == kLocked) {
            offer.miti = true;
        } else if (s.records) {
            for (const HintRecord& r : *s.records) {
                if (!matches(r, s)) continue;
                offer = {true, int(r.back())};
                break;
            }
        }
    }
    if (s.input == kFree) {
        const bool storyDoor = s.door == kStoryDoor && s.doorState != kOpen && s.event9Started;
        const bool puzzle39 = s.room == 24 && s.cam == 5 && s.event36Passage7 && s.clickOnM39 && s.tutorialLine &&
                           s.puzzle39State < 2;
        offer.plot = storyDoor || puzzle39;
    }
    return offer;
}

}  // namespace veskora
