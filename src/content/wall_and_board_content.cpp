#include "content/wall_and_board_content.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/builders.h"
#include "content/miti_content.h"
#include "game/miti/chair_board.h"
#include "game/miti/climbing_wall.h"
#include "game/miti/mitis.h"
#include "runtime/library.h"

namespace veskora {
namespace {

using content::at;
using content::box;

constexpr uint32_t kPart = 0xFF404850, kLit = 0xFFC89A20, kBack = 0xFF202428;
constexpr double kTop = 28;  // below the title strip of an outer clip
constexpr double kPictureH = 37;  // a layout picture: three rows of ten seats

// A caption per frame under the clip's title, the clip resting on frame 1.
void captions(rt::Library& lib, rt::SymbolDef& def, const std::vector<std::string>& texts, double w) {
    for (size_t f = 0; f < texts.size(); ++f) {
        rt::SymbolDef& caption = lib.define(def.name + "_cap" + std::to_string(f + 1));
        caption.drawing = {box(0, 0, w, 24, kBack, texts[f], 12)};
        def.place(int(f) + 1, int(f) + 1, at("cap", caption.name, 6, kTop));
    }
    def.stopAt(1);
}

// Room 29's wall: five rows of five holds, as the clue's rows and columns; a hold lights
// while it has been clicked an odd number of times.
void wall(rt::Library& lib) {
    rt::SymbolDef& holdDef = content::framesSymbol(lib, "m7_hold", 34, 24, {{kPart, "岩点"}, {kLit, "岩点"}}, 10);
    rt::SymbolDef& wallDef = lib.define("m7");
    for (int k = 0; k < _7_Wall::kHolds; ++k)
        wallDef.place(1, 1, at("b" + std::to_string(k), holdDef.name, 6 + 38.0 * (k % 5), kTop + 28.0 * (k / 5)));
    // The clue of room 30: a row of digits per line, the marked one set larger (size 15), on
    // rows set small enough that it stands out.
    rt::SymbolDef& clue = lib.define("s_m7");
    for (int r = 0; r < _7_Wall::kRows; ++r) {
        rt::TextSpec row = content::centred(96, 20, 10);
        row.background = true;
        row.backgroundColor = 0x202020;
        clue.place(1, 1, content::textAt("t" + std::to_string(r), 6, kTop + 22.0 * r, row));
    }
    captions(lib, lib.define(mitiClipSymbol("s_m7", 48, 3)), {"岩壁顶端", "岩壁顶端：有人攀上来过"}, 150);
}

// Seat s of a layout picture, in rows of ten.
rt::Placement seat(int s, const std::string& symbol) {
    return at("seat" + std::to_string(s), symbol, 4 + 11.0 * (s % 10), 3 + 11.0 * (s / 10));
}

// The board's picture: thirty seats, its first thirty children, tinted by the code.
void boardPicture(rt::Library& lib) {
    lib.define("ChairSeat").drawing = {box(0, 0, 9, 9, 0xFFFFFFFF)};
    rt::SymbolDef& pic = lib.define("ChairPicture");
    pic.drawing = {box(0, 0, 118, kPictureH, kBack)};
    for (int s = 0; s < _31_Chair::kSeats; ++s) pic.place(1, 1, seat(s, "ChairSeat"));
}

// A classroom's clip: frame n + 1 shows layout n, drawn as the board draws it.
void classroomLayouts(rt::Library& lib) {
    lib.define("ChairSeatTaken").drawing = {box(0, 0, 9, 9, 0xFFFF0000)};
    lib.define("ChairSeatEmpty").drawing = {box(0, 0, 9, 9, 0xFF333333)};
    rt::SymbolDef& chair = lib.define("chair");
    for (int n = 0; n < _31_Chair::kPictures; ++n) {
        rt::SymbolDef& layout = lib.define("ChairLayout" + std::to_string(n));
        layout.drawing = {box(0, 0, 118, kPictureH, kBack)};
        const std::vector<int>& chairs = _31_Chair::ch[size_t(n)];
        for (int s = 0; s < _31_Chair::kSeats; ++s)
            layout.place(1, 1, seat(s, std::count(chairs.begin(), chairs.end(), s) ? "ChairSeatTaken" : "ChairSeatEmpty"));
        chair.place(n + 1, n + 1, at("mc", layout.name, 6, kTop));
    }
    chair.stopAt(1);
}

// Room 26's close-up: three rows of four pictures on a panel with its own title strip, clear
// of the choice lines, which the screen lays over the close-up's lower middle. The panel
// reaches below the last choice line, over the view's row under the close-up, so the choices
// read on it and not across the clips of that row.
void board(rt::Library& lib) {
    constexpr double kPanelH = 290;
    rt::SymbolDef& panel = lib.define("m31_panel");
    panel.drawing = {box(0, 0, 520, 24, 0xFF3A5A7A, std::string(mitiRow(31)->title) + "（特写）", 14),
                     box(0, 24, 520, kPanelH - 24, 0xFF283848)};
    rt::SymbolDef& closeUp = lib.define("m31");
    closeUp.place(1, 2, at("panel", panel.name, 0, 0));
    for (int k = 0; k < _31_Chair::kPictures; ++k)
        closeUp.place(1, 2, at("pic" + std::to_string(k), "ChairPicture", 6 + 128.0 * (k % 4), 26 + 38.0 * (k / 4)));
    closeUp.stopAt(1);
}

// The secret door of rooms 26 and 27: the brick wall that slides open ("end" open).
void secretDoor(rt::Library& lib) {
    rt::SymbolDef& bricks = lib.define("砖墙mc");
    const int last = bricks.totalFrames();
    bricks.drawing.clear();
    bricks.frame(1).drawing = {box(0, 0, 120, 60, 0xFF7A4A3A, "砖墙", 14)};
    for (int f = 2; f < last; ++f) bricks.frame(f).drawing = {box(0, 0, 120, 60, 0xFF7A4A3A, "砖墙移开中……", 12)};
    bricks.frame(last).drawing = {box(0, 0, 120, 60, 0xFF101010, "暗门已打开", 14)};
    bricks.label(last, "end");
    lib.define("m31_anmen").place(1, 2, at("mc", bricks.name, 6, kTop));
}

}  // namespace

void buildWallAndBoard(rt::Library& lib) {
    wall(lib);
    boardPicture(lib);
    classroomLayouts(lib);
    board(lib);
    secretDoor(lib);
}

}  // namespace veskora
