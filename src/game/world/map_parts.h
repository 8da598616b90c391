#pragma once
#include <string>

namespace veskora::map_part {

// Children of the big map clip `map` (frame 1 shut, frame 2 open).
inline constexpr int kShut = 1, kOpen = 2;
inline constexpr char kPlan[] = "mc";        // the floor plan: frame = floor + 4
inline constexpr char kFloorText[] = "t";    // "2F", "B1"
inline constexpr char kAimText[] = "t_aim";
inline constexpr char kLineText[] = "t_line";
inline constexpr char kRoomText[] = "t_room";
inline constexpr char kLockText[] = "t_lock";
inline constexpr char kNoteText[] = "t_note";
inline constexpr char kPreview[] = "pic";    // screen-shaped: its `mc` is a scene clip
inline constexpr char kUp[] = "btn1";
inline constexpr char kDown[] = "btn2";
inline constexpr char kZoomIn[] = "fd";
inline constexpr char kZoomOut[] = "sx";
inline constexpr char kBack[] = "back";
inline constexpr char kGo[] = "go";          // its `mc` shows the offer
inline constexpr char kSkin[] = "skin";      // the frame around the plan
inline constexpr char kLegend[] = "note";    // one glyph per sign, in sign order
inline constexpr char kPalette[] = "flag";   // one child per flag colour: frame 2 selected

// Children of the small map `s_map`.
inline constexpr char kWindow[] = "window";  // the visible area

// On each plan frame: markers m<room> with body `r` and view dots c1..c8, door icons
// d<odd side> with the sign glyph `mc` (itself holding the tinted `mc`), the outline, the
// detail layer and the objective overlay.
inline constexpr char kBody[] = "r";
inline constexpr char kGlyph[] = "mc";
inline constexpr char kOutline[] = "map";
inline constexpr char kDetail[] = "di";
inline constexpr char kAimOverlay[] = "_map";
inline constexpr int kViewDots = 8;

// Door icon frames; frame n ≥ 4 is the picture of key item n.
inline constexpr int kIconLocked = 1, kIconOpen = 2, kIconAbnormal = 3, kIconFrames = 76;
// Sign glyph frames: 1 none, k + 1 sign k.
inline constexpr int kSigns = 13;

inline constexpr char kFlag[] = "Flag";  // library clip: one frame per palette colour
inline constexpr int kFlagColours = 6;

inline int planFrame(int floor) { return floor + 4; }
// The floor's name on the map: 2F above ground, B1 below.
inline std::string floorLabel(int floor) {
    return floor > 0 ? std::to_string(floor) + "F" : "B" + std::to_string(-floor);
}

}  // namespace veskora::map_part
