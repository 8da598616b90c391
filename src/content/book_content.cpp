#include "content/book_content.h"

#include <string>

#include "content/builders.h"

namespace veskora {
namespace {

using content::at;
using content::box;

constexpr int kBooks = 10;
constexpr double kTop = 28;  // below the title strip of the outer clip
constexpr double kBookW = 32, kBookH = 64, kBookStep = 36, kPulledDrop = 14;
constexpr uint32_t kSpine = 0xFF2A6A6A, kPulledSpine = 0xFF6A8A3A, kKeyWhite = 0xFFE8E8E8, kKeyLabel = 0xFF202020;
const char* const kKinds[] = {"圆", "三角", "方", "星"};  // the pattern on each kind of spine

// A book: standing on frame 1, pulled out (longer, lighter) on frame 2; its child mc shows the
// pattern of its kind, one frame a kind.
void books(rt::Library& lib) {
    rt::SymbolDef& pattern = lib.define("m39_pattern");
    for (int k = 0; k < 4; ++k) pattern.frame(k + 1).drawing = {box(0, 0, kBookW - 6, 22, 0xFF202020, kKinds[k], 11)};
    pattern.stopAt(1);
    rt::SymbolDef& book = lib.define("m39_book");
    book.frame(1).drawing = {box(0, 0, kBookW, kBookH, kSpine, "")};
    book.frame(2).drawing = {box(0, 0, kBookW, kBookH + kPulledDrop, kPulledSpine, ""),
                             box(0, kBookH + kPulledDrop - 16, kBookW, 16, kPulledSpine, "抽出", 10)};
    book.place(1, 2, at("mc", pattern.name, 3, 8));
    book.stopAt(1);
    rt::SymbolDef& shelf = lib.define("m39");
    for (int k = 0; k < kBooks; ++k) shelf.place(1, 1, at("book" + std::to_string(k), book.name, 6 + kBookStep * k, kTop));
    // The place of the seventh book, outlined for when it is missing.
    rt::SymbolDef& gap = lib.define("m39_gap");
    rt::Box edge = box(-2, -2, kBookW + 4, kBookH + 4, 0, "");
    edge.outline = true;
    edge.line = 0xFFFFE070;
    gap.drawing = {edge};
    shelf.place(1, 1, at("gap", gap.name, 6 + kBookStep * 6, kTop));
}

// The keyboard: ten white keys, and over each a key b<k> that shows only while pressed.
void keyboard(rt::Library& lib) {
    constexpr double kKeyW = 30, kKeyH = 80, kKeyStep = 32;
    rt::SymbolDef& keys = lib.define("m39_keyboard");
    rt::SymbolDef& press = lib.define("m39_press");
    press.drawing = {box(0, 0, kKeyW, kKeyH, 0xFFFFD040, "")};
    for (int k = 0; k < kBooks; ++k) {
        rt::SymbolDef& white = lib.define("m39_key" + std::to_string(k));
        rt::Box face = box(0, 0, kKeyW, kKeyH, kKeyWhite, std::to_string(k + 1), 12);
        face.line = kKeyLabel;
        white.drawing = {face};
        keys.place(1, 1, at("key" + std::to_string(k), white.name, 6 + kKeyStep * k, kTop));
    }
    for (int k = 0; k < kBooks; ++k) {
        rt::Placement p = at("b" + std::to_string(k), press.name, 6 + kKeyStep * k, kTop);
        p.alpha = 0;
        keys.place(1, 1, p);
    }
}

// The bookcase in front of the block: on frame 2 its body mc stands moved aside (a symbol of
// its own, so that the frame change puts it anew).
void bookcase(rt::Library& lib) {
    rt::SymbolDef& body = lib.define("m39_bookcase_mc");
    body.drawing = {box(0, 0, 104, 92, 0xFF5A3A1A, "书柜", 14)};
    rt::SymbolDef& aside = lib.define("m39_bookcase_aside");
    aside.drawing = {box(0, 0, 104, 92, 0xFF5A3A1A, "书柜（已移开）", 12)};
    rt::SymbolDef& bookcase = lib.define("m39_bookcase");
    bookcase.place(1, 1, at("mc", body.name, 8, 22));
    bookcase.place(2, 2, at("mc", aside.name, 110, 22));
}

}  // namespace

void buildBookParts(rt::Library& lib) {
    books(lib);
    keyboard(lib);
    bookcase(lib);
}

}  // namespace veskora
