/*
 * Defines the inner clips of locks and switches as symbols in the shared library, which is the
 * state the functions here have in common. The pieces are nested by instance name, such as `mc`,
 * `pic` or `cap`, and a lock's state is the frame its clip or one of its inner clips stands on.
 * The work runs in two passes. buildLockParts defines the symbols and leaves the open frame of the
 * zodiac clue without its picture. fitLockParts must come later, once the clue stands in its view,
 * because the picture is drawn relative to that position.
 */
#include "content/lock_parts_content.h"

#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "content/builders.h"
#include "content/miti_content.h"
#include "game/item/assembly.h"
#include "game/item/placement.h"
#include "game/world/clip_name.h"
#include "game/world/door_table.h"
#include "runtime/library.h"

namespace veskora {
namespace {

using content::at;
using content::box;
using content::boxSymbol;
using content::framesSymbol;
using rt::Placement;

constexpr uint32_t kPart = 0xFF303848, kLit = 0xFFC89A20, kEmpty = 0xFF1A1A22;
constexpr double kTop = 28;  // below the title strip of an outer clip
// The close-ups open at a fixed box; their title sits across its middle.
constexpr double kCloseW = 520, kCloseRowY = 130;
// Where the open zodiac clue stands in its view, and its size.
constexpr double kClueX = 80, kClueY = 54, kClueW = 440, kClueH = 230;
constexpr int kInsertFrames = 8;   // an eye sliding into its socket
constexpr int kPictureFrames = 8;  // a picture being completed, "end" last

// Works on its own copy and replaces both scale factors. The position is left as given, so callers
// pass x and y in the parent's coordinates, already worked out for the reduced size.
Placement scaled(Placement p, double scale) {
    p.scaleX = p.scaleY = scale;
    return p;
}

// The state a clip shows on each of its frames, written under its title; the clip rests on 1.
void captions(rt::Library& lib, rt::SymbolDef& def, const std::vector<std::string>& texts, double x, double y,
              double w, double scale = 1) {
    // Text f goes on frame f + 1 alone, so the caption follows the clip's frame and the order of
    // `texts` must match the state numbers.
    for (size_t f = 0; f < texts.size(); ++f) {
        // The symbol name is built from the clip's own name, which keeps captions of different
        // clips apart: the second text of m12 becomes m12_cap2. `def` stays in use while new
        // symbols are added, so the library must keep references to existing definitions valid.
        const std::string symbol = def.name + "_cap" + std::to_string(f + 1);
        boxSymbol(lib, symbol, w, 20, 0xFF202020, texts[f], 11);
        def.place(int(f) + 1, int(f) + 1, scaled(at("cap", symbol, x, y), scale));
    }
    // Callers that use captions need no stopAt(1) of their own; a clip of several frames built
    // without it has to set one.
    def.stopAt(1);
}

// --- the zodiac panel and its clue ---

std::string signName(int k) {
    // Looks the sign up by its number, not by its row in the table. A number without a row gives
    // an empty string, which would show as a blank label.
    for (const SignRow& row : signTable())
        if (row.sign == k) return row.name;
    return "";
}

void buildZodiacPanel(rt::Library& lib) {
    rt::SymbolDef& panel = lib.define("m52");
    for (int k = 1; k <= 12; ++k) {
        // One symbol per sign, because the name is part of the drawing. Both frames carry the same
        // name and differ in colour alone.
        const std::string symbol = clipName("ZodiacButton", k);
        framesSymbol(lib, symbol, 56, 22, {{kPart, signName(k)}, {kLit, signName(k)}}, 11);
        // Four buttons to a row, with integer division picking the row: k = 7 gives column 2 and
        // row 1, so x = 126 and y = 54.
        panel.place(1, 1, at(clipName("d", k), symbol, 6 + 60.0 * ((k - 1) % 4), kTop + 26.0 * ((k - 1) / 4)));
    }
    // The last button column ends at 186 + 56 = 242, so the slot at 250 stands clear of it. Its
    // height of 74 matches the three rows, which run from 28 to 102.
    boxSymbol(lib, "ZodiacCoinSlot", 50, 74, kEmpty, "投币口", 11);
    panel.place(1, 1, at("toubikou", "ZodiacCoinSlot", 250, kTop));

    // The clue: frame 1 closed, frame 2 open with the two trap signs, each a sign number's frame.
    std::vector<std::pair<uint32_t, std::string>> names;
    // Runs to 13, one more than the panel has buttons, since the clue's text also names sign 13.
    // Frame number and sign number must stay equal.
    for (int k = 1; k <= 13; ++k) names.push_back({kLit, signName(k)});
    framesSymbol(lib, "ZodiacTrapSign", 64, 24, names, 12);
    rt::SymbolDef& clue = lib.define("t_m52");
    // Gives the clip its second frame now, so that it already has two states before openClue fills
    // in the picture.
    clue.frame(2);
    clue.stopAt(1);
    clue.stopAt(2);
}

// The open clue's picture, drawn so that it covers the middle of the view wherever the clue
// itself stands (`x`, `y` in the view).
void openClue(rt::SymbolDef& clue, double x, double y) {
    // Turns view coordinates into the clip's own: with the clue placed at (200, 100), the picture
    // starts at (-120, -46) and lands on (80, 54) in the view. This holds for a clue placed
    // without scaling.
    const double ox = kClueX - x, oy = kClueY - y;
    rt::FrameDef& open = clue.frame(2);
    // Removes whatever was placed on the open frame before, so it must run ahead of the two trap
    // sign placements below.
    open.children.clear();
    const std::string lines[] = {
        "一、" + signName(13) + "点亮，且" + signName(1) + "或" + signName(12) + "点亮，或" + signName(7) + "未点亮",
        "二、" + signName(13) + "点亮，且" + signName(2) + "、下面两个星座之一点亮：",
        "",
        "三、" + signName(4) + "未点亮且" + signName(7) + "点亮，且" + signName(2) + "或" + signName(9) + "点亮",
    };
    open.drawing = {box(ox, oy, kClueW, kClueH, 0xF0202830, ""),
                    box(ox, oy, kClueW, 30, 0xFF3A6A4A, "爆炸机关：满足任一条件即会爆炸", 14)};
    // The empty third line draws nothing but still uses up its row. That row starts at 44 + 88 =
    // 132 below the top, exactly where the two trap signs are placed.
    for (size_t k = 0; k < std::size(lines); ++k)
        if (!lines[k].empty()) open.drawing.push_back(box(ox + 10, oy + 44 + 44.0 * double(k), kClueW - 20, 34, 0xFF283440, lines[k], 12));
    clue.place(2, 2, at("t0", "ZodiacTrapSign", ox + 140, oy + 132));
    clue.place(2, 2, at("t1", "ZodiacTrapSign", ox + 236, oy + 132));
}

// --- the eye sockets and the pictures of room 32 ---

void buildEyeSockets(rt::Library& lib) {
    // The eye sits two levels down, as `mc` of the holder, which is itself `mc` of the socket. Its
    // empty or filled frame is therefore separate from the frame the socket has reached in its
    // insert animation.
    framesSymbol(lib, "EyeSocketEye", 40, 24, {{kEmpty, "空"}, {0xFFE0E0E0, "眼球"}}, 10);
    lib.define("EyeSocketHolder").place(1, 1, at("mc", "EyeSocketEye", 4, 8));
    for (auto [name, fill, label] : {std::tuple{"EyeSocketBright", 0xFF8A8A5A, "亮眼窝"},
                                     std::tuple{"EyeSocketDark", 0xFF3A3A4A, "暗眼窝"}}) {
        rt::SymbolDef& socket = lib.define(name);
        socket.drawing = {box(0, 0, 100, 40, fill, ""), box(50, 10, 46, 20, fill, label, 10)};
        // Sets the length of the animation before the flashes are added; the holder and the second
        // stop below rely on the same last frame.
        socket.frame(kInsertFrames);
        for (int f = 2; f <= kInsertFrames; f += 2) {  // the eye goes in, flashing
            rt::Box flash = box(0, 0, 100, 40, 0, "");
            flash.outline = true;
            flash.line = 0xFFFFF080;
            socket.frame(f).drawing = {flash};
        }
        socket.place(1, kInsertFrames, at("mc", "EyeSocketHolder", 0, 0));
        socket.stopAt(1);
        socket.stopAt(kInsertFrames);
    }
    // The large face and its small copy take the same list, so a state number means the same in
    // both. A new state added here also lengthens the span of the sockets.
    const std::vector<std::string> states = {"两个眼窝都空着", "亮眼窝里放着大眼球", "暗眼窝里放着小眼球",
                                             "图画已选定",     "拼图已放入图画",     "两个眼窝都放着眼球"};
    rt::SymbolDef& face = lib.define("m13");
    face.place(1, int(states.size()), at("yang", "EyeSocketBright", 8, 96));
    face.place(1, int(states.size()), at("yin", "EyeSocketDark", 114, 96));
    captions(lib, face, states, 8, 140, 206);
    rt::SymbolDef& far = lib.define("s_m13");  // the same face, seen from the door
    // At half size a socket is 50 wide, so the first covers x 4 to 54 and the second starts at 58.
    far.place(1, int(states.size()), scaled(at("yang", "EyeSocketBright", 4, kTop), 0.5));
    far.place(1, int(states.size()), scaled(at("yin", "EyeSocketDark", 58, kTop), 0.5));
    captions(lib, far, states, 4, 52, 206, 0.5);

    std::vector<std::pair<uint32_t, std::string>> pictures;
    for (const char* name : {"图画一", "图画二", "图画三", "图画四"}) pictures.push_back({0xFF5A4A3A, name});
    // The frame order here is the picture number, and the titles of the four close-ups below read
    // the same list.
    framesSymbol(lib, "EyePicturePic", 160, 100, pictures, 16);
    rt::SymbolDef& canvas = lib.define("EyePictureCanvas");  // played to "end" as the piece fits
    canvas.drawing = {box(0, 0, 180, 120, 0xFF2A2018, "")};
    canvas.place(1, kPictureFrames, at("pic", "EyePicturePic", 10, 10));
    // The glow covers frames 2 to 7 and switches colour on odd and even frames. The resting frame
    // 1 and the last frame stay without it.
    for (int f = 2; f < kPictureFrames; ++f) {
        rt::Box glow = box(0, 0, 180, 120, 0, "");
        glow.outline = true;
        glow.line = f % 2 ? 0xFFFFFFFF : 0xFFFFE070;
        canvas.frame(f).drawing = {glow};
    }
    canvas.frame(kPictureFrames).drawing = {box(10, 96, 160, 20, 0xFF6A5A2A, "完整的图画", 11)};
    canvas.label(kPictureFrames, "end");
    // Two stops: the canvas waits on 1 until it is played, then holds on the completed picture.
    canvas.stopAt(1);
    canvas.stopAt(kPictureFrames);
    boxSymbol(lib, "EyePictureGap", 60, 60, kEmpty, "缺口", 11);
    boxSymbol(lib, "EyePictureCode", 70, 30, 0xFF202020, "5093", 16);  // the digits behind the picture
    for (int k = 1; k <= 4; ++k) {
        const std::string name = clipName("m13_", k);
        rt::SymbolDef& picture = lib.define(name);
        picture.drawing = {box(0, 0, 300, 220, 0xFF4A4030, ""), box(0, 0, 300, 24, 0xFF6A5A40, name.substr(0, 3) + "·" + pictures[size_t(k - 1)].second, 12)};
        // All four pictures share this one canvas symbol, so the picture seen depends on the frame
        // of `pic` inside it.
        picture.place(1, 2, at("mc", "EyePictureCanvas", 10, 30));
        picture.place(1, 2, at("pazzle", "EyePictureGap", 220, 40));
        // The item spot and the digits below exist on frame 2 alone, so neither can be seen or
        // reached while the picture is incomplete.
        picture.place(2, 2, at(spotName(1), "ItemSpot", 20, 158));  // the wood key left in the completed picture
        picture.place(2, 2, at("code", "EyePictureCode", 220, 160));
        picture.stopAt(1);
        // Picture k belongs to frame k + 4 of the room's view clip, so the four take frames 5 to
        // 8.
        lib.define(clipName("RoomView_", 32)).place(k + 4, k + 4, at(name, name, 150, 80));
    }
}

// --- the block and coin sockets ---

struct SingleSocket {
    int miti, block;
    const char* block_name;
};
// `miti` names both the close-up and its small copy, as in m51 and s_m51; `block` is the number of
// the block drawn in it.
const SingleSocket kSingles[] = {{51, 45, "黄色方块"}, {61, 47, "黑色方块"}, {62, 51, "白色方块"}};

void buildBlockSockets(rt::Library& lib) {
    boxSymbol(lib, "BlockSocket", 120, 90, kEmpty, "暗格", 11);
    for (const SingleSocket& s : kSingles) {
        const std::string block = clipName("SocketBlock", s.block);
        boxSymbol(lib, block, 80, 40, 0xFF8A7A4A, s.block_name, 11);
        rt::SymbolDef& closeUp = lib.define(clipName("m", s.miti));
        closeUp.place(1, 2, at("mc", "BlockSocket", 200, kCloseRowY));
        // The block appears with frame 2. It is 80 wide in a socket of 120, so the offset of 20
        // centres it.
        closeUp.place(2, 2, at("blk", block, 220, kCloseRowY + 40));
        captions(lib, closeUp, {"暗格是空的", "方块已放入"}, 10, 10, 160);
        rt::SymbolDef& mirror = lib.define(clipName("s_m", s.miti));
        mirror.place(1, 2, scaled(at("mc", "BlockSocket", 74, 24), 0.35));
        // The offset inside the socket shrinks with the scale: (20, 40) times 0.35 is (7, 14),
        // which added to (74, 24) gives (81, 38). Changing the scale or the close-up's offset
        // means working this out again.
        mirror.place(2, 2, scaled(at("blk", block, 81, 38), 0.35));
        // Needed here because the small copy has no captions to set the stop.
        mirror.stopAt(1);
    }

    rt::SymbolDef& groove = lib.define("BlockGroove");  // frame 2 holds a block, its picture in mc
    groove.drawing = {box(0, 0, 90, 90, kEmpty, "")};
    groove.frame(1).drawing = {box(5, 35, 80, 20, kEmpty, "空槽", 11)};
    groove.place(2, 2, scaled(at("mc", "BlockPicture", 21, 12), 3));
    groove.stopAt(1);
    rt::SymbolDef& closeUp = lib.define("m34");
    rt::SymbolDef& mirror = lib.define("s_m34");
    // The outer clips have one frame; which grooves are filled is held by `ge0` and `ge1`
    // separately.
    for (int k = 0; k < 2; ++k) {
        closeUp.place(1, 1, at(clipName("ge", k), "BlockGroove", 150 + 160.0 * k, kCloseRowY));
        mirror.place(1, 1, scaled(at(clipName("ge", k), "BlockGroove", 30 + 40.0 * k, 25), 0.28));
    }
}

void buildCoinSockets(rt::Library& lib) {
    // The frame order is the coin code: 1 empty, 2 copper, 3 silver, 4 gold.
    framesSymbol(lib, "CoinSlot", 60, 60,
                 {{kEmpty, "投币槽"}, {0xFFB87333, "铜币"}, {0xFFC0C0C0, "银币"}, {0xFFFFD700, "金币"}}, 11);
    for (auto [miti, slots] : {std::pair{54, 3}, {55, 1}, {56, 2}}) {
        rt::SymbolDef& closeUp = lib.define(clipName("m", miti));
        rt::SymbolDef& mirror = lib.define(clipName("s_m", miti));
        // Slots are 60 wide and 100 apart, so the extra 20 is half the space between them and
        // centres the row. Three slots start at 130 and end at 390, leaving 130 on both sides of
        // the 520.
        const double first = (kCloseW - 100.0 * slots) / 2 + 20;
        for (int k = 0; k < slots; ++k) {
            closeUp.place(1, 1, at(clipName("mc", k), "CoinSlot", first + 100.0 * k, kCloseRowY));
            mirror.place(1, 1, scaled(at(clipName("mc", k), "CoinSlot", 12 + 32.0 * k, 27), 0.4));
        }
    }
}

// --- the lift panel, the secret door, the glass and the moving wall ---

void buildLiftPanel(rt::Library& lib) {
    framesSymbol(lib, "LiftGroove", 70, 40, {{kEmpty, "凹槽"}, {0xFF4A8A4A, "蓄电池"}}, 11);
    rt::SymbolDef& panel = lib.define("m2");
    panel.place(1, 1, at("mc", "LiftGroove", 6, kTop));
    // Button b<floor + 2> for the floors -2 to 3; the building has no floor 0.
    const std::pair<int, const char*> buttons[] = {{0, "负2"}, {1, "负1"}, {3, "1"}, {4, "2"}, {5, "3"}};
    // The position comes from i and the name from n, so skipping b2 leaves no hole in the row: b3
    // is the third button, at x = 86.
    for (size_t i = 0; i < std::size(buttons); ++i) {
        const auto [n, label] = buttons[i];
        const std::string symbol = clipName("LiftButton", n);
        framesSymbol(lib, symbol, 36, 24, {{kPart, label}, {kLit, label}}, 12);
        panel.place(1, 1, at(clipName("b", n), symbol, 6 + 40.0 * double(i), kTop + 46));
    }
}

void buildDoorsAndWall(rt::Library& lib) {
    captions(lib, lib.define("m12"), {"暗门紧闭", "手柄已安装", "暗门已打开"}, 6, kTop, 110);
    captions(lib, lib.define("m20"), {"一块玻璃", "玻璃已碎"}, 6, kTop, 110);
    // One name, two clips: the wall of room 1 and its panel in room 84.
    captions(lib, lib.define(mitiClipSymbol("m30", 1, 3)), {"墙壁", "墙壁（机关有电）", "墙壁已移开"}, 6, kTop, 130);
    rt::SymbolDef& panel = lib.define(mitiClipSymbol("m30", 84, 4));
    boxSymbol(lib, "WallGroove", 60, 36, kEmpty, "凹槽", 11);
    // The button has its own three frames, separate from the panel's three states, so moving the
    // panel to another frame does not by itself change the button's colour.
    framesSymbol(lib, "WallButton", 60, 36, {{kPart, "按钮"}, {kLit, "按钮"}, {0xFF6A4A2A, "按钮"}}, 11);
    panel.place(1, 3, at("ao", "WallGroove", 6, kTop));
    panel.place(1, 3, at("btn", "WallButton", 72, kTop));
    captions(lib, panel, {"没有电", "有电", "墙壁已移开"}, 6, kTop + 42, 126);
}

// --- the story-gated switches and the display clips ---

void buildSwitchesAndDisplays(rt::Library& lib) {
    constexpr double kRow = kTop + 6;  // low enough that the outer box keeps its title on a strip above
    rt::SymbolDef& board = lib.define("m14");
    captions(lib, board, {"白板（狮子座亮时可推开）", "白板后的暗门已打开"}, 6, kRow, 170);
    // The close button is there on frame 2 alone. It is 4 taller than the caption, so it starts 2
    // higher to share its middle line.
    board.place(2, 2, at("mc", boxSymbol(lib, "m14_close", 60, 24, kPart, "合上", 12).name, 180, kRow - 2));
    captions(lib, lib.define("m15"), {"讲台", "陷阱已触发（点此查看）"}, 6, kRow, 150);
    framesSymbol(lib, "MorseLamp", 50, 22, {{kPart, "灯灭"}, {kLit, "灯亮"}}, 11).stopAt(1);
    // Three clips share one lamp symbol, reached in all of them under the name `deng`.
    for (const char* lamp : {"m38_21", "m38_71", "m38_77"}) lib.define(lamp).place(1, 1, at("deng", "MorseLamp", 6, kRow));
    rt::SymbolDef& bed = lib.define("m40");
    bed.place(1, 1, at("mc1", boxSymbol(lib, "m40_bed", 100, 22, kPart, "钉床", 11).name, 6, kRow));
    bed.place(1, 1, at("mc2", boxSymbol(lib, "m40_other", 100, 22, kPart, "钉床（别处）", 11).name, 6, kRow + 26));
    captions(lib, lib.define("m44"), {"一条铁链", "铁链已被取走"}, 6, kRow, 110);
    rt::SymbolDef& trapdoor = lib.define("m45");
    captions(lib, trapdoor, {"地板", "暗门（关）", "暗门（开）"}, 6, kRow, 110);
    // The shaft and its cover come with the open state on frame 3, below the caption, which ends
    // at y = 54 while they start at 58.
    trapdoor.place(3, 3, at("mc", boxSymbol(lib, "m45_shaft", 70, 30, kEmpty, "漆黑的洞口", 11).name, 6, kRow + 24));
    trapdoor.place(3, 3, at("cover", boxSymbol(lib, "m45_cover", 50, 30, kPart, "盖上", 11).name, 82, kRow + 24));
    framesSymbol(lib, "m53_switch", 90, 26, {{kPart, "电门开关：关"}, {kLit, "电门开关：开"}}, 11).stopAt(1);
    lib.define("m53").place(1, 1, at("mc", "m53_switch", 6, kRow));
    captions(lib, lib.define("m59"), {"雕像挡住了门", "雕像已移开"}, 6, kRow, 110);
}

}  // namespace

// None of these steps uses a symbol that another of them defines, so their order among themselves
// does not matter.
void buildLockParts(rt::Library& lib) {
    buildZodiacPanel(lib);
    buildEyeSockets(lib);
    buildBlockSockets(lib);
    buildCoinSockets(lib);
    buildLiftPanel(lib);
    buildDoorsAndWall(lib);
    buildSwitchesAndDisplays(lib);
}

void fitLockParts(rt::Library& lib) {
    // If the view holds no clue, these zeros stay and the picture is drawn as if the clue stood at
    // the view's origin.
    double x = 0, y = 0;
    // The clue is found by its instance name on frame 6 of room 31's view. Moving it to another
    // frame or renaming it has to be matched here.
    for (const Placement& p : lib.define(clipName("RoomView_", 31)).frame(6).children)
        if (p.name == "t_m52") x = p.x, y = p.y;
    openClue(lib.define("t_m52"), x, y);
}

}  // namespace veskora
