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

}  // namespace

void buildCodeLockParts(rt::Library& lib) {
    pi(lib);
    // Clue picture 2 carries lock 57: three wheels, and the picture itself confirms.
    rt::SymbolDef& lock57 = lib.define("m37_p2");
    wheels(lock57, 3, 4, 28, 22);
    key(lib, lock57, "m37", "图2", 96, 28, 40, 22, kOkFill);
    // Doors 81/82: the close-up's four wheels, mirrored small on the lock outside.
    rt::SymbolDef& lock60 = lib.define("m60");
    wheels(lock60, 4, 120, 90, 50);
    key(lib, lock60, "ok", "确定", 380, 95, 80, 40, kOkFill);
    wheels(lib.define("s_m60"), 4, 6, 26, 20);
}

}  // namespace veskora
