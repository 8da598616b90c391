#pragma once
#include <vector>

namespace veskora {

// A hint the party gave, ending with the passage of the hint event that gave it:
// a puzzle hint [room, view, puzzle, puzzle state, passage] or an item hint [item, item state, passage].
using HintRecord = std::vector<double>;

// What the hint buttons look at after a click.
struct HintSees {
    double input = 1;
    bool companion1 = false;     // character 1 is in the party
    int door = -1;               // the door side this click selected, -1 for none
    int doorState = -1;          // its state
    const std::vector<HintRecord>* records = nullptr;
    int puzzle = -1;             // the puzzle this click selected, -1 for none
    double puzzleState = 0;
    double puzzle9Re = 0;        // what the plate of puzzle 9 shows
    int room = 0, cam = 0;
    int closedItem = -1;         // the item whose inspect view this click closed, -1 for none
    int closedItemState = 0;
    bool event9Started = false;  // passage 1 or 2 of the door-69 scene has played
    bool event36Passage7 = false;
    bool clickOnM39 = false;     // the click fell on puzzle 39's clip in the view
    bool tutorialLine = false;   // node 100 is on the story line
    double puzzle39State = 0;
};

// Which hint buttons a click leaves, and the hint passage the puzzle button replays.
struct HintOffer {
    bool miti = false;  // the puzzle hint button (door help, or a recorded hint)
    int index = -1;     // the recorded hint's passage; -1: none matched (door help or no button)
    bool plot = false;  // the story hint button
    bool operator==(const HintOffer&) const = default;
};

HintOffer hintOffer(const HintSees& sees);

}  // namespace veskora
