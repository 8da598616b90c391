/*
 * Draws the placeholder parts of the laboratory puzzle and the kitchen stove and stores them in
 * the shared symbol library under fixed names. Parts refer to each other by those names, so a
 * renamed symbol has to be renamed wherever it is placed. The container step also edits symbols
 * that already exist: it reads the item spots from `m10_ange` and redirects a placement inside
 * `m10`, so both must be filled in before this code runs. The shelf and stove steps share no
 * symbols with it.
 */
#include "content/chemistry_content.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/builders.h"
#include "game/world/clip_name.h"
#include "runtime/library.h"

namespace veskora {
namespace {

using content::at;
using content::box;
using content::framesSymbol;

constexpr double kTop = 28;  // below the title strip of an outer clip
constexpr uint32_t kPart = 0xFF303848, kLit = 0xFFE0C040, kWater = 0xFF2060A0;
constexpr int kCompartmentFrames = 50;  // its opening, as its frame scripts expect

// Frame n + 1 of a slot shows item n + 16 of the shelf's five.
void shelf(rt::Library& lib) {
    // The order is the mapping: index 0 is the empty slot, and moving an entry changes which item
    // a frame shows.
    const std::vector<std::pair<uint32_t, std::string>> frames = {
        {0xFF1A1A22, "空"},         {0xFF2F5F7F, "烧杯"}, {0xFF2F5F7F, "烧杯"},
        {0xFF5A4A6A, "3号试剂"},    {0xFF5A4A6A, "试剂"}, {0xFF2F5F7F, "烧杯"}};
    framesSymbol(lib, "ShelfSlot", 40, 24, frames, 9);
    rt::SymbolDef& def = lib.define("m10_shelf");
    for (int slot = 16; slot <= 25; ++slot) {
        const int k = slot - 16;
        // Slots run five to a row: slot 22 gives k = 6, so column 1 of row 1, at x 50 and y 56.
        def.place(1, 1, at(clipName("gz", slot), "ShelfSlot", 6 + 44.0 * (k % 5), kTop + 28.0 * (k / 5)));
    }
}

// The container's two targets by reagent number, its indicators, and the compartment that
// opens with block 53 in it (the item content put the block's spot into `m10_ange`).
void container(rt::Library& lib) {
    std::vector<std::pair<uint32_t, std::string>> first, second;
    // Frame n stands for reagent n with no blank frame in front, so both lists must start at 1.
    for (int n = 1; n <= 20; ++n) {
        first.push_back({0xFF5A4A6A, "先：" + std::to_string(n) + "号"});
        second.push_back({0xFF5A4A6A, "后：" + std::to_string(n) + "号"});
    }
    framesSymbol(lib, "ContainerFirst", 50, 18, first, 9);
    framesSymbol(lib, "ContainerSecond", 50, 18, second, 9);
    framesSymbol(lib, "ContainerD1", 50, 14, {{kPart, ""}, {kPart, "①待倒"}, {kLit, "①已倒"}, {kLit, "①已倒"}}, 8);
    framesSymbol(lib, "ContainerD2", 50, 14, {{kPart, "②未到"}, {kPart, "②待倒"}, {kLit, "②已倒"}}, 8);
    lib.define("ContainerRq").drawing = {box(0, 0, 104, 26, 0xFF406070, "容器：倒入试剂", 10)};

    rt::SymbolDef& compartment = lib.define("暗格");
    // Frame 1 is shut, frames 2 to 49 show the opening and frame 50 is open; the label "end" must
    // stay on that last frame.
    compartment.frame(1).drawing = {box(0, 0, 100, 94, 0xFF3A2A1A, "暗格（关着）", 10)};
    for (int f = 2; f < kCompartmentFrames; ++f) compartment.frame(f).drawing = {box(0, 0, 100, 94, 0xFF5A4A2A, "打开中……", 10)};
    compartment.frame(kCompartmentFrames).drawing = {box(0, 0, 100, 94, 0xFF6A5A3A, "暗格已打开", 10)};
    compartment.label(kCompartmentFrames, "end");
    if (const rt::SymbolDef* spots = lib.find("m10_ange"); spots && spots->frames.size() > 1) {
        // Drops any `mc1` left from an earlier fill, so the spots copied next do not stand there
        // twice.
        for (rt::FrameDef& frame : compartment.frames)
            std::erase_if(frame.children, [](const rt::Placement& p) { return p.name == "mc1"; });
        for (const rt::Placement& spot : spots->frames[1].children)
            compartment.place(2, kCompartmentFrames, spot);
    }
    rt::SymbolDef& def = lib.define("m10");
    for (rt::FrameDef& frame : def.frames)
        for (rt::Placement& p : frame.children)
            if (p.name == "ange") p.symbol = "暗格";
    def.place(1, 1, at("rq", "ContainerRq", 112, kTop));
    // Two 50-wide fields with a gap of 4 (x 112 and 166) match the container's width of 104.
    def.place(1, 1, at("mc1", "ContainerFirst", 112, kTop + 30));
    def.place(1, 1, at("mc2", "ContainerSecond", 166, kTop + 30));
    def.place(1, 1, at("d1", "ContainerD1", 112, kTop + 52));
    def.place(1, 1, at("d2", "ContainerD2", 166, kTop + 52));
    // The tap runs over a basin that stays in sight while it is off.
    lib.define("m10_water").drawing = {box(0, 0, 70, 30, kWater, "水龙头：流水", 9)};
    lib.define("balcony_water").drawing = {box(0, 0, 130, 36, kWater, "积水", 12)};
    lib.define("LabBasin").drawing = {box(0, 0, 70, 30, 0xFF505050, "水龙头（关）", 9)};
}

void stove(rt::Library& lib) {
    rt::SymbolDef& knob = lib.define("m46");
    knob.frame(1).drawing = {box(6, 37, 108, 16, 0xFF604030, "煤气开关", 10)};
    knob.stopAt(1);
    lib.define("m46_fire").drawing = {box(0, 0, 70, 30, 0xFFE06020, "火焰", 10)};
    lib.define("m46_water").drawing = {box(0, 0, 70, 30, kWater, "锅里的水", 10)};
    lib.define("StoveBurner").drawing = {box(0, 0, 70, 30, 0xFF404040, "灶眼", 9)};
    lib.define("StovePan").drawing = {box(0, 0, 70, 30, 0xFF505050, "平底锅", 9)};
}

}  // namespace

void buildChemistry(rt::Library& lib) {
    shelf(lib);
    container(lib);
    stove(lib);
}

}  // namespace veskora
