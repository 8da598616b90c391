#pragma once
#include <string>
#include <vector>

namespace veskora {

// What a tips box looks at when it takes a frame or a click.
struct TipsSees {
    bool switchOn = true;        // the profile's tips-box switch
    double input = 1;            // the input state
    bool bigMapOpen = false;
    bool visitedRoomHit = false; // the click fell on the map marker of a visited room other than the current one
    bool inspectOpen = false;
    int inspected = -1;          // the inspected item, -1 for none
    int inspectedState = 0;      // its state
    int held = -1;               // the held item, -1 for none
    bool dragging = false;       // an item is being dragged from the bar
    int part26State = 1;         // the eyeball part: state 2 once joined with part 27
    bool part26Taken = false;
    double puzzle13 = 0;         // the eye mechanism of room 32
    bool door82Open = false;
    bool cameraHit = false;      // the click fell on the camera button
    bool albumOpen = false;
    int room = 0, cam = 0;
};

// Where a box goes: it stays, points at a part's bar cell (only with the switch on), or
// stands at its frame's own place.
enum class TipsSpot {
    Stay,
    Part26,     // item 26's cell
    OtherPart,  // item 27's cell while 26 is inspected, else item 26's
    UsePart,    // item 26's cell once it is joined, else item 27's
    Origin,     // (0, 0): the frame's drawing points at the inspect view or the mechanism
};

// A box's next state (kTipsClosed once it is done) and where it goes, in order.
struct TipsStep {
    int zt;
    TipsSpot first = TipsSpot::Stay, then = TipsSpot::Stay;
    bool operator==(const TipsStep&) const = default;
};

constexpr int kTipsClosed = 0;
constexpr int kTipsStates = 15;  // frames 2 to 4 and 6 to 15 show a box

// The text a box shows in state `zt`, "" for a state without a box.
const std::string& tipsText(int zt);
// The states that show a box, in order.
const std::vector<int>& tipsStates();

// The click rule of a box in state `zt`; in every case the table does not name, it stays.
TipsStep tipsClick(int zt, const TipsSees& sees);
// The frame rule: a box that follows the player by itself.
TipsStep tipsFrame(int zt, const TipsSees& sees);
// Whether the box is drawn this frame.
bool tipsVisible(int zt, const TipsSees& sees);
// Whether the box stands on the screen this frame (it leaves with the free input, except over
// the big map or the inspect view it points into).
bool tipsOnScreen(int zt, const TipsSees& sees);

}  // namespace veskora
