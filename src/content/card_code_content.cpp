#include "content/card_code_content.h"

#include <string>

#include "content/builders.h"
#include "game/miti/card_locks.h"
#include "game/world/clip_name.h"

namespace veskora {
namespace {

using content::at;
using content::framesSymbol;
using rt::Placement;

constexpr uint32_t kLit = 0xFFC89A20, kOk = 0xFF3A7A3A;
constexpr double kTop = 28;  // below the title strip of an outer clip
// The top of a close-up's parts: the new-objective notice may stand over its corner above.
constexpr double kClear = 32;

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

// Card k's two faces. Every card of the first pattern shows hearts, every card of the second
// spades, so the cards to turn are those whose suit differs from the fixed card's (the hint says
// some suits are drawn wrong). Each frame is labelled with its suit.
rt::SymbolDef& pokerCard(rt::Library& lib, int k) {
    const bool heartOnSecond = _19_Poker::note[0][k] == '1';
    const std::pair<uint32_t, std::string> heart{0xFFB03030, "红桃"}, spade{0xFF202028, "黑桃"};
    const auto faces = heartOnSecond ? std::vector{spade, heart} : std::vector{heart, spade};
    rt::SymbolDef& card = framesSymbol(lib, clipName("PokerCard", k), 44, 56, faces, 13);
    card.label(1, faces[0].second).label(2, faces[1].second);
    return card;
}

// The nine cards in three rows: the close-up's, and small on the lock outside.
void poker(rt::Library& lib) {
    content::button(lib, "PokerOk", "确定", 80, 40, 18);
    rt::SymbolDef& closeUp = lib.define("m19");
    rt::SymbolDef& outside = lib.define("s_m19");
    for (int k = 0; k < _19_Poker::kCards; ++k) {
        const std::string symbol = pokerCard(lib, k).name;
        const double col = k % 3, row = k / 3;
        closeUp.place(1, 1, at(clipName("b", k), symbol, 14 + 50 * col, kClear + 62 * row));
        outside.place(1, 1, scaled(at(clipName("b", k), symbol, 6 + 16 * col, kTop + 20 * row), 0.3));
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

// The four classes on a button, one frame each.
void classButton(rt::Library& lib) {
    framesSymbol(lib, "ShapeClassButton", 50, 30,
                 {{0xFF3A5A8A, "双轴"}, {0xFF3A7A5A, "竖轴"}, {0xFF7A5A3A, "横轴"}, {0xFF6A3A6A, "无轴"}}, 13);
    content::button(lib, "ShapeOk", "确定", 80, 40, 18);
}

// Room 58's lock: the columns, the class buttons and the lid that block 55 opens; beside it,
// the number of each class that the lock of room 1 wants.
void shapeLock(rt::Library& lib) {
    rt::SymbolDef& lock = lib.define("m23");
    for (const char* line : {"t1", "t2"}) {
        rt::TextSpec t = content::textFormat(320, 30, 18);
        t.background = true;
        t.backgroundColor = 0x202020;
        lock.place(1, 1, content::textAt(line, 20, line[1] == '1' ? kClear : kClear + 36, t));
    }
    for (int k = 0; k < 6; ++k) lock.place(1, 1, at(clipName("b", k), "ShapeClassButton", 20 + 56.0 * k, 160));
    lock.place(1, 1, at("ok", "ShapeOk", 420, 165));
    framesSymbol(lib, "ShapeLid", 120, 50, {{0xFF505050, "盖子关着"}, {kOk, "盖子已打开"}}, 12);
    content::boxSymbol(lib, "ShapeLidSocket", 120, 24, 0xFF1A1A22, "凹槽（灰色方块）", 11);
    lock.place(1, 1, at("gai", "ShapeLid", 380, kClear));
    lock.place(1, 1, at("ao", "ShapeLidSocket", 380, kClear + 56));
    content::boxSymbol(lib, "ShapeNumbers", 190, 40, 0xFF3A6A4A, "双轴01  竖轴10  横轴02  无轴07", 11);
    lib.define(clipName("RoomView_", 58)).place(3, 3, at("numbers47", "ShapeNumbers", 290, 345));
}

// Room 1's lock: the class buttons, and under each the two wheels of its number.
void shapeNumberLock(rt::Library& lib) {
    rt::SymbolDef& lock = lib.define("m47");
    for (int k = 0; k < 6; ++k) {
        lock.place(1, 1, at(clipName("b", k), "ShapeClassButton", 20 + 60.0 * k, kClear));
        for (int d = 0; d < 2; ++d) lock.place(1, 1, digit(clipName("t", 2 * k + d), 20 + 60.0 * k + 26 * d, 160, 24));
    }
    lock.place(1, 1, at("ok", "ShapeOk", 420, 165));
}

// The world grid of doors 113/114: twelve columns of 30° from 180°W, twelve rows of 15° from
// 90°N, the edges marked every second line; the cells and the button in its child mc.
void worldGrid(rt::Library& lib) {
    constexpr double kCell = 14, kLeft = 352, kUp = 36;
    framesSymbol(lib, "GridCell", kCell - 1, kCell - 1, {{0xFF1A2A3A, ""}, {0xFFD08020, ""}});
    content::button(lib, "GridOk", "确定", 80, 40, 18);
    rt::SymbolDef& inner = lib.define("m24_mc");
    for (int k = 0; k < 144; ++k) inner.place(1, 1, at(clipName("c", k), "GridCell", kLeft + kCell * (k % 12), kUp + kCell * (k / 12)));
    inner.place(1, 1, at("btn", "GridOk", 20, 170));
    rt::SymbolDef& lock = lib.define("m24");
    lock.place(1, 1, at("mc", "m24_mc", 0, 0));
    const char* longitudes[] = {"180W", "120W", "60W", "0", "60E", "120E", "180E"};
    const char* latitudes[] = {"90N", "60N", "30N", "0", "30S", "60S", "90S"};
    for (int k = 0; k < 7; ++k) {
        lock.place(1, 1, content::textAt(clipName("lon", k), kLeft - 14 + 2 * kCell * k, kUp - 16, content::centred(28, 14, 9, longitudes[k])));
        lock.place(1, 1, content::textAt(clipName("lat", k), kLeft - 24, kUp - 7 + 2 * kCell * k, content::centred(22, 14, 9, latitudes[k])));
    }
    lock.place(1, 1, content::textAt("scale", 20, 140, content::textFormat(200, 18, 12, "每格：经度30°，纬度15°")));
}

}  // namespace

void buildCardCodeParts(rt::Library& lib) {
    poker(lib);
    asciiLock(lib);
    classButton(lib);
    shapeLock(lib);
    shapeNumberLock(lib);
    worldGrid(lib);
}

}  // namespace veskora
