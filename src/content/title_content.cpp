/*
 * Registers the symbols for the language choice, the opening notice, the main menu and the dialogs
 * laid over them. Control follows frame numbers: the root clip shows the language screen on frame
 * 1 and the top clip on frame 2, and the top clip's own frame then picks one of six screens.
 * Symbols refer to each other by name, so a placement can name a symbol that is defined later, as
 * root does with Top.
 */
#include <string>
#include <vector>

#include "content/builders.h"
#include "content/content.h"
#include "runtime/library.h"

namespace veskora {
namespace {

using content::at;
using content::box;
using content::centred;
using content::fullStage;
using content::kBackdropFill;
using content::kPanelFill;
using content::kScreenFill;
using content::textAt;
using content::textFormat;

// Fixes the caption size at 18 for this file's buttons. The content:: qualifier is needed, because
// plain button here names this wrapper.
void button(rt::Library& lib, const std::string& symbol, const std::string& caption, double w = 180, double h = 40) {
    content::button(lib, symbol, caption, w, h, 18);
}

// A text symbol, so that fields of the same name on different frames are different spans.
void textSymbol(rt::Library& lib, const std::string& symbol, const rt::TextSpec& format) {
    rt::SymbolDef& s = lib.define(symbol);
    s.kind = rt::SymbolKind::Text;
    s.text = format;
}

// A clickable text line.
rt::TextSpec choiceLine(double w, const std::string& text = {}) { return content::textButton(w, 36, 18, text); }

// A dialog over a title screen: a dimmed stage with a panel in its middle.
rt::SymbolDef& dialog(rt::Library& lib, const std::string& symbol, double panelH) {
    rt::SymbolDef& d = lib.define(symbol);
    // The panel is centred on (425, 250): a height of 280 puts its top at 110 and its bottom at
    // 390. Children are placed in stage coordinates, so a new height does not move them.
    d.drawing = {fullStage(kBackdropFill), box(175, 250 - panelH / 2, 500, panelH, kPanelFill)};
    return d;
}

void root(rt::Library& lib) {
    rt::SymbolDef& game = lib.define("Game");
    game.drawing = {fullStage(0xFF000000)};
    // Both frames use the instance name mc, so the same name finds whichever screen the root clip
    // is on.
    game.place(1, 1, at("mc", "Language", 0, 0));
    game.place(2, 2, at("mc", "Top", 0, 0));

    rt::SymbolDef& language = lib.define("Language");
    language.drawing = {fullStage(kScreenFill, "")};
    language.place(1, 1, textAt("title", 325, 150, centred(200, 40, 26, "请选择语言")));
    button(lib, "ChineseButton", "中文", 200, 60);
    language.place(1, 1, at("t_chinese", "ChineseButton", 325, 250));
}

void topClip(rt::Library& lib) {
    rt::SymbolDef& top = lib.define("Top");
    // The index is the frame number less one: frame 4 takes screens[3], the gallery. The labels
    // below are tied to these positions, so a reordered list has to move them too.
    const char* screens[] = {"NoticeScreen", "MenuScreen", "GameScreen", "GalleryScreen", "CreditsScreen", "ScoreScreen"};
    for (int frame = 1; frame <= 6; ++frame) top.place(frame, frame, at("mc", screens[frame - 1], 0, 0));
    top.label(2, "menu");
    top.label(4, "end");
    top.stopAt(1);
}

void notice(rt::Library& lib) {
    lib.define("NoticeScreen").drawing = {fullStage(kScreenFill)};
    lib.define("NoticeScreen").place(1, 1, at("mc", "Notice", 0, 0));

    // Rests on frame 1 until OK is accepted, then plays its fade to the last frame.
    constexpr int kFrames = 8, kTipsUntil = 4;
    rt::SymbolDef& clip = lib.define("Notice");
    clip.frame(kFrames);
    for (int f = 2; f <= kFrames; ++f)
        clip.frame(f).drawing = {box(325, 430, 200, 30, 0xFF202020, "……", 14)};
    // The tips last through frame 4, while the button and the error line stand on frame 1 only, so
    // OK cannot be clicked again once the fade is running. Frames 5 to 8 carry nothing but the
    // dots.
    clip.place(1, kTipsUntil, at("tips", "NoticeTips", 25, 40));
    button(lib, "NoticeOk", "OK", 120, 44);
    clip.place(1, 1, at("ok", "NoticeOk", 365, 420));
    rt::TextSpec err = centred(800, 22, 14);  // why the saves cannot be written, when they cannot
    // Text colours are plain RGB, unlike box fills, whose top byte is alpha.
    err.color = 0xFF8080;
    clip.place(1, 1, textAt("err", 25, 470, err));
    clip.stopAt(1);
    // The first stop waits for OK; this one holds the finished clip on its last frame.
    clip.stopAt(kFrames);

    rt::SymbolDef& tips = lib.define("NoticeTips");
    tips.drawing = {box(0, 0, 800, 360, kPanelFill)};
    tips.place(1, 1, textAt("title", 0, 10, centred(800, 34, 22)));
    tips.place(1, 1, textAt("note", 10, 60, textFormat(780, 290, 13)));
}

void menu(rt::Library& lib) {
    struct Row {
        const char* name;
        const char* caption;
    };
    const Row rows[] = {
        {"t_newGame", "新游戏"},     {"t_loadGame", "读取进度"}, {"t_finish", "结局回顾"},
        {"t_test", "新手试炼"},      {"t_hrt", "后日谈"},        {"showChart", "排行榜"},
        {"moreGame", "更多游戏"},
    };
    rt::SymbolDef& screen = lib.define("MenuScreen");
    screen.drawing = {fullStage(kScreenFill), box(275, 20, 300, 50, kScreenFill, "主菜单", 28)};
    // Buttons 40 high at steps of 50 leave gaps of 10; the seventh row stands at 390 and ends at
    // 430.
    double y = 90;
    for (const auto& row : rows) {
        button(lib, std::string("Menu_") + row.name, row.caption);
        // The row's name is the instance name that code looks up; the Menu_ prefix belongs to the
        // symbol alone.
        screen.place(1, 1, at(row.name, std::string("Menu_") + row.name, 335, y));
        y += 50;
    }
}

void dialogs(rt::Library& lib) {
    button(lib, "DialogBack", "返回", 120, 40);
    button(lib, "DialogOk", "确定", 120, 40);

    rt::SymbolDef& first = dialog(lib, "FirstTime", 280);
    first.place(1, 1, textAt("note", 195, 125, textFormat(460, 60, 16)));
    first.place(1, 1, textAt("yes", 225, 200, choiceLine(400)));
    first.place(1, 1, textAt("no", 225, 250, choiceLine(400)));
    first.place(1, 1, at("back", "DialogBack", 365, 310));

    rt::SymbolDef& id = dialog(lib, "ID", 220);
    id.place(1, 1, textAt("label", 275, 165, textFormat(300, 30, 18, "请输入你的名字")));
    rt::TextSpec field = textFormat(300, 34, 18);
    field.input = true;
    field.maxChars = 10;
    field.background = true;
    field.backgroundColor = 0xFFFFFF;
    field.color = 0x000000;
    id.place(1, 1, textAt("t", 275, 205, field));
    id.place(1, 1, at("ok", "DialogOk", 290, 270));
    id.place(1, 1, at("back", "DialogBack", 440, 270));

    rt::SymbolDef& tips = dialog(lib, "TipsForHouRiTan", 200);
    tips.place(1, 1, textAt("note", 195, 180, textFormat(460, 60, 18)));
    tips.place(1, 1, at("back", "DialogBack", 365, 280));

    rt::SymbolDef& exit = dialog(lib, "ExitGame", 200);
    // Frame 1 asks about going back to the menu, frame 2 about quitting. The captions differ, so
    // each frame gets its own symbols, such as ExitBack1 and ExitBack2, under the shared instance
    // names t_back and t_exit.
    const char* captions[2][2] = {{"返回游戏", "返回菜单"}, {"取消", "退出游戏"}};  // [frame][back, exit]
    for (int f = 1; f <= 2; ++f) {
        const std::string n = std::to_string(f);
        textSymbol(lib, "ExitBack" + n, choiceLine(180, captions[f - 1][0]));
        textSymbol(lib, "ExitExit" + n, choiceLine(180, captions[f - 1][1]));
        exit.place(f, f, at("t_back", "ExitBack" + n, 225, 232));
        exit.place(f, f, at("t_exit", "ExitExit" + n, 445, 232));
    }
    // The questions go on the frames, because the symbol's own drawing holds the backdrop and
    // panel that both frames share.
    exit.frame(1).drawing = {box(275, 180, 300, 36, kPanelFill, "离开游戏，返回菜单？", 18)};
    exit.frame(2).drawing = {box(275, 180, 300, 36, kPanelFill, "退出游戏？", 18)};
    exit.stopAt(1);
}

}  // namespace

void buildTitleContent(rt::Library& lib) {
    root(lib);
    topClip(lib);
    notice(lib);
    menu(lib);
    dialogs(lib);
}

}  // namespace veskora
