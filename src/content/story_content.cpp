#include "content/story_content.h"

#include <string>

#include "content/builders.h"
#include "game/juqing/story_tables.h"
#include "game/miti/code_locks.h"
#include "runtime/clip.h"
#include "runtime/library.h"

namespace veskora {
namespace {

using content::at;
using content::box;

constexpr double kSceneW = 600, kSceneH = 400;
constexpr double kPortraitW = 140, kPortraitH = 240;
constexpr double kWindowW = 90, kWindowH = 70;

std::string nameOf(int c) { return c == 0 ? "主角" : characterNames()[size_t(c)]; }

// Frame c + 1 shows character c; frame 1 is empty.
void characterFrames(rt::SymbolDef& def, double w, double h, uint32_t fill, double size) {
    for (int c = 1; c < kCharacters; ++c) def.frame(c + 1).drawing = {box(0, 0, w, h, fill, nameOf(c), size)};
    def.stopAt(1);
}

void buildPortraits(rt::Library& lib) {
    rt::SymbolDef& face = lib.define("Jq_Face");  // the expression, by frame label
    const auto& labels = expressionLabels();
    for (size_t k = 0; k < labels.size(); ++k) {
        const int frame = int(k) + 1;
        face.frame(frame).drawing = {box(0, 0, kPortraitW - 20, 30, 0xFF4A3A2A, labels[k], 16)};
        face.label(frame, labels[k]).stopAt(frame);
    }
    lib.define("Jq_Speaking").drawing = {box(0, 0, 24, 24, 0xFFFFD040, "▶")};
    rt::SymbolDef& slot = lib.define("Jq_Slot");
    characterFrames(slot, kPortraitW, kPortraitH, 0xFF5A4A6A, 20);
    rt::Placement mc = at("mc", "Jq_Face", 10, kPortraitH - 40);
    slot.place(2, kCharacters, mc);
    rt::Placement jt = at("jt", "Jq_Speaking", kPortraitW - 28, 4);
    jt.visible = false;
    slot.place(2, kCharacters, jt);

    // Frame n holds the n slots of an n-slot layout, slot k named "rw" + n·k.
    rt::SymbolDef& rw = lib.define("Jq_Rw");
    for (int n = 1; n <= 3; ++n)
        for (int k = 1; k <= n; ++k) {
            const double x = kSceneW * k / (n + 1) - kPortraitW / 2;
            rw.place(n, n, at("rw" + std::to_string(n * k), "Jq_Slot", x, kSceneH - kPortraitH - 20));
        }
    rw.stopAt(1);

    rt::SymbolDef& window = lib.define("Jq_Window");
    characterFrames(window, kWindowW, kWindowH, 0xFF3A5A6A, 14);
    rt::SymbolDef& wrw = lib.define("Jq_Wrw");
    for (int k = 1; k <= 6; ++k) wrw.place(1, 1, at("mc" + std::to_string(k), "Jq_Window", 5 + (k - 1) * (kWindowW + 8), 8));
}

// The code of doors 81/82 on the wall that this scene's picture shows, a part named after its
// digits as the codes written on room walls are.
void foundCode(rt::Library& lib, rt::SymbolDef& pic, int frame) {
    const std::string name = std::string("code") + _60_Password::pw;
    lib.define(name).drawing = {box(0, 0, 200, 60, 0xFF202020, _60_Password::pw, 36)};
    pic.place(frame, frame, at(name, name, kSceneW / 2 - 100, kSceneH / 2 + 30));
}

void buildPictures(rt::Library& lib) {
    // Frame 1 shows no picture; each picture has a frame of its label. The cover `black` lives
    // over the picture frames only, so a picture taken away leaves no cover behind.
    lib.define("Jq_Cover").drawing = {box(0, 0, kSceneW, kSceneH, 0xFF000000)};
    rt::SymbolDef& pic = lib.define("Jq_Pic");
    const auto& labels = storyPictureLabels();
    for (size_t k = 0; k < labels.size(); ++k) {
        const int frame = int(k) + 2;
        pic.frame(frame).drawing = {box(0, 0, kSceneW, kSceneH, 0xFF403040, labels[k], 28)};
        if (labels[k] == "发现密码") foundCode(lib, pic, frame);
        pic.label(frame, labels[k]);
    }
    rt::Placement cover = at("black", "Jq_Cover", 0, 0);
    cover.alpha = 0;
    pic.place(2, pic.totalFrames(), cover);
    pic.stopAt(1);

    // The black or white screen: tinted by the code, shown by its alpha.
    lib.define("Jq_Black").drawing = {box(0, 0, kSceneW, kSceneH, 0xFFFFFFFF)};
}

void buildPanelOpening(rt::Library& lib) {
    rt::SymbolDef& hk = lib.define("Jq_Hk");  // the text box opening: stops on its last frame
    for (int f = 1; f <= 5; ++f) hk.frame(f).drawing = {box(0, 0, 120.0 * f, 45, 0xCC202840)};
    hk.stopAt(5);
    lib.define("Jq_Rec").drawing = {box(0, 0, 80, 24, 0xFFAA3030, "情节回放")};
}

void buildParty(rt::Library& lib) {
    rt::SymbolDef& slot = lib.define("RankSlot");
    characterFrames(slot, 44, 44, 0xFF6A4A6A, 12);
    rt::SymbolDef& ranks = lib.define("Ranks");
    for (int k = 1; k <= 5; ++k) ranks.place(1, 1, at("mc" + std::to_string(k), "RankSlot", (k - 1) * 48, 0));
}

void buildFastForward(rt::Library& lib) {
    // Frames 1 to 21 offer themselves in a loop; frame 22, "end", the idle button, draws
    // nothing, so that it takes no click from the scene under it.
    rt::SymbolDef& button = lib.define("KuaiJin");
    for (int f = 1; f <= 21; ++f) {
        const uint32_t fill = f % 10 < 5 ? 0xFFE0A020 : 0xFFB07010;
        button.frame(f).drawing = {box(0, 0, 50, 26, fill, "快进")};
    }
    button.frame(22);
    button.label(22, "end").stopAt(22);
    button.script(21, [](rt::Clip& clip) { clip.gotoAndPlay(1); });
}

}  // namespace

void buildStoryContent(rt::Library& lib) {
    buildPortraits(lib);
    buildPictures(lib);
    buildPanelOpening(lib);
    buildParty(lib);
    buildFastForward(lib);
    lib.define("TextEnd").drawing = {box(0, 0, 20, 20, 0xFFE0E0E0, "▼")};
}

}  // namespace veskora
