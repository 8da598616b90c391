#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/display.h"

namespace veskora {
namespace rt {
class Clip;
class Container;
class DisplayObject;
class TextField;
}  // namespace rt

// The in-game screen's parts by instance name; the content builds the screen under these names.
namespace ui {
inline constexpr char kView[] = "mc";            // the room view: frame = room
inline constexpr char kLayer[] = "r";            // in the view: the view layer, frame = view
inline constexpr char kRoomTitle[] = "t_room";   // in the view: the room title
inline constexpr char kViewLayer[] = "mc.r";     // the view layer, from the screen
inline constexpr char kViewTitle[] = "mc.t_room";
inline constexpr char kMessage[] = "tt";         // the message line (markup)
inline constexpr char kDialogue[] = "td";        // the dialogue line
inline constexpr int kChoices = 4;               // the choice lines s1 to s4 (plain text)
inline constexpr char kArrows[] = "fx";          // the arrows clip
inline constexpr char kBar[] = "wpl";            // the inventory bar
inline constexpr char kBarMark[] = "wpl.xz";     // its selection marker: frame 1 = no cell marked
inline constexpr char kInspect[] = "ck";         // the inspect view: frame 2 = open
inline constexpr char kInspectPicture[] = "ck.mc";  // the inspected item at frame id + 2
inline constexpr char kInspectState[] = "ck.mc.mc";  // its state clip: frame = state
inline constexpr char kInspectNote[] = "ck.dq";      // text fields used as buttons: blank in play,
inline constexpr char kInspectSplit[] = "ck.fj";     // the split ("还原") or empty ("清空") button,
inline constexpr char kInspectBack[] = "ck.back";    // and the back button ("返回")
inline constexpr char kStory[] = "jq";           // the story panel: frame 2 while an event runs
inline constexpr char kBigMap[] = "map";
inline constexpr char kSmallMap[] = "s_map";
inline constexpr char kRanks[] = "ranks_mc";     // the party portraits mc1 to mc5
inline constexpr char kTextEnd[] = "textEnd";    // the end-of-line marker
inline constexpr char kClock[] = "time_mc";      // the play clock, hidden for the whole game
inline constexpr char kFade[] = "black";         // the fade clip
inline constexpr char kAlbumButton[] = "b_showPic";
inline constexpr char kCameraButton[] = "b_takePic";
inline constexpr char kOptionsButton[] = "b_option";
inline constexpr char kGuideButton[] = "b_ckgl";  // Android only
inline constexpr char kGtButton[] = "gt_btn";     // gt_btn, t_gt, ck_btn: hidden in every game
inline constexpr char kGtText[] = "t_gt";
inline constexpr char kCkButton[] = "ck_btn";

std::string choice(int k);  // "s1" .. "s4"
}  // namespace ui

// A part of the screen shown that every item or puzzle asks for on every click: looked up once
// and kept while no child list changes (names are given before an object is placed).
class KeptPart {
public:
    explicit KeptPart(const char* path) : path_(path) {}
    rt::DisplayObject* get();

private:
    const char* path_;
    rt::ChildListMark mark_;  // of the screen it was looked up on
    std::weak_ptr<rt::DisplayObject> found_;
    rt::DisplayObject* part_ = nullptr;
};

// Kept parts for paths made at run time, such as numbered ones; the paths live as long as the parts.
class KeptParts {
public:
    explicit KeptParts(std::vector<std::string> paths);
    // The parts `prefix`1 to `prefix``last`.
    KeptParts(const std::string& prefix, int last);
    KeptParts(const KeptParts&) = delete;
    KeptParts& operator=(const KeptParts&) = delete;
    size_t size() const { return parts_.size(); }
    rt::DisplayObject* get(size_t i) { return parts_[i].get(); }

private:
    const std::vector<std::string> paths_;
    std::vector<KeptPart> parts_;
};

// The content of the screen shown (`MC` of Main): the in-game screen in play. Parts are
// looked up quietly: a part not on the screen answers null.
class Screen {
public:
    static std::shared_ptr<rt::Clip> MC;

    static std::shared_ptr<rt::DisplayObject> child(const std::string& path);
    static rt::Clip* clip(const std::string& path);
    static rt::TextField* text(const std::string& path);
    // The view layer `mc.r` (a KeptPart).
    static rt::Clip* viewLayer();
    // Whether the part at `path` is hit at stage (x, y), by shape or by box.
    static bool hits(const std::string& path, double x, double y, bool shape = true);
    // Writes markup into the message line.
    static void showMessage(const std::string& html);
    // The text of the field at `path`; a field not on the screen is skipped.
    static void setText(const std::string& path, const std::string& text);
};

// The bar, the small map and the party portraits go for good: the story has left the building.
void hidePlayPanels();

// What one redraw of the room view draws: the screen-shaped clip it draws into (the screen
// shown, or the map's preview) and the place it shows there.
struct ViewDraw {
    rt::Container* screen;
    int room, cam;
    bool preview;  // the player is elsewhere: nothing of the player's own place changes
};

// The text of the field `name` inside `in`; no container or no such field: nothing happens.
void setText(rt::Container* in, const std::string& name, const std::string& text);
inline void setText(rt::Container& in, const std::string& name, const std::string& text) { setText(&in, name, text); }

// The parts of a screen-shaped clip other than the screen shown (the map's preview).
rt::Clip* viewOf(rt::Container* screen);       // `mc`
rt::Clip* viewLayerOf(rt::Container* screen);  // `mc.r`

}  // namespace veskora
