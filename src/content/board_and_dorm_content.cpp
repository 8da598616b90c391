/*
 * Defines the placeholder symbols of a blackboard, a tile path and a dorm in the shared Library.
 * Nested loops lay out the grids and give their children numbered names, row by row, while clues
 * are drawn from the same tables or numbering. Parts that start unseen are placed with alpha 0.
 * buildBoardAndDorm defines the parts, and coverTheDorm later slips a black cover in ahead of what
 * the dorm's views already hold.
 */
#include "content/board_and_dorm_content.h"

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
constexpr uint32_t kChalk = 0xFFE8E8E0, kSlate = 0xFF1E3A2E, kLit = 0xFFE0C040;

// The figure the board must show, row by row: what the eraser's room shows of it.
const std::vector<std::string> kFigure = {"##########", "#........#", "#.##..##.#", "#.##..##.#", "#...#....#",
                                          "#...#....#", "#...##.#.#", "#.######.#", "#........#", "##########"};

void blackboard(rt::Library& lib) {
    constexpr double kCell = 12;
    lib.define("BoardCell").drawing = {box(0, 0, kCell - 1, kCell - 1, kChalk)};
    rt::SymbolDef& grid = lib.define("BoardGrid");
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) {
            // The slate square belongs to the grid's own drawing, while the chalk cell over it is
            // a separate child, so slate remains wherever a cell is not showing. Cells are
            // numbered by row: row 2, column 3 is 23. Each is one unit smaller than its pitch,
            // which leaves the grid lines.
            grid.drawing.push_back(box(c * kCell, r * kCell, kCell - 1, kCell - 1, kSlate));
            grid.place(1, 1, at(clipName("c", r * 10 + c), "BoardCell", c * kCell, r * kCell));
        }
    // Six units larger than ten cells; with the grid placed three further right and down, a rim
    // shows around it.
    lib.define("BoardHighlight").drawing = {box(0, 0, 10 * kCell + 6, 10 * kCell + 6, kLit)};
    rt::SymbolDef& board = lib.define("m16");
    rt::Placement highlight = at("di", "BoardHighlight", 6, kTop);
    highlight.alpha = 0;
    board.place(1, 1, highlight);
    board.place(1, 1, at("mc", "BoardGrid", 9, kTop + 3));
    lib.define("BoardHint").drawing = {box(0, 0, 126, 14, 0xFF303848, "按下拖动画线，有黑板擦可擦除", 8)};
    board.place(1, 1, at("", "BoardHint", 6, kTop + 130));

    rt::SymbolDef& clue = lib.define("BoardFigure");
    clue.drawing = {box(0, 0, 84, 16, 0xFF3A6A4A, "黑板上的图案", 10)};
    for (size_t r = 0; r < kFigure.size(); ++r)
        for (size_t c = 0; c < kFigure[r].size(); ++c)
            clue.drawing.push_back(box(12 + 6.0 * c, 18 + 6.0 * r, 5, 5, kFigure[r][c] == '#' ? kChalk : kSlate));
    // Placed on frame 2 alone, so the room's other views don't show the figure.
    lib.define(clipName("RoomView_", 48)).place(2, 2, at("", "BoardFigure", 500, 2));
}

// Row 0 nearest the entrance, at the bottom; the tiles are the path's first eighteen parts.
void tilePath(rt::Library& lib) {
    framesSymbol(lib, "PathTile", 40, 20, {{0xFF5A5A5A, "砖"}, {kLit, "踩这排"}, {0xFF2A2A2A, "已踩"}}, 9);
    framesSymbol(lib, "PathClueTile", 26, 12, {{0xFF2A2A2A, ""}, {0xFF40C060, "安全"}}, 8);
    rt::SymbolDef& path = lib.define("m43");
    rt::SymbolDef& clue = lib.define("t_m43");
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 3; ++c) {
            const int tile = r * 3 + c;
            // Rows are flipped: row 0 lies at kTop + 110 and row 5 at kTop. The clue below uses
            // the same index and flip, so k and m clips with equal numbers mean the same tile.
            path.place(1, 1, at(clipName("k", tile), "PathTile", 6 + 44.0 * c, kTop + 22.0 * (5 - r)));
            clue.place(1, 1, at(clipName("m", tile), "PathClueTile", 6 + 28.0 * c, kTop + 14.0 * (5 - r)));
        }
}

void dorm(rt::Library& lib) {
    rt::SymbolDef& light = lib.define("m32");
    light.frame(1).drawing = {box(6, 37, 108, 16, 0xFF202020, "开关：灯已关", 10)};
    light.frame(2).drawing = {box(6, 37, 108, 16, kLit, "开关：灯已开", 10)};
    light.stopAt(1);
    // A piece stands at its place inside `m33` around (0, 0); its drawing keeps it in the box.
    constexpr double kPieceX = 60, kPieceY = kTop + 52;
    lib.define("GlowCore").drawing = {box(kPieceX + 8, kPieceY + 8, 14, 14, 0xFFFFFFA0)};
    // This reference is still used after the loop defines more symbols, so define must not
    // invalidate earlier ones.
    rt::SymbolDef& pieces = lib.define("m33");
    for (int k = 0; k < 5; ++k) {
        rt::SymbolDef& piece = lib.define(clipName("GlowPiece", k));
        piece.drawing = {box(kPieceX, kPieceY, 30, 30, 0xFF60E0A0, std::to_string(k + 1), 10)};
        // The core is drawn 8 units in from the piece's corner and is 14 wide, which centres it in
        // the 30-unit square. Both carry the offset in their drawings, so the placements stay at
        // (0, 0).
        piece.place(1, 1, at("mc", "GlowCore", 0, 0));
        pieces.place(1, 1, at(clipName("mc", k), piece.name, 0, 0));
    }
    pieces.frame(1).drawing = {box(kPieceX - 50, kPieceY + 80, 130, 14, 0xFF203020, "把发光块拖到标记上", 9)};
    for (int w = 0; w < 5; ++w)
        lib.define(clipName("m33_w", w)).drawing = {box(0, 0, 36, 36, 0xFF406050, "标记" + std::to_string(w + 1), 9)};
    lib.define("black").drawing = {box(0, 0, 600, 400, 0xFF000000)};
}

}  // namespace

void buildBoardAndDorm(rt::Library& lib) {
    blackboard(lib);
    tilePath(lib);
    dorm(lib);
}

// Must run once, after the views are filled: a second call would add a second cover to each.
void coverTheDorm(rt::Library& lib) {
    constexpr int kDorm = 68;
    rt::SymbolDef& layer = lib.define(clipName("RoomView_", kDorm));
    for (int view = 1; view <= 3; ++view) {
        rt::Placement cover = at("black", "black", 0, 0);
        cover.alpha = 0;  // the dorm starts lit
        auto& children = layer.frame(view).children;
        // Inserted at the front because list order sets what lies beneath; appended, the cover
        // would come after the view's existing children.
        children.insert(children.begin(), cover);
    }
}

}  // namespace veskora
