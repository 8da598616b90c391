/*
 * Fills the library with the symbols of the in-game screen by laying out rectangles, text fields
 * and named child clips. Each builder defines its symbols by string name, and placements refer to
 * others by the same names, so a renamed symbol must change in both places. The screen is one
 * frame of 850 × 500: scene on the left, controls from x 605, text above and below the scene.
 * Placement order is stacking order, so later children cover earlier ones.
 */
#include "content/game_screen_content.h"

#include <map>
#include <string>

#include "content/builders.h"
#include "content/story_content.h"
#include "game/clips/frame_scripts.h"
#include "game/common/screen.h"
#include "game/shell/waiting.h"
#include "runtime/clip.h"
#include "runtime/library.h"

namespace veskora {
namespace {

using content::at;
using content::boxSymbol;
using rt::Box;
using rt::Placement;
using rt::Rect;

constexpr double kSceneX = 0, kSceneY = 50;  // the scene clip and its 600 × 400 area

Placement text(const std::string& name, double x, double y, double w, double h, double size, bool html = false) {
    rt::TextSpec format = content::textFormat(w, h, size);
    format.html = html;
    return content::textAt(name, x, y, format);
}

void buildButtons(rt::Library& lib) {
    boxSymbol(lib, "B_ShowPic", 58, 40, 0xFF35607A, "相册");
    boxSymbol(lib, "B_TakePic", 58, 40, 0xFF35607A, "相机");
    boxSymbol(lib, "B_Option", 58, 40, 0xFF35607A, "选项");
    boxSymbol(lib, "B_Ckgl", 58, 40, 0xFF35607A, "攻略");
    boxSymbol(lib, "Gt_Btn", 60, 26, 0xFF505050, "gt");
    boxSymbol(lib, "Ck_Btn", 60, 26, 0xFF505050, "ck");
}

// Frame 1 has no drawing, so the resting clip covers nothing although it lies on top of the whole
// screen. Without the stop it would run on into the black frames by itself.
void buildFade(rt::Library& lib) {
    // Rests on frame 1; frame 2 blocks the input, the last frame frees it.
    rt::SymbolDef& black = lib.define("Black");
    black.frame(2).drawing = {content::box(0, 0, 850, 500, 0xFF000000, "")};
    black.frame(3).drawing = {content::box(0, 0, 850, 500, 0xFF000000, "")};
    black.stopAt(1);
}

void buildClock(rt::Library& lib) {
    rt::SymbolDef& clock = lib.define("TimeMc");
    clock.place(1, 1, text("h", 0, 0, 36, 22, 14));
    clock.place(1, 1, text("m", 40, 0, 36, 22, 14));
    clock.place(1, 1, text("s", 80, 0, 36, 22, 14));
}

void buildScreen(rt::Library& lib) {
    rt::SymbolDef& screen = lib.define("GameScreen");
    screen.drawing = {content::box(0, 0, 850, 500, 0xFF101014, "")};  // every click reaches the screen
    screen.place(1, 1, at(ui::kView, "RoomView", kSceneX, kSceneY));
    screen.place(1, 1, at(ui::kArrows, "Arrows", kSceneX, kSceneY));
    screen.place(1, 1, at(ui::kStory, "剧情", 0, 0));  // below the text lines it frames
    screen.place(1, 1, text(ui::kMessage, 0, 0, 600, 50, 15, true));
    // Choices count from 1 and stand 30 apart with a height of 26: choice 1 is at y 250, choice 3
    // at 310, with 4 units between neighbours.
    for (int k = 1; k <= ui::kChoices; ++k) screen.place(1, 1, text(ui::choice(k), 150, 250 + 30 * (k - 1), 300, 26, 15));
    screen.place(1, 1, text(ui::kDialogue, 0, 455, 560, 40, 15, true));
    screen.place(1, 1, at(ui::kTextEnd, "TextEnd", 565, 465));
    // The four buttons are 58 wide and 61 apart, which leaves gaps of 3; the last ends at 846,
    // inside the 850 width.
    screen.place(1, 1, at(ui::kAlbumButton, "B_ShowPic", 605, 5));
    screen.place(1, 1, at(ui::kCameraButton, "B_TakePic", 666, 5));
    screen.place(1, 1, at(ui::kOptionsButton, "B_Option", 727, 5));
    screen.place(1, 1, at(ui::kGuideButton, "B_Ckgl", 788, 5));
    // The bar's background begins 4 units up and left of its origin, so it spans x 601 to 841 and
    // y 46 to 329. That just clears the scene, which ends at 600, and the buttons, which end at y
    // 45.
    screen.place(1, 1, at(ui::kBar, "Wpl", 605, 50));
    screen.place(1, 1, at(ui::kSmallMap, "S_Map", 605, 332));  // below the bar's five rows of cells
    screen.place(1, 1, at(ui::kRanks, "Ranks", 605, 438));
    screen.place(1, 1, at(ui::kGtButton, "Gt_Btn", 605, 440));
    screen.place(1, 1, text(ui::kGtText, 668, 440, 60, 26, 13));
    screen.place(1, 1, at(ui::kCkButton, "Ck_Btn", 731, 440));
    screen.place(1, 1, at(ui::kClock, "TimeMc", 605, 470));
    // Layers that stand over the scene only while they are in use.
    screen.place(1, 1, at(ui::kInspect, "Ck", 100, 100));
    screen.place(1, 1, at(ui::kBigMap, "BigMap", 0, 0));  // the whole screen while open
    screen.place(1, 1, at(ui::kFade, "Black", 0, 0));
}

void buildWaiting(rt::Library& lib) {
    rt::SymbolDef& pictures = lib.define("WaitingPictures");
    for (int k = 1; k <= Waiting::kPictures; ++k)
        pictures.frame(k).drawing = {content::box(0, 0, 400, 240, 0xFF303848, "等待画面" + std::to_string(k), 20)};
    // Holds the first picture; otherwise the inner clip would run through all of them while the
    // outer one plays its 60 frames.
    pictures.stopAt(1);
    rt::SymbolDef& waiting = lib.define("Waiting");
    waiting.drawing = {content::box(0, 0, 850, 500, 0xFF000000, "")};  // takes every click while it stands
    waiting.place(1, 60, at("mc", "WaitingPictures", 225, 110));
    waiting.stopAt(60);

    rt::SymbolDef& ripple = lib.define("Click_mc");
    for (int f = 1; f <= 8; ++f) {
        Box ring = content::box(0, 0, 10 + 4 * f, 10 + 4 * f, 0, "");
        // Half the ring's size, negated, keeps it centred on the clip's origin as it grows: frame
        // 1 is 14 wide at -7, frame 8 is 42 wide at -21.
        ring.rect.x = ring.rect.y = -(5 + 2 * f);
        ring.outline = true;
        ring.line = 0xFFFFFFFF;
        ripple.frame(f).drawing = {ring};
    }
}

void buildScriptedClips(rt::Library& lib) {
    buildStoryContent(lib);
    struct Part {
        const char* symbol;
        double x, y;
    };
    // Lookups use at(), so a child of 剧情 that has no entry here throws std::out_of_range while the
    // content is being built.
    const std::map<std::string, Part> storyParts = {
        {"black", {"Jq_Black", 0, 50}}, {"hk", {"Jq_Hk", 0, 450}},  {"pic", {"Jq_Pic", 0, 50}},
        {"rec", {"Jq_Rec", 515, 55}},  {"rw", {"Jq_Rw", 0, 50}}, {"wrw", {"Jq_Wrw", 0, 50}},
    };
    boxSymbol(lib, "ScriptPart", 30, 30, 0xFF707070, "");
    for (const ScriptedClip& c : scriptedClips()) {
        rt::SymbolDef& def = lib.define(c.clip);
        def.frame(c.frames);
        const bool panel = std::string(c.clip) == "剧情";
        // The panel gets no box of its own, since it lies over the scene; other clips show a box
        // labelled with their name.
        if (!panel) def.drawing = {content::box(0, 0, 120, 80, 0xFF5A5A3A, c.clip)};
        double x = 0;
        for (const std::string& child : c.children) {
            // Outside the panel, children line up under the 80-high box, 34 apart: the third
            // stands at x 68. The panel ignores x.
            Placement p = panel ? at(child, storyParts.at(child).symbol, storyParts.at(child).x, storyParts.at(child).y)
                                : at(child, "ScriptPart", x, 85);
            if (child == "rec" || child == "black") p.alpha = 0;  // shown by a replay, by a screen
            // Panel parts begin at frame 2, so frame 1 of 剧情 stays empty.
            def.place(panel ? 2 : 1, c.frames, p);
            x += 34;
        }
    }
}

}  // namespace

void buildGameScreenContent(rt::Library& lib) {
    buildButtons(lib);
    buildFade(lib);
    buildClock(lib);
    buildScreen(lib);
    buildWaiting(lib);
    buildScriptedClips(lib);
}

}  // namespace veskora
