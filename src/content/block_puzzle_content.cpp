#include "content/block_puzzle_content.h"

#include <string>
#include <vector>

#include "content/builders.h"
#include "game/item/placement.h"
#include "game/miti/assembly_grooves.h"
#include "game/miti/block_numbers.h"
#include "game/miti/cloud_tiles.h"
#include "game/world/clip_name.h"

namespace veskora {
namespace {

using content::at;
using content::box;
using content::framesSymbol;
using rt::Placement;

constexpr uint32_t kEmpty = 0xFF1A1A22, kPanel = 0xFF4A4A5A, kOpen = 0xFF3A7A3A;
constexpr double kTop = 28;    // below the title strip of an outer clip
constexpr double kClear = 32;  // a close-up's first row, clear of the new-objective notice
constexpr int kLockingFrames = 50;

Placement scaled(Placement p, double scale) {
    p.scaleX = p.scaleY = scale;
    return p;
}

// A locking clip of the editor content that stands inside a close-up: its placeholder parts
// go, its own picture is drawn, its last frame is labelled "end".
rt::SymbolDef& lockingClip(rt::Library& lib, const char* name, double w, double h, const std::string& shut,
                           const std::string& open) {
    rt::SymbolDef& def = lib.define(name);
    for (rt::FrameDef& frame : def.frames) frame.children.clear();
    def.drawing = {box(0, 0, w, h, kPanel, "")};
    def.frame(1).drawing = {box(0, 0, w, 18, kPanel, shut, 11)};
    for (int f = 2; f < kLockingFrames; f += 4) def.frame(f).drawing = {box(0, 0, w, 18, 0xFF8A7A3A, "……", 11)};
    def.frame(kLockingFrames).drawing = {box(0, 0, w, 18, kOpen, open, 11)};
    def.label(kLockingFrames, "end");
    return def;
}

// A groove for a three-block assembly: empty on frame 1, its blocks' pictures mc0..mc2 on 2.
void assemblyGroove(rt::Library& lib) {
    rt::SymbolDef& groove = lib.define("AssemblyGroove");
    groove.drawing = {box(0, 0, 110, 64, kEmpty, "")};
    groove.frame(1).drawing = {box(5, 22, 100, 20, kEmpty, "长方形凹槽", 11)};
    for (int c = 0; c < 3; ++c) groove.place(2, 2, scaled(at(clipName("mc", c), "BlockPicture", 10 + 32.0 * c, 6), 1.8));
    groove.stopAt(1);
}

// Room 51, view 2: a colour panel over each groove (one picture per set-up and groove), the
// compartment that opens on the water key below them.
void colourGrooves(rt::Library& lib) {
    std::vector<std::pair<uint32_t, std::string>> panels;
    for (const auto& setUp : _25_Color::tt)
        for (const char* name : setUp) panels.push_back({kPanel, std::string(name) + "色面板"});
    framesSymbol(lib, "ColourPanel", 110, 36, panels, 13);
    // The key's spot stands on every frame: the items are drawn as the compartment starts to
    // open, and nothing draws them again when it has.
    lockingClip(lib, "谜题25_", 120, 90, "暗格", "暗格已打开").place(1, kLockingFrames, at(spotName(1), "ItemSpot", 34, 22));
    rt::SymbolDef& closeUp = lib.define("m25");
    rt::SymbolDef& outside = lib.define("s_m25");
    for (int k = 0; k < _25_Color::kGrooves; ++k) {
        closeUp.place(1, 2, at(clipName("c", k), "ColourPanel", 20 + 125.0 * k, kClear));
        closeUp.place(1, 2, at(clipName("ge", k), "AssemblyGroove", 20 + 125.0 * k, kClear + 42));
        outside.place(1, 2, scaled(at(clipName("c", k), "ColourPanel", 4 + 29.0 * k, 40), 0.25));
    }
    closeUp.place(1, 2, scaled(at("mc", "谜题25_", 400, 148), 0.8));
    closeUp.stopAt(1);
    outside.stopAt(1);
}

// Room 51, view 3: the colour grid, every cell named.
void colourGrid(rt::Library& lib) {
    rt::SymbolDef& grid = lib.define("m25_grid_mc");
    for (size_t k = 0; k < _25_Color::tips.size(); ++k) {
        const std::string symbol = "ColourCell" + std::to_string(k);
        content::boxSymbol(lib, symbol, 64, 22, k == 0 ? kEmpty : 0xFF505A6A, _25_Color::tips[k], 11);
        grid.place(1, 1, at(clipName("g", int(k)), symbol, 20 + 68.0 * double(k % 7), kClear + 24.0 * double(k / 7)));
    }
    lib.define("m25_grid").place(1, 1, at("mc", "m25_grid_mc", 0, 0));
}

// Room 51, view 1: four grooves for single blocks and three digits, the picture whose
// formula the digits answer; the picture is a locking clip, the formula's numbers in its mc.
void reliefLock(rt::Library& lib) {
    rt::SymbolDef& inner = lib.define("m26_mc");
    for (int k = 0; k < _26_AoTu::kGrooves; ++k) inner.place(1, 1, at(clipName("ge", k), "BlockGroove", 100 + 100.0 * k, 128));
    for (int k = 0; k < 3; ++k) {
        rt::TextSpec t = content::centred(34, 34, 24, "0");
        t.background = true;
        inner.place(1, 1, content::textAt(clipName("t", k), 380 + 40.0 * k, kClear, t));
    }
    inner.place(1, 1, content::textAt("legend", 300, kClear + 44, content::textFormat(210, 18, 11, "凸点：左块2个，中块、右块3个")));
    rt::SymbolDef& formula = lib.define("m26_formula");
    formula.drawing = {box(0, 0, 236, 26, 0xFF2A2A20, "")};
    const rt::TextSpec number = content::centred(18, 22, 16);
    formula.place(1, 1, content::textAt("t0", 2, 2, number));
    formula.place(1, 1, content::textAt("rest", 20, 4, content::textFormat(60, 20, 13, "×（槽1 +")));
    formula.place(1, 1, content::textAt("t1", 80, 2, number));
    formula.place(1, 1, content::textAt("tail", 98, 4, content::textFormat(136, 20, 13, "×槽2×槽3 − 槽4）")));
    rt::SymbolDef& picture = lockingClip(lib, "谜题26挂画", 246, 58, "挂画", "挂画已移开");
    picture.place(1, kLockingFrames, at("mc", "m26_formula", 5, 26));
    lib.define("m26").place(1, 2, at("mc", "m26_mc", 0, 0));
    lib.define("m26").place(1, 2, at("pic", "谜题26挂画", 90, kClear));
    lib.define("s_m26").place(1, 2, scaled(at("pic", "谜题26挂画", 4, kTop), 0.5));
}

// Doors 123/124: four grooves, each with its block's number below it and a note button under
// that; the loudspeaker of room 1 that plays the tune, its notes written on it.
void musicLock(rt::Library& lib) {
    rt::SymbolDef& button = lib.define("NoteButton");
    button.frame(1).drawing = {box(0, 0, 90, 28, kEmpty, "（无方块）", 11)};
    for (int f = 2; f <= 6; ++f) button.frame(f).drawing = {box(0, 0, 90, 28, f == 2 || f == 6 ? 0xFF2F5C8A : 0xFF6A9ACA, "音符按钮", 11)};
    button.stopAt(1);
    button.stopAt(2);
    button.stopAt(6);
    rt::SymbolDef& lock = lib.define("m36");
    for (int k = 0; k < _36_XiaoXingXing::kGrooves; ++k) {
        const double x = 40 + 120.0 * k;
        lock.place(1, 1, at(clipName("ge", k), "BlockGroove", x, kClear - 4));
        lock.place(1, 1, content::textAt(clipName("tt", k), x, 120, content::centred(90, 20, 14, "0")));
        lock.place(1, 1, at(clipName("btn", k), "NoteButton", x, 146));
        lock.place(1, 1, content::textAt(clipName("t", k), x, 178, content::centred(90, 24, 18, "do")));
    }
    std::string first, second;
    for (int k = 0; k < 16; ++k) (k < 8 ? first : second) += std::string(k % 8 ? " " : "") + _36_XiaoXingXing::names[_36_XiaoXingXing::tune[k] - 1];
    rt::SymbolDef& speaker = lib.define("t_m36");
    speaker.place(1, 2, content::textAt("tune", 6, kTop + 2, content::textFormat(250, 34, 11, "1-8：" + first + "\n9-16：" + second)));
    speaker.frame(2);
    speaker.stopAt(1);
}

// Room 76: three grooves for assemblies, the three buttons of a groove's blocks below it, the
// code line, its lamp, and the buttons that clear the code and take the assemblies back.
void nineButtons(rt::Library& lib) {
    rt::SymbolDef& lock = lib.define("m41");
    const char* slots[] = {"左", "中", "右"};
    for (int g = 0; g < _41_Block::kGrooves; ++g) {
        lock.place(1, 1, at(clipName("ge", g), "AssemblyGroove", 20 + 125.0 * g, kClear));
        for (int c = 0; c < 3; ++c) {
            const std::string symbol = std::string("BlockButton") + slots[c];
            content::button(lib, symbol, slots[c], 34, 28, 13);
            lock.place(1, 1, at(clipName("b", g + 3 * c), symbol, 20 + 125.0 * g + 38 * c, 104));
        }
    }
    rt::TextSpec code = content::textFormat(110, 22, 14, "Code:");
    code.background = true;
    code.backgroundColor = 0x202020;
    lock.place(1, 1, content::textAt("tt", 400, kClear, code));
    content::boxSymbol(lib, "BlockLockLamp", 30, 20, 0xFFFFFFFF, "");
    lock.place(1, 1, at("tips", "BlockLockLamp", 400, kClear + 28));
    content::button(lib, "BlockLockClear", "清除", 80, 28, 13);
    content::button(lib, "BlockLockBack", "取回方块", 80, 28, 13);
    lock.place(1, 1, at("clear_btn", "BlockLockClear", 400, 150));
    lock.place(1, 1, at("back_btn", "BlockLockBack", 400, 186));
}

// Room 8's cloud picture: below its compartment the six numbered slots, each showing the
// cloud tile in it; the tiles are numbered on their fronts.
void cloudSlots(rt::Library& lib) {
    std::vector<std::pair<uint32_t, std::string>> frames = {{kEmpty, "空"}};
    for (int t = 1; t <= _4_Cloud::kSlots; ++t) frames.push_back({0xFF8AAACA, "云" + std::to_string(t)});
    framesSymbol(lib, "CloudSlot", 32, 36, frames, 11).stopAt(1);
    rt::SymbolDef& slots = lib.define("m4_mc");
    for (int k = 0; k < _4_Cloud::kSlots; ++k) {
        slots.place(1, 1, content::textAt(clipName("n", k), 36.0 * k, 0, content::centred(32, 16, 11, std::to_string(k + 1))));
        slots.place(1, 1, at(clipName("p", k), "CloudSlot", 36.0 * k, 16));
    }
    lib.define("m4").place(1, 2, at("mc", "m4_mc", 12, 108));
}

}  // namespace

void buildBlockPuzzleParts(rt::Library& lib) {
    assemblyGroove(lib);
    colourGrooves(lib);
    colourGrid(lib);
    reliefLock(lib);
    musicLock(lib);
    nineButtons(lib);
    cloudSlots(lib);
}

}  // namespace veskora
