#include "content/item_content.h"

#include <string>

#include "content/builders.h"
#include "content/item_places.h"
#include "game/item/assembly.h"
#include "game/item/items.h"
#include "game/item/placement.h"
#include "game/item/wpl.h"
#include "game/world/clip_name.h"
#include "runtime/library.h"

namespace veskora {
namespace {

using content::at;
using content::box;
using rt::Box;
using rt::Placement;

constexpr double kPic = 52;            // an item picture's side, as in a bar cell
constexpr double kCellStep = Wpl::kCellStep;  // bar cells stand this far apart, two to a row
constexpr double kInspectScale = 3;    // the inspect view's picture
constexpr double kWorldScale = 1.25;   // a spot in a view
constexpr int kPictureFrames = 77;     // frame id + 2 for the ids 0 to 75
constexpr double kLabel = 10;

std::string stateSymbol(int id) { return clipName("ItemState", id); }

uint32_t fillOf(const ItemRow& row) {
    const std::string link = row.link;
    if (link == "烧杯") return 0xFF2F5F7F;
    if (link == "钱币") return 0xFF8A7A2A;
    if (link == "云彩") return 0xFF5A6A7A;
    if (std::string(row.name.size() > 1 ? row.name[1] : "").find("钥") != std::string::npos) return 0xFF8A5A20;
    return 0xFF5A4A6A;
}

// The picture of one state: the item's name, and its state when it has several.
Box stateBox(const ItemRow& row, int state, const std::string& extra = {}) {
    std::string label = nameAt(row.name, state);
    if (row.states.size() > 1) label += "\n状态" + std::to_string(state);
    if (!extra.empty()) label += "\n" + extra;
    Box b = box(0, 0, kPic, kPic, fillOf(row), label, kLabel);
    return b;
}

void textField(rt::SymbolDef& def, int from, int to, const char* name, double x, double y, double w, double h,
               double size, const std::string& text = {}) {
    rt::TextSpec format = content::textFormat(w, h, size);
    format.color = 0xF0F0F0;
    format.text = text;
    def.place(from, to, content::textAt(name, x, y, format));
}

// The twelve block pictures, one frame each.
void buildBlockPictures(rt::Library& lib) {
    const std::pair<const char*, uint32_t> colours[] = {{"洋红", 0xFFD040D0}, {"黄", 0xFFE0D040}, {"青", 0xFF40D0D0},
                                                        {"黑", 0xFF202020}};
    rt::SymbolDef& pic = lib.define("BlockPicture");
    for (int id = kFirstBlock; id <= kLastBlock; ++id) {
        const int slot = blockSlot(id), k = (id - kFirstBlock) % 4;
        auto [name, fill] = colours[k];
        if (k == 3) {  // the fourth colour differs by slot
            name = slot == 0 ? "黑" : slot == 1 ? "白" : "灰";
            fill = slot == 0 ? 0xFF202020 : slot == 1 ? 0xFFF0F0F0 : 0xFF909090;
        }
        Box b = box(0, 0, 16, 22, fill, name, 7);
        b.line = k == 3 && slot == 1 ? 0xFF000000 : 0xFFFFFFFF;
        pic.frame(blockPicture(id)).drawing = {b};
    }
    pic.stopAt(1);
}

// A block's state clip: one block (child mc1) or an assembly's three slot places (mc0 to mc2).
void buildBlockState(rt::Library& lib, const ItemRow& row) {
    rt::SymbolDef& s = lib.define(stateSymbol(row.id));
    s.frame(1).drawing = {box(0, 0, kPic, kPic, 0xFF4A4A5A, "方块", 8)};
    s.frame(1).drawing[0].rect.h = 14;
    s.place(1, 1, at("mc1", "BlockPicture", 18, 20));
    for (int f = 2; f <= 3; ++f) {
        s.frame(f).drawing = {box(0, 0, kPic, kPic, 0xFF4A4A5A, "")};
        s.frame(f).drawing.push_back(box(0, 0, kPic, 14, 0xFF4A4A5A, "组合方块·" + std::to_string(f), 8));
    }
    for (int k = 0; k < 3; ++k) s.place(2, 3, at("mc" + std::to_string(k), "BlockPicture", 2 + 16.5 * k, 20));
    s.stopAt(1);
}

// The code box: closed, its keypad (still state 1) and open with its content.
void buildBoxState(rt::Library& lib, const ItemRow& row) {
    rt::SymbolDef& keypad = lib.define("BoxKeypad");
    for (int k = 1; k <= 9; ++k) {
        std::string symbol = clipName("BoxKey", k);
        lib.define(symbol).drawing = {box(0, 0, 14, 10, 0xFF303030, std::to_string(k), 6)};
        rt::Placement key = at(clipName("b", k), symbol, 4 + 15.0 * ((k - 1) % 3), 2 + 11.0 * ((k - 1) / 3));
        key.alpha = 0.5;  // lit only while pressed
        keypad.place(1, 1, key);
    }
    lib.define("BoxOk").drawing = {box(0, 0, 21, 10, 0xFF306030, "确定", 6)};
    lib.define("BoxReset").drawing = {box(0, 0, 21, 10, 0xFF603030, "重置", 6)};
    keypad.place(1, 1, at("ok", "BoxOk", 4, 36));
    keypad.place(1, 1, at("reset", "BoxReset", 27, 36));
    lib.define("BoxContent").drawing = {box(0, 0, 36, 20, 0xFF8A5A20, "方块钥匙", 7)};

    rt::SymbolDef& s = lib.define(stateSymbol(row.id));
    s.frame(1).drawing = {stateBox(row, 1, "点击打开")};
    s.frame(2).drawing = {box(0, 0, kPic, kPic, 0xFF202020, "")};
    s.place(2, 2, at("m", "BoxKeypad", 0, 2));
    s.frame(3).drawing = {box(0, 0, kPic, kPic, fillOf(row), "密码箱·已打开", 7)};
    s.frame(3).drawing[0].rect.h = 16;
    s.place(3, 3, at("obj", "BoxContent", 8, 24));
    s.stopAt(1);
}

void buildBookState(rt::Library& lib, const ItemRow& row) {
    rt::SymbolDef& block = lib.define("BookBlock");
    block.drawing = {box(0, 0, 24, 28, 0xFF303030, "")};
    block.place(1, 1, at("mc1", "BlockPicture", 4, 3));
    rt::SymbolDef& s = lib.define(stateSymbol(row.id));
    s.frame(1).drawing = {stateBox(row, 1, "合上")};
    s.frame(2).drawing = {box(0, 0, kPic, kPic, 0xFFB0A080, "书本·打开", 7)};
    s.frame(2).drawing[0].rect.h = 14;
    s.place(2, 2, at("obj", "BookBlock", 14, 18));
    s.stopAt(1);
}

// The states of a generic item: one frame per state, each labelled.
void buildPlainState(rt::Library& lib, const ItemRow& row) {
    rt::SymbolDef& s = lib.define(stateSymbol(row.id));
    for (int state : row.states) s.frame(std::max(state, 1)).drawing = {stateBox(row, state)};
    s.frame(1);
    s.stopAt(1);
}

std::string contents(int state) {
    if (state == 0) return "空";
    if (state == 21) return "杂质水";
    if (state == 2 || state == 22) return "不知名液体";
    if (state == 7) return "不知名试剂";
    return std::to_string(state) + "号试剂";
}

void buildState(rt::Library& lib, const ItemRow& row) {
    if (isBlock(row.id)) return buildBlockState(lib, row);
    switch (row.id) {
        case 24:
            return buildBoxState(lib, row);
        case 64:
            return buildBookState(lib, row);
        default:
            break;
    }
    buildPlainState(lib, row);
    rt::SymbolDef& s = lib.define(stateSymbol(row.id));
    switch (row.id) {
        case 14:  // the tile's back holds the lock's three digits
            s.frame(1).drawing = {stateBox(row, 1, "正面")};
            s.frame(2).drawing = {box(0, 0, kPic, kPic, 0xFF7A8A9A, "瓷砖背面", 8)};
            s.frame(2).drawing[0].rect.h = 16;
            textField(s, 2, 2, "t", 4, 20, 44, 24, 12, "748");
            break;
        case 39:  // the card's back: two characters from the card lock
            s.frame(1).drawing = {stateBox(row, 1, "正面")};
            s.frame(2).drawing = {box(0, 0, kPic, kPic, fillOf(row), "磁卡背面", 8)};
            s.frame(2).drawing[0].rect.h = 16;
            textField(s, 2, 2, "t", 4, 20, 44, 24, 12);
            break;
        case 31:  // soaked, the note tells how many decimals the pi keypad wants
            for (int f = 6; f <= 19; ++f)
                s.frame(f).drawing = {box(0, 0, kPic, kPic, 0xFF7A7A6A, "纸条\n圆周率\n小数点后" + std::to_string(f) + "位", 8)};
            break;
        case 41:  // the coordinates are written into `t`
            s.frame(1).drawing = {box(0, 0, kPic, kPic, fillOf(row), "纸条", 7)};
            s.frame(1).drawing[0].rect.h = 12;
            textField(s, 1, 1, "t", 1, 12, 50, 40, 5);
            break;
        case 68:  // the paper the melted plate laid bare carries the five digits of puzzle 50
            s.frame(2).drawing = {box(0, 0, kPic, kPic, 0xFFC0A030, "黄色纸片\n39175", 12)};
            break;
        case 28:
            for (int f = 1; f <= 3; ++f) s.frame(f).drawing = {stateBox(row, f, "图" + std::to_string(f))};
            break;
        case 17:
        case 18:
        case 21:  // what the beaker holds; an empty one shows the first frame
            for (int state : row.states)
                s.frame(std::max(state, 1)).drawing = {box(0, 0, kPic, kPic, fillOf(row), "烧杯\n" + contents(state), kLabel)};
            break;
        default:
            break;
    }
    if (row.link == std::string("云彩"))  // the cloud picture wants its tiles in number order
        s.frame(1).drawing[0].label += "\n云" + std::to_string(row.id - 10);
}

// Frame 1 empty, frame id + 2 the picture of item id with its state clip `mc`.
void pictureFrames(rt::SymbolDef& def, double scale = 1) {
    def.frame(kPictureFrames);
    for (const ItemRow& row : itemRows()) {
        Placement p = at("mc", stateSymbol(row.id), 0, 0);
        p.scaleX = p.scaleY = scale;
        def.place(row.id + 2, row.id + 2, p);
    }
    def.stopAt(1);
}

void buildPictures(rt::Library& lib) {
    buildBlockPictures(lib);
    for (const ItemRow& row : itemRows()) buildState(lib, row);
    pictureFrames(lib.define("ItemPic"));

    rt::SymbolDef& marker = lib.define("ItemMarker");  // frame 1 desktop, frame 2 Android
    Box ring = box(-3, -3, kPic + 6, kPic + 6, 0, "");
    ring.outline = true;
    ring.line = 0xFFFFE070;
    marker.frame(2).drawing = {ring};
    marker.stopAt(1);
    rt::SymbolDef& spot = lib.define("ItemSpot");
    pictureFrames(spot);
    spot.place(1, kPictureFrames, at("fw", "ItemMarker", 0, 0));

    rt::SymbolDef& sparkle = lib.define("ShanGuang");  // loops on its own
    for (int f = 1; f <= 12; ++f) {
        const bool first = f <= 6;
        const double size = 12 + 2 * (f % 6);
        Box star = box(first ? -size / 2 : kPic - size / 2, first ? -size / 2 : kPic - size / 2, size, size, 0,
                       "★", size);
        star.outline = true;
        star.line = f % 2 ? 0xFFFFF080 : 0xFFFFFFFF;
        sparkle.frame(f).drawing = {star};
    }
}

// Spots of the views and of the clips that hold items.
void buildSpots(rt::Library& lib) {
    for (const SpotPlace& s : spotPlaces()) {
        Placement p = at(spotName(s.spot), "ItemSpot", 175 + 82.0 * ((s.spot - 1) % 5), 300);
        p.scaleX = p.scaleY = kWorldScale;
        lib.define(clipName("RoomView_", s.room)).place(s.view, s.view, p);
    }
    for (const SpotClip& c : spotClips()) {
        // A clip that another area draws (the niche) gets its spot beside it, not inside.
        const bool own = c.room != 0;
        auto spotsInto = [&](rt::SymbolDef& holder) {
            holder.frame(c.frames);
            for (const SpotSpan& span : c.spots) {
                const double x = own ? 12 + 64.0 * (span.spot - 1) : 108, y = own ? 38 : -12;
                holder.place(span.from, span.to, at(spotName(span.spot), "ItemSpot", x, y));
            }
            if (c.endLabel) holder.label(c.frames, "end");
            holder.stopAt(1);
            if (c.frames > 1) holder.stopAt(c.frames);
        };
        rt::SymbolDef& clip = lib.define(c.symbol);
        if (own) clip.drawing = {box(0, 0, 220, 120, 0xFF4A3A2A, ""), box(0, 0, 220, 20, 0xFF6A5A3A, c.title, 12)};
        if (c.holders.empty()) spotsInto(clip);
        for (size_t k = 0; k < c.holders.size(); ++k) {
            const std::string symbol = std::string(c.symbol) + "_" + c.holders[k];
            rt::SymbolDef& holder = lib.define(symbol);
            holder.drawing = {box(0, 0, 100, 94, 0xFF3A2A1A, "")};
            spotsInto(holder);
            clip.place(1, clip.totalFrames(), at(c.holders[k], symbol, 8 + 106.0 * double(k), 22));
        }
        if (own) lib.define(clipName("RoomView_", c.room)).place(c.view, c.view, at(c.name, c.symbol, 330, 170));
    }
}

void buildBar(rt::Library& lib) {
    rt::SymbolDef& gezi = lib.define("WplGezi");  // a cell's hit area and frame
    Box edge = box(0, 0, kPic, kPic, 0, "");
    edge.outline = true;
    edge.line = 0xFF707080;
    gezi.drawing = {edge};
    rt::SymbolDef& cell = lib.define("WplCell");
    pictureFrames(cell);
    cell.place(1, kPictureFrames, at("gezi", "WplGezi", 0, 0));

    rt::SymbolDef& mark = lib.define("Wpl_Xz");  // frame 1: no cell marked; frame c + 2 marks cell c
    for (int c = 0; c < 10; ++c) {
        Box b = box(kCellStep * (c % 2) - 2, kCellStep * (c / 2) - 2, kPic + 4, kPic + 4, 0, "");
        b.outline = true;
        b.line = 0xFFFFFF00;
        mark.frame(c + 2).drawing = {b};
    }
    mark.stopAt(1);

    rt::SymbolDef& blink = lib.define("Wpl_Blink");  // still on frame 1; played from frame 2 it flashes once
    for (int f = 2; f <= 9; ++f)
        if (f % 2 == 0) blink.frame(f).drawing = {box(0, 0, kPic, kPic, 0x88FFFFA0, "")};
    blink.frame(9);
    blink.stopAt(1);

    rt::SymbolDef& bar = lib.define("Wpl");
    bar.drawing = {box(-4, -4, 240, 283, 0xFF2A2A36, "")};
    for (int c = 0; c < 10; ++c) {
        const double x = kCellStep * (c % 2), y = kCellStep * (c / 2);
        bar.place(1, 1, at(clipName("mc", c), "WplCell", x, y));
        Placement flash = at(clipName("x", c), "Wpl_Blink", x, y);
        bar.place(1, 1, flash);
    }
    bar.place(1, 1, at("xz", "Wpl_Xz", 0, 0));
    // The current page's button is painted over whole, so its number stands above it, beside
    // it in the bar rather than inside it.
    for (int k = 1; k <= 5; ++k) {
        const std::string symbol = clipName("Wpl_Page", k);
        lib.define(symbol).drawing = {box(0, 0, 44, 44, 0xFF505068)};
        bar.place(1, 1, at(clipName("p", k), symbol, 125, kCellStep * (k - 1)));
        const std::string number = clipName("Wpl_PageNumber", k);
        lib.define(number).drawing = {box(0, 0, 44, 44, 0x00000000, "第" + std::to_string(k) + "页", 11)};
        bar.place(1, 1, at(clipName("pn", k), number, 125, kCellStep * (k - 1)));
    }
}

void buildInspectView(rt::Library& lib) {
    rt::SymbolDef& ck = lib.define("Ck");  // frame 1 closed, frame 2 open
    ck.frame(2).drawing = {box(0, 0, 400, 300, 0xEE202028, ""), box(0, 0, 400, 24, 0xFF303040, "查看物品", 13)};
    Placement pic = at("mc", "ItemPic", 30, 50);
    pic.scaleX = pic.scaleY = kInspectScale;
    ck.place(2, 2, pic);
    for (auto [name, y] : {std::pair{"dq", 60.0}, {"fj", 170.0}, {"back", 230.0}}) {
        rt::TextSpec format = content::textFormat(120, 36, 20);
        format.color = 0xFFE070;
        format.align = rt::Align::Center;
        ck.place(2, 2, content::textAt(name, 250, y, format));
    }
    ck.stopAt(1);

    rt::SymbolDef& icon = lib.define("ItemTips");  // the drag icon, its origin on the pointer
    Placement p = at("mc", "ItemPic", -kPic / 2, -kPic / 2);
    icon.place(1, 1, p);
}

}  // namespace

void buildItemContent(rt::Library& lib) {
    buildPictures(lib);
    buildSpots(lib);
    buildBar(lib);
    buildInspectView(lib);
}

}  // namespace veskora
