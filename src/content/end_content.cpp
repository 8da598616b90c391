/*
 * Builds the three screens that follow an ending: the gallery of endings, the credits and the
 * score. Each builder defines small symbols first, then places them by symbol name on its screen,
 * giving every placement an instance name through which the clip can be addressed. State is held
 * in frames: a tile's frame picks the ending, a badge's the grade, a portrait's the character, and
 * covers and credit pictures rest on a stopped frame until played. Frame numbers start at 1, so
 * most indexes are shifted by one.
 */
#include <string>

#include "content/builders.h"
#include "content/shell_content.h"
#include "game/juqing/plot.h"
#include "runtime/clip.h"
#include "runtime/library.h"

namespace veskora {
namespace {

using content::at;
using content::box;
using content::centred;
using content::fullStage;
using content::kPanelFill;
using content::kScreenFill;
using content::textAt;
using content::textFormat;

constexpr int kEndings = 13, kGrades = 7, kPortraits = 10;
const char* const kGradeNames[kGrades] = {"D", "C", "B", "A", "S", "SS", "SSS"};

// Fixes the font size at 17 so that the buttons of all three screens match.
void button(rt::Library& lib, const std::string& symbol, const std::string& caption, double w = 140,
            double h = 40) {
    content::button(lib, symbol, caption, w, h, 17);
}

// A label drawn beside a field.
rt::Box label(double x, double y, const std::string& text) { return box(x, y, 80, 26, 0x00000000, text, 15); }

void gallery(rt::Library& lib) {
    rt::SymbolDef& tile = lib.define("Gallery_Tile");  // frame i + 1: ending i
    for (int i = 0; i < kEndings; ++i)
        tile.frame(i + 1).drawing = {box(0, 0, 100, 64, 0xFF4A5A7A, "结局" + std::to_string(i + 1), 16)};
    tile.stopAt(1);
    // The cover: rests covered on frame 1; played, it opens and rests open on its last frame.
    constexpr int kCoverFrames = 10;
    rt::SymbolDef& cover = lib.define("Gallery_Cover");
    // The dark box shrinks towards its top edge: 64 high on frame 1, about 36 on frame 5 and 7 on
    // frame 9.
    for (int f = 1; f < kCoverFrames; ++f)
        cover.frame(f).drawing = {box(0, 0, 100, 64.0 * (kCoverFrames - f) / (kCoverFrames - 1), 0xFF101418, "？", 22)};
    // Asking for the frame creates it with no drawing, which leaves the tile uncovered at the end.
    cover.frame(kCoverFrames);
    cover.stopAt(1);
    cover.stopAt(kCoverFrames);
    // The cover spans all thirteen tile frames, so choosing another ending does not remove it.
    tile.place(1, kEndings, at("mc", "Gallery_Cover", 0, 0));

    // Frames 1 to 7: the grades "D" to "SSS". Until the gallery gives it a grade the badge
    // rests on a blank frame after them.
    rt::SymbolDef& badge = lib.define("Gallery_Badge");
    for (int g = 0; g < kGrades; ++g) badge.frame(g + 1).drawing = {box(0, 0, 34, 22, 0xFFD0A020, kGradeNames[g], 14)};
    badge.frame(kGrades + 1);
    // Frame 1 is both the starting frame and grade "D". The first entry therefore jumps to the
    // blank frame 8, while a later one, made to show a "D", stops here. A plain stop would show
    // "D" on every ungraded ending.
    badge.script(1, [](rt::Clip& c) {
        if (c.entries() == 1) c.gotoAndStop(c.totalFrames());
        else c.stop();
    });
    // Starts at 2, because frame 1 has its own script that decides where to rest.
    for (int g = 2; g <= kGrades + 1; ++g) badge.stopAt(g);

    rt::SymbolDef& list = lib.define("Gallery_EndingList");
    for (int i = 0; i < kEndings; ++i)
        list.place(1, 1, at("m" + std::to_string(i), "Gallery_Tile", 110.0 * (i % 5), 78.0 * (i / 5)));
    // A second loop places the badges after all the tiles. The offset of 66 and 42 puts a 34 by 22
    // badge exactly into the lower right corner of a 100 by 64 tile; for i = 7 the tile is at 220,
    // 78 and the badge at 286, 120.
    for (int i = 0; i < kEndings; ++i)
        list.place(1, 1, at("x" + std::to_string(i), "Gallery_Badge", 110.0 * (i % 5) + 66, 78.0 * (i / 5) + 42));

    rt::SymbolDef& info = lib.define("Gallery_Info");
    info.drawing = {box(0, 0, 270, 240, kPanelFill)};
    // Each pair is the field's instance name and its caption; the order here is the order of the
    // rows.
    const char* fields[][2] = {{"t_total", "总分"},   {"t_finish", "完成度"}, {"t_ending", "结局"}, {"t_player", "玩家"},
                               {"t_score", "分数"}, {"t_level", "评价"},   {"t_time", "时间"}};
    for (int k = 0; k < 7; ++k) {
        info.drawing.push_back(label(5, 8 + 32.0 * k, fields[k][1]));
        info.place(1, 1, textAt(fields[k][0], 90, 8 + 32.0 * k, textFormat(175, 26, 15)));
    }

    rt::SymbolDef& portrait = lib.define("Gallery_Portrait");  // frame k + 1: character k known
    portrait.frame(1).drawing = {box(0, 0, 60, 60, 0xFF303030, "?", 22)};
    for (int k = 1; k <= kPortraits; ++k) {
        // Characters count from 1, so entry 0 of the names is skipped; a number stands in when the
        // list is too short.
        const std::string name = size_t(k) < Plot::name.size() ? Plot::name[size_t(k)] : std::to_string(k);
        portrait.frame(k + 1).drawing = {box(0, 0, 60, 60, 0xFF6A4A6A, name, 14)};
    }
    portrait.stopAt(1);
    rt::SymbolDef& rw = lib.define("Gallery_Rw");
    for (int k = 1; k <= kPortraits; ++k) rw.place(1, 1, at("mc" + std::to_string(k), "Gallery_Portrait", 66.0 * (k - 1), 0));

    button(lib, "Gallery_t_load", "读取进度");
    button(lib, "Gallery_t_menu", "返回菜单");
    rt::SymbolDef& screen = lib.define("GalleryScreen");
    screen.drawing = {fullStage(kScreenFill), box(325, 8, 200, 40, kScreenFill, "结局回顾", 24)};
    screen.place(1, 1, at("endingList", "Gallery_EndingList", 20, 60));
    screen.place(1, 1, at("info_mc", "Gallery_Info", 565, 60));
    screen.place(1, 1, at("rw", "Gallery_Rw", 20, 330));
    screen.place(1, 1, at("t_load", "Gallery_t_load", 500, 430));
    screen.place(1, 1, at("t_menu", "Gallery_t_menu", 670, 430));
}

void credits(rt::Library& lib) {
    rt::SymbolDef& card = lib.define("Credits_Card");
    card.place(1, 1, textAt("t", 0, 0, centred(380, 220, 20)));

    // Each picture rests blank, then shows for a thousand frames once played.
    constexpr int kPictures = 8, kShown = 1000;
    rt::SymbolDef& strip = lib.define("Credits_Pictures");
    for (int k = 1; k <= kPictures; ++k) {
        const std::string symbol = "Credits_Picture" + std::to_string(k);
        // Each step adds 0x0A to red and 0x06 to green. Picture 8 reaches 0xFF84705A, so no
        // channel spills into the next; from k = 21 red would overflow into alpha.
        lib.define(symbol + "_Img").drawing = {box(0, 0, 360, 240, 0xFF34405A + 0x0A0600 * k, "回忆" + std::to_string(k), 22)};
        rt::SymbolDef& picture = lib.define(symbol);
        // Creates the blank closing frame first, so the timeline is 1001 frames long; the image
        // stands on frames 2 to 1000.
        picture.frame(kShown + 1);
        picture.place(2, kShown, at("img", symbol + "_Img", 0, 0));
        picture.stopAt(1);
        picture.stopAt(kShown + 1);
        // All eight lie on the same spot. Resting pictures are blank and so do not hide the one
        // being played.
        strip.place(1, 1, at("p" + std::to_string(k), symbol, 0, 0));
    }

    button(lib, "Credits_t_skip", "跳过", 110, 40);
    rt::SymbolDef& screen = lib.define("CreditsScreen");
    screen.drawing = {fullStage(0xFF000000)};
    screen.place(1, 1, at("pic", "Credits_Pictures", 40, 130));
    screen.place(1, 1, at("mc", "Credits_Card", 440, 550));
    screen.place(1, 1, at("t_skip", "Credits_t_skip", 720, 445));
}

void score(rt::Library& lib) {
    rt::SymbolDef& clock = lib.define("Score_Time");
    for (int k = 0; k < 3; ++k) {
        clock.place(1, 1, textAt(k == 0 ? "h" : k == 1 ? "m" : "s", 44.0 * k, 0, textFormat(30, 26, 17)));
        // The colon fills the 14 left between two 30-wide fields set 44 apart, at x 30 and 74;
        // there is none before the hours.
        if (k) clock.drawing.push_back(box(44.0 * k - 14, 0, 14, 26, 0x00000000, "：", 17));
    }
    rt::SymbolDef& list = lib.define("Score_List");
    list.drawing = {box(0, 0, 450, 300, kPanelFill)};
    const char* fields[][2] = {{"t_player", "玩家"}, {"t_ending", "结局"}, {"t_autoMove", "自动移动"},
                               {"t_score", "分数"},  {"t_level", "评价"},  {"t_total", "总分"}};
    for (int k = 0; k < 6; ++k) {
        list.drawing.push_back(label(20, 15 + 40.0 * k, fields[k][1]));
        list.place(1, 1, textAt(fields[k][0], 130, 15 + 40.0 * k, textFormat(300, 28, 18)));
    }
    // Continues the 40-step rows as a seventh one (15 + 40 * 6 = 255), outside the loop because
    // its value is a clip of three fields, not one text field.
    list.drawing.push_back(label(20, 255, "时间"));
    list.place(1, 1, at("time_mc", "Score_Time", 130, 255));

    button(lib, "Score_back", "结局回顾");
    button(lib, "Score_showChart", "排行榜");
    rt::SymbolDef& screen = lib.define("ScoreScreen");
    screen.drawing = {fullStage(kScreenFill), box(325, 8, 200, 40, kScreenFill, "成绩", 24)};
    screen.place(1, 1, at("scoreList", "Score_List", 200, 60));
    screen.place(1, 1, at("back", "Score_back", 200, 400));
    screen.place(1, 1, at("addScore", "提交积分", 365, 380));  // hidden on Android by its own script
    screen.place(1, 1, at("showChart", "Score_showChart", 510, 400));
}

}  // namespace

// Has to run before the title content, which fills in the screens that no other area built.
void buildEndContent(rt::Library& lib) {
    gallery(lib);
    credits(lib);
    score(lib);
}

}  // namespace veskora
