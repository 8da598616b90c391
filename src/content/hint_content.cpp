#include "content/hint_content.h"

#include <string>

#include "content/builders.h"
#include "game/juqing/common/jian_jie.h"
#include "game/juqing/common/tips_rules.h"
#include "runtime/library.h"

namespace veskora {
namespace {

using content::at;
using content::box;
using content::textAt;
using content::textFormat;

constexpr uint32_t kBoxFill = 0xEE1E3A1E, kArrowFill = 0xFF60C060;

constexpr double kBoxW = 250, kBoxH = 36;

// Where each state's box stands on the in-game screen, and the glyph pointing from it at the
// control to use. A box on a bar cell rings cell 0 instead, from far enough to the left that,
// moved to the part's cell in the second column, it still covers no cell. The boxes along the
// top of the scene keep right of the arrow ↑ and of the room's title, in two lines where
// one would not fit.
struct BoxFrame {
    int zt;
    double x, y;
    const char* arrow;
    double arrowX, arrowY;
    double w = kBoxW, h = kBoxH;
};
const BoxFrame kBoxFrames[] = {
    {2, 328, 340, "▶", 578, 345},            // at the small map
    {3, 190, 60, "▼", 300, 98},              // over the big map's plan
    {4, 378, 420, "▶", 628, 425},            // at the big map's go button
    {6, 408, 48, nullptr, 0, 0, 140, 52},    // at a bar cell
    {7, 408, 48, nullptr, 0, 0, 140, 52},
    {8, 340, 50, "▼", 408, 98, 160, 50},     // over the inspected picture
    {9, 190, 300, "▼", 280, 338},            // over the part lying in the view
    {10, 408, 48, nullptr, 0, 0, 140, 52},
    {11, 200, 150, "▼", 330, 188},           // over the eye mechanism
    {12, 328, 340, "▶", 578, 345},           // at the small map
    {13, 378, 420, "▶", 628, 425},           // at the big map's go button
    {14, 335, 50, "↗", 535, 45, 200, kBoxH},  // towards the camera button
    {15, 328, 8, "▶", 578, 13},              // beside the album button
};
const rt::Rect kCellRing = rt::Rect::of(603, 48, 56, 56);  // around cell 0 of the bar


void buildHintButtons(rt::Library& lib) {
    lib.define("MitiTips").drawing = {box(0, 0, 70, 40, 0xFF2060A0, "谜题提示", 13)};
    lib.define("PlotTips").drawing = {box(0, 0, 70, 40, 0xFF8040A0, "剧情提示", 13)};
}

void buildTipsBox(rt::Library& lib) {
    rt::SymbolDef& tips = lib.define("TipsBox");
    tips.frame(kTipsStates);
    for (const BoxFrame& f : kBoxFrames) {
        rt::Box pointer = box(f.arrowX, f.arrowY, 24, 24, kArrowFill, f.arrow ? f.arrow : "");
        if (!f.arrow) {
            pointer = box(kCellRing.x, kCellRing.y, kCellRing.w, kCellRing.h, 0);
            pointer.outline = true;
            pointer.line = kArrowFill;
        }
        tips.frame(f.zt).drawing = {box(f.x, f.y, f.w, f.h, kBoxFill), pointer};
        rt::TextSpec format = textFormat(f.w - 10, f.h - 8, 15);
        format.color = 0xFFFFA0;
        tips.place(f.zt, f.zt, textAt("t", f.x + 5, f.y + 6, format));
    }
    tips.stopAt(1);
}

void buildNewMission(rt::Library& lib) {
    rt::SymbolDef& notice = lib.define("NewMission");
    notice.drawing = {box(0, 0, 110, 28, 0xEE403010)};
    rt::TextSpec format = textFormat(100, 22, 15);
    format.color = 0xFFE040;
    notice.place(1, 1, textAt("t", 5, 3, format));
}

// A portrait of each character with a card at frame c + 1, over an inner animation `mc`
// that holds one of its own, `mc`.
void buildPortrait(rt::Library& lib, const std::string& name, double w, double h, double size) {
    rt::SymbolDef& inner = lib.define(name + "_Glint");
    inner.frame(2).drawing = {box(0, 0, 10, 10, 0x80FFFFFF)};
    rt::SymbolDef& outer = lib.define(name + "_Breath");
    outer.frame(2).drawing = {box(0, h - 12, w, 12, 0x40FFFFFF)};
    outer.place(1, 2, at("mc", name + "_Glint", w - 14, 4));
    rt::SymbolDef& portrait = lib.define(name);
    const auto& records = jianjie::xm();
    for (int c = jianjie::kFirst; c <= jianjie::kLast; ++c)
        portrait.frame(c + 1).drawing = {box(0, 0, w, h, 0xFF5A4A6A, records[size_t(c)].name, size)};
    portrait.place(2, jianjie::kLast + 1, at("mc", name + "_Breath", 0, 0));
    portrait.stopAt(1);
}

void buildCard(rt::Library& lib) {
    buildPortrait(lib, "JianJie_Rw", 200, 300, 22);
    buildPortrait(lib, "JianJie_SRw", 110, 165, 16);
    buildPortrait(lib, "JianJie_SsRw", 80, 120, 13);
    content::button(lib, "JianJie_Back", "返回", 80, 36);

    rt::SymbolDef& card = lib.define("RenWuJianJie");  // placed at y 50 over the scene and the side panels
    card.drawing = {box(0, 0, 850, 450, 0xF0181820), box(0, 0, 850, 30, 0xFF303048, "人物简介", 15)};
    card.place(1, 1, at("rw", "JianJie_Rw", 40, 60));
    card.place(1, 1, at("s_rw", "JianJie_SRw", 260, 60));
    card.place(1, 1, at("ss_rw", "JianJie_SsRw", 275, 245));
    rt::TextSpec name = textFormat(320, 36, 26);
    name.color = 0xFFE0A0;
    card.place(1, 1, textAt("t_name", 420, 45, name));
    card.place(1, 1, textAt("t_info", 420, 95, textFormat(400, 290, 16)));
    // Top right: on the gallery, the buttons along the bottom stay clear of it.
    card.place(1, 1, at("back", "JianJie_Back", 755, 36));
}

}  // namespace

void buildHintContent(rt::Library& lib) {
    buildHintButtons(lib);
    buildTipsBox(lib);
    buildNewMission(lib);
    buildCard(lib);
}

}  // namespace veskora
