#include <string>

#include "content/builders.h"
#include "content/shell_content.h"
#include "runtime/library.h"

namespace veskora {
namespace {

using content::at;
using content::box;
using content::centred;
using content::textAt;

constexpr int kPositions = 6;  // photos on a page

void album(rt::Library& lib) {
    rt::SymbolDef& holder = lib.define("Album_Holder");  // a thumbnail goes inside, 75 × 50
    holder.drawing = {box(0, 0, 75, 50, 0xFF202020)};
    holder.drawing[0].outline = true;
    holder.drawing[0].line = 0xFF909090;
    lib.define("Album_Del").drawing = {box(0, 0, 22, 22, 0xFFB03030, "×", 16)};

    // The holders of positions 1 to 6 come first, then their delete badges.
    rt::SymbolDef& page = lib.define("Album_Page");
    auto corner = [](int i) { return std::pair{110.0 + 150 * (i % 3), 130.0 + 120 * (i / 3)}; };
    for (int i = 0; i < kPositions; ++i)
        page.place(1, 1, at("pic" + std::to_string(i + 1), "Album_Holder", corner(i).first, corner(i).second));
    for (int i = 0; i < kPositions; ++i) {
        rt::Placement badge = at("del" + std::to_string(i + 1), "Album_Del", corner(i).first + 64, corner(i).second - 11);
        badge.alpha = 0;
        page.place(1, 1, badge);
    }

    lib.define("Album_Black").drawing = {box(0, 25, 600, 425, 0xFF000000)};
    content::button(lib, "Album_Back", "返回", 110, 36);
    content::button(lib, "Album_Up", "上一页", 110, 36);
    content::button(lib, "Album_Down", "下一页", 110, 36);

    // Over the room view and the message line: no click reaches the scene beneath.
    rt::SymbolDef& a = lib.define("Album");
    a.drawing = {box(0, 25, 600, 425, 0xF0181C24), box(200, 40, 200, 36, 0xF0181C24, "相册", 22)};
    a.place(1, 1, at("mc", "Album_Page", 0, 0));
    a.place(1, 1, at("back", "Album_Back", 245, 400));
    a.place(1, 1, at("up", "Album_Up", 20, 400));
    a.place(1, 1, at("down", "Album_Down", 470, 400));
    rt::Placement black = at("black", "Album_Black", 0, 0);
    black.alpha = 0;
    a.place(1, 1, black);
}

void camera(rt::Library& lib) {
    // Fourteen frames: a flash over the view, then the caption alone; stops on the last.
    constexpr int kFrames = 14;
    rt::SymbolDef& c = lib.define("TakePic");
    c.frame(kFrames);
    for (int f = 2; f <= 5; ++f) c.frame(f).drawing = {box(0, 50, 600, 400, 0x60FFFFFF)};
    c.place(1, kFrames, textAt("t", 200, 235, centred(200, 30, 18)));
    c.stopAt(kFrames);
}

}  // namespace

void buildCameraContent(rt::Library& lib) {
    album(lib);
    camera(lib);
}

}  // namespace veskora
