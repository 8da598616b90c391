#include <string>
#include <utility>
#include <vector>

#include "content/builders.h"
#include "content/shell_content.h"
#include "game/sl/sl.h"
#include "runtime/clip.h"
#include "runtime/library.h"
#include "runtime/store.h"

namespace veskora {
namespace {

using content::at;
using content::box;
using content::button;
using content::centred;
using content::fullStage;
using content::kBackdropFill;
using content::kPanelFill;
using content::textAt;
using content::textFormat;


rt::TextSpec textButton(double w, double h) { return content::textButton(w, h, 17); }

void slotButton(rt::Library& lib) {
    rt::SymbolDef& highlight = lib.define("SL_Kuang");  // the highlight of the slot under the pointer
    highlight.drawing = {box(0, 0, 360, 70, 0x00000000)};
    highlight.drawing[0].outline = true;
    highlight.drawing[0].line = 0xFFFFD040;
    rt::SymbolDef& slot = lib.define("SL_Slot");
    slot.drawing = {box(0, 0, 360, 70, 0xFF28303C)};
    slot.place(1, 1, textAt("num", 8, 20, centred(40, 30, 22)));
    slot.place(1, 1, textAt("m", 56, 8, textFormat(250, 26, 17)));
    slot.place(1, 1, textAt("d", 56, 38, textFormat(250, 24, 14)));
    slot.place(1, 1, textAt("l", 310, 18, centred(40, 34, 24)));
    rt::Placement kuang = at("kuang", "SL_Kuang", 0, 0);
    kuang.alpha = 0;  // lit by the dialog on the slots a click may choose
    slot.place(1, 1, kuang);
}

// One page clip of help: `pages` texts, `go` and `back` between them, `ok` on the last, and
// `skip` on every page (the dialog hides it until the help was read once).
void helpPages(rt::Library& lib, const std::string& symbol, const std::vector<std::string>& pages) {
    rt::SymbolDef& help = lib.define(symbol);
    const int last = int(pages.size());
    for (int page = 1; page <= last; ++page) {
        help.frame(page).drawing = {box(0, 0, 500, 230, kPanelFill)};
        help.place(page, page, textAt("text", 20, 20, textFormat(460, 140, 16, pages[size_t(page - 1)])));
    }
    if (last > 1) help.place(1, last - 1, at("go", "SL_HelpGo", 370, 180));
    if (last > 1) help.place(2, last, at("back", "SL_HelpBack", 20, 180));
    help.place(last, last, at("ok", "SL_HelpOk", 370, 180));
    help.place(1, last, at("skip", "SL_HelpSkip", 195, 180));
    help.stopAt(1);
}

// Whether the help pages come up as the dialog opens: until the player skips them for good.
void showHelpUnlessSkipped(rt::Clip& dialog) {
    if (!SL::store(0)) return;
    const rt::Value& profile = std::as_const(SL::profile());
    if (profile["showTips"].asNumber() >= 2) return;
    if (auto tips = dialog.child<rt::Clip>("tips")) tips->gotoAndStop(dialog.currentFrame() + 2);
}

void saveDialog(rt::Library& lib) {
    slotButton(lib);
    button(lib, "SL_Back", "返回", 120, 40);
    button(lib, "SL_Yes", "确定", 120, 40);
    button(lib, "SL_No", "取消", 120, 40);
    button(lib, "SL_HelpGo", "下一页", 110, 36);
    button(lib, "SL_HelpBack", "上一页", 110, 36);
    button(lib, "SL_HelpOk", "知道了", 110, 36);
    button(lib, "SL_HelpSkip", "不再提示", 110, 36);
    helpPages(lib, "SL_HelpSave",
              {"点击档案2至档案8中的任意一格，即可把当前进度保存到那里。\n已有内容的档案会先询问是否覆盖。",
               "档案1是自动存档，游戏会在特定时刻自动写入，不能手动保存到档案1。"});
    helpPages(lib, "SL_HelpLoad",
              {"点击一个已有内容的档案，确认后即可读取它的进度。\n档案1是自动存档，也可以读取。",
               "每格显示存档时所在的房间、日期和剧情线字母；损坏的档案无法读取。"});

    rt::SymbolDef& tips = lib.define("SL_Tips");  // 1 nothing, 2 the confirmation, 3 and 4 the help
    tips.frame(2).drawing = {fullStage(0x80000000), box(225, 160, 400, 180, kPanelFill)};
    tips.place(2, 2, textAt("tt", 245, 180, centred(360, 80, 20)));
    tips.place(2, 2, at("yes", "SL_Yes", 265, 280));
    tips.place(2, 2, at("no", "SL_No", 465, 280));
    tips.frame(3).drawing = tips.frame(4).drawing = {fullStage(0x80000000)};
    tips.place(3, 3, at("mc", "SL_HelpSave", 175, 135));
    tips.place(4, 4, at("mc", "SL_HelpLoad", 175, 135));
    tips.stopAt(1);

    rt::SymbolDef& sl = lib.define("SL");  // frame 1 saving, 2 loading
    sl.drawing = {fullStage(kBackdropFill), box(45, 20, 760, 460, kPanelFill)};
    sl.frame(1).drawing = {box(325, 28, 200, 36, kPanelFill, "保存进度", 22)};
    sl.frame(2).drawing = {box(325, 28, 200, 36, kPanelFill, "读取进度", 22)};
    for (int n = 1; n <= 8; ++n)
        sl.place(1, 2, at("b" + std::to_string(n), "SL_Slot", n % 2 ? 60 : 430, 72 + 88 * ((n - 1) / 2)));
    sl.place(1, 2, at("back_btn", "SL_Back", 365, 430));
    sl.place(1, 2, at("tips", "SL_Tips", 0, 0));
    for (int frame : {1, 2})
        sl.script(frame, [](rt::Clip& c) {
            c.stop();
            showHelpUnlessSkipped(c);
        });
}

void autoSaveNotice(rt::Library& lib) {
    // Shown at half its size, sliding in at the top left.
    // Set in from its left edge, so that at rest the notice stands clear of the screen's edge.
    lib.define("AutoSave").drawing = {box(16, 0, 200, 60, 0xE0202020, "自动保存中……", 24)};
}

void options(rt::Library& lib) {
    rt::SymbolDef& option = lib.define("Option");
    option.drawing = {box(0, 0, 450, 330, kPanelFill)};
    option.place(1, 1, textAt("t_option", 0, 10, centred(450, 34, 22)));
    option.place(1, 1, textAt("t_save", 25, 60, textButton(190, 38)));
    option.place(1, 1, textAt("t_load", 235, 60, textButton(190, 38)));
    const char* switches[][2] = {{"t_music", "b_music"}, {"t_sound", "b_sound"}, {"t_tips", "b_tips"}};
    for (int k = 0; k < 3; ++k) {
        const double y = 120 + 44 * k;
        option.place(1, 1, textAt(switches[k][0], 80, y, textFormat(120, 30, 17)));
        rt::SymbolDef& check = lib.define(std::string("Option_") + switches[k][1]);
        check.kind = rt::SymbolKind::CheckBox;
        option.place(1, 1, at(switches[k][1], check.name, 230, y));
    }
    option.place(1, 1, textAt("t_exit", 130, 252, textButton(190, 34)));
    button(lib, "Option_Back", "返回游戏", 120, 30);
    option.place(1, 1, at("t_back", "Option_Back", 165, 293));

    rt::SymbolDef& guide = lib.define("Ckgl");
    guide.drawing = {box(0, 0, 450, 330, kPanelFill, ""), box(0, 6, 450, 34, kPanelFill, "攻略", 22)};
    guide.place(1, 1, textAt("text", 25, 50, textFormat(400, 230, 15,
                                                     "点击画面左右的箭头转换视角，点击门进入其他房间。\n"
                                                     "物品栏中的物品可以选中后使用在场景中，双击查看。\n"
                                                     "遇到谜题时仔细观察房间里的线索，相机可以把线索拍下来。\n"
                                                     "选项中可以随时保存进度。")));
    guide.place(1, 1, at("t_back", "Option_Back", 165, 293));

    // The notice that refuses a walk: it goes at the next press of the mouse button.
    rt::SymbolDef& refusal = lib.define("TipsUnAutoMove");
    refusal.drawing = {box(0, 0, 350, 70, 0xF0202020)};
    refusal.place(1, 1, textAt("t", 10, 20, centred(330, 30, 18, "现在不能自动移动。")));
}

}  // namespace

void buildSaveContent(rt::Library& lib) {
    saveDialog(lib);
    autoSaveNotice(lib);
    options(lib);
}

}  // namespace veskora
