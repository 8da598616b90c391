#include "content/code_lock_content.h"

#include <string>

#include "content/builders.h"

namespace veskora {
namespace {

constexpr uint32_t kKeyFill = 0xFF5A5A5A, kOkFill = 0xFF3A7A3A, kWheelBack = 0x202020;

// A clip's part on every frame the clip has.
void placeEverywhere(rt::SymbolDef& def, rt::Placement p) { def.place(1, def.totalFrames(), std::move(p)); }

// A labelled key of `owner`, a symbol of its own.
void key(rt::Library& lib, rt::SymbolDef& owner, const std::string& name, const std::string& label, double x, double y,
         double w, double h, uint32_t fill = kKeyFill) {
    rt::SymbolDef& def = lib.define(owner.name + "_" + name);
    def.drawing = {content::box(0, 0, w, h, fill, label, h * 0.6)};
    placeEverywhere(owner, content::at(name, def.name, x, y));
}

// A clip of two pictures, stopped at the first: the state of a lock's part.
void twoFrames(rt::Library& lib, rt::SymbolDef& owner, const std::string& name, const std::string& first,
               const std::string& second, double x, double y, double w, double h) {
    rt::SymbolDef& def = lib.define(owner.name + "_" + name);
    def.frame(1).drawing = {content::box(0, 0, w, h, kKeyFill, first, h * 0.5)};
    def.frame(2).drawing = {content::box(0, 0, w, h, kOkFill, second, h * 0.5)};
    def.stopAt(1);
    placeEverywhere(owner, content::at(name, def.name, x, y));
}

// A digit wheel: a text field showing one digit.
void wheel(rt::SymbolDef& owner, const std::string& name, double x, double y, double size, const std::string& shown = "0") {
    rt::TextSpec t = content::textFormat(size, size, size * 0.7, shown);
    t.background = true;
    t.backgroundColor = kWheelBack;
    t.align = rt::Align::Center;
    placeEverywhere(owner, content::textAt(name, x, y, t));
}

void wheels(rt::SymbolDef& owner, int n, double x, double y, double size) {
    for (int k = 0; k < n; ++k) wheel(owner, "t" + std::to_string(k), x + (size + 8) * k, y, size);
}

// Room 26's keypad: the entry above ten digits, the point, delete and confirm.
void pi(rt::Library& lib) {
    constexpr double kW = 26, kH = 20, kTop = 50, kLeft = 4;
    rt::SymbolDef& pad = lib.define("m18");
    rt::TextSpec entry = content::textFormat(5 * (kW + 2), 18, 12);
    entry.background = true;
    entry.backgroundColor = kWheelBack;
    placeEverywhere(pad, content::textAt("t", kLeft, 28, entry));
    for (int k = 0; k <= 11; ++k) {
        const std::string label = k < 10 ? std::to_string(k) : k == 10 ? "." : "删";
        key(lib, pad, "b" + std::to_string(k), label, kLeft + (kW + 2) * (k % 5), kTop + (kH + 2) * (k / 5), kW, kH);
    }
    key(lib, pad, "btn", "确定", kLeft + (kW + 2) * 2, kTop + (kH + 2) * 2, 2 * kW + 2, kH, kOkFill);
}

// The five wheels beside the climbing wall: frame 1 while Aquarius is lit, the wheels on 2.
void wall(rt::Library& lib) {
    rt::SymbolDef& lock = lib.define("m0");
    lock.frame(1).drawing = {content::box(150, 90, 220, 40, kKeyFill, "水瓶座亮着，无法操作", 16)};
    for (int k = 0; k < 5; ++k) {
        rt::TextSpec t = content::textFormat(44, 44, 30, "0");
        t.background = true;
        t.backgroundColor = kWheelBack;
        t.align = rt::Align::Center;
        lock.place(2, 2, content::textAt("b" + std::to_string(k), 80 + 56 * k, 90, t));
    }
    rt::SymbolDef& ok = lib.define("m0_ok");
    ok.drawing = {content::box(0, 0, 80, 40, kOkFill, "确定", 18)};
    lock.place(2, 2, content::at("ok", ok.name, 380, 92));
    rt::SymbolDef& pic = lib.define("m0_pic");
    pic.frame(1).drawing = {content::box(0, 0, 120, 24, kKeyFill, "锁着", 12)};
    pic.frame(2).drawing = {content::box(0, 0, 120, 24, kOkFill, "已解开", 12)};
    pic.stopAt(1);
    lock.place(2, 2, content::at("pic", pic.name, 200, 160));
}

// The nine-key pad: keys 1 to 9 in three rows, then the enter key; a key lights under the
// pointer.
void pad(rt::Library& lib) {
    constexpr double kW = 26, kH = 20, kLeft = 4, kTop = 28;
    rt::SymbolDef& pad = lib.define("m3");
    for (int k = 1; k <= 9; ++k)
        twoFrames(lib, pad, "b" + std::to_string(k), std::to_string(k), std::to_string(k),
                  kLeft + (kW + 2) * ((k - 1) % 3), kTop + (kH + 2) * ((k - 1) / 3), kW, kH);
    twoFrames(lib, pad, "b10", "输入", "输入", kLeft + (kW + 2) * 3, kTop, kW + 10, kH);
}

// A block socket: empty on frame 1; on frame 2 its child mc shows the block, one picture per
// block item 44 to 55.
void socket(rt::Library& lib, rt::SymbolDef& owner, const std::string& name, double x, double y, double scale) {
    constexpr double kSide = 60;
    constexpr int kFirstBlock = 44, kBlocks = 12;
    rt::SymbolDef& block = lib.define("m50_block");
    for (int k = 0; k < kBlocks; ++k)
        block.frame(k + 1).drawing = {content::box(4, 4, kSide - 8, kSide - 8, 0xFF7A5A2A, "方块" + std::to_string(kFirstBlock + k), 12)};
    block.stopAt(1);
    rt::SymbolDef& def = lib.define("m50_socket");
    def.frame(1).drawing = {content::box(0, 0, kSide, kSide, kKeyFill, "空槽", 14)};
    def.frame(2).drawing = {content::box(0, 0, kSide, kSide, kKeyFill)};
    def.frames[1].children = {content::at("mc", block.name, 0, 0)};
    def.stopAt(1);
    rt::Placement at = content::at(name, def.name, x, y);
    at.scaleX = at.scaleY = scale;
    placeEverywhere(owner, at);
}

}  // namespace

void buildCodeLockParts(rt::Library& lib) {
    pi(lib);
    wall(lib);
    pad(lib);
    wheels(lib.define("s_m0"), 5, 4, 28, 18);
    // Clue picture 5 carries lock 48: three wheels, the picture confirms, the piece goes below.
    rt::SymbolDef& lock48 = lib.define("m37_p5");
    wheels(lock48, 3, 4, 28, 22);
    key(lib, lock48, "m37", "图5", 96, 28, 40, 22, kOkFill);
    key(lib, lock48, "mc", "拼图槽", 4, 56, 60, 22);
    // Clue picture 2 carries lock 57: three wheels, and the picture itself confirms.
    rt::SymbolDef& lock57 = lib.define("m37_p2");
    wheels(lock57, 3, 4, 28, 22);
    key(lib, lock57, "m37", "图2", 96, 28, 40, 22, kOkFill);
    // Doors 81/82: the close-up's four wheels, mirrored small on the lock outside.
    rt::SymbolDef& lock60 = lib.define("m60");
    wheels(lock60, 4, 120, 90, 50);
    key(lib, lock60, "ok", "确定", 380, 95, 80, 40, kOkFill);
    wheels(lib.define("s_m60"), 4, 6, 26, 20);
    // Doors 65/66: two sockets and five wheels; the lock outside shows them small.
    rt::SymbolDef& lock50 = lib.define("m50");
    socket(lib, lock50, "ge0", 60, 60, 1);
    socket(lib, lock50, "ge1", 140, 60, 1);
    wheels(lock50, 5, 60, 150, 40);
    key(lib, lock50, "ok", "确定", 380, 150, 80, 40, kOkFill);
    rt::SymbolDef& outside50 = lib.define("s_m50");
    socket(lib, outside50, "ge0", 4, 26, 0.4);
    socket(lib, outside50, "ge1", 34, 26, 0.4);
    wheels(outside50, 5, 4, 54, 16);
}

}  // namespace veskora
