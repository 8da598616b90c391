#include "content/card_code_content.h"

#include <string>

#include "content/builders.h"
#include "game/world/clip_name.h"

namespace veskora {
namespace {

using content::at;
using content::framesSymbol;
using rt::Placement;

constexpr uint32_t kLit = 0xFFC89A20, kOk = 0xFF3A7A3A;
constexpr double kTop = 28;  // below the title strip of an outer clip

Placement scaled(Placement p, double scale) {
    p.scaleX = p.scaleY = scale;
    return p;
}

// A text field showing one digit on a dark ground.
Placement digit(const std::string& name, double x, double y, double size) {
    rt::TextSpec t = content::centred(size, size, size * 0.7, "0");
    t.background = true;
    t.backgroundColor = 0x202020;
    return content::textAt(name, x, y, t);
}

// The nine cards in three rows: the close-up's, and small on the lock outside.
void poker(rt::Library& lib) {
    framesSymbol(lib, "PokerCard", 48, 64, {{0xFF2A3A8A, "背面"}, {0xFFB03030, "正面"}}, 13);
    content::button(lib, "PokerOk", "确定", 80, 40, 18);
    rt::SymbolDef& closeUp = lib.define("m19");
    rt::SymbolDef& outside = lib.define("s_m19");
    for (int k = 0; k < 9; ++k) {
        const double col = k % 3, row = k / 3;
        closeUp.place(1, 1, at(clipName("b", k), "PokerCard", 14 + 54 * col, 14 + 70 * row));
        outside.place(1, 1, scaled(at(clipName("b", k), "PokerCard", 6 + 17 * col, kTop + 22 * row), 0.3));
    }
    closeUp.place(1, 1, at("ok", "PokerOk", 420, 170));
}

// The card lock of room 31 and its clue in room 15.
void asciiLock(rt::Library& lib) {
    framesSymbol(lib, "AsciiSlot", 110, 24, {{0xFF1A1A22, "卡槽（空）"}, {kLit, "磁卡已插入"}, {kOk, "已解锁"}}, 11);
    content::button(lib, "AsciiOk", "确定", 44, 22, 12);
    rt::SymbolDef& lock = lib.define("m22");
    lock.place(1, 1, at("mc", "AsciiSlot", 6, kTop));
    for (int k = 0; k < 6; ++k) lock.place(1, 1, digit(clipName("b", k), 6 + 24.0 * k, kTop + 30, 20));
    lock.place(1, 1, at("btn", "AsciiOk", 150, kTop + 29));
    rt::TextSpec equation = content::textFormat(220, 24, 12, "A=65  B=66  C=67 … Y=89  Z=90");
    lib.define("t_m22").place(1, 1, content::textAt("eq", 6, kTop + 2, equation));
}

}  // namespace

void buildCardCodeParts(rt::Library& lib) {
    poker(lib);
    asciiLock(lib);
}

}  // namespace veskora
