/*
 * Runs a drawing puzzle on a grid of cells: the player draws and erases until the board equals a
 * fixed figure. A press picks the mode and paints the first cell, moves paint further cells, and
 * the click handler compares the board with the figure. The board and the figure are the two cell
 * lists in re_arr, and zt turns to 1 once they match, which stops all further painting.
 */
#include "game/miti/blackboard.h"

#include <vector>

#include "game/common/click.h"
#include "game/common/screen.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/miti/parts.h"
#include "game/world/door.h"
#include "game/world/room.h"
#include "runtime/display.h"

namespace veskora {
namespace {

constexpr int kRoom = 30, kView = 4;
constexpr int kEraser = 30;
constexpr int kVirgo = 6;

// The drawn columns of each row, of the figure to reach and of the board as it starts.
using Figure = std::vector<std::vector<int>>;
// Must stand before the two figures, which copy it while they are initialised; objects in one
// source file are initialised from top to bottom.
const std::vector<int> kAll = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
const Figure kTarget = {kAll,         {0, 9},       {0, 2, 3, 6, 7, 9}, {0, 2, 3, 6, 7, 9}, {0, 4, 9},
                        {0, 4, 9},    {0, 4, 5, 7, 9}, {0, 2, 3, 4, 5, 6, 7, 9}, {0, 9}, kAll};
const Figure kStart = {{}, {}, {}, {}, {5}, {5}, {0, 9}, {0, 9}, {0, 9}, kAll};

rt::Value cellsOf(const Figure& figure) {
    rt::Value cells = rt::Value::array();
    for (int k = 0; k < _16_Draw::kCells; ++k) cells.push(0);
    for (size_t r = 0; r < figure.size(); ++r)
        for (int c : figure[r]) cells[r * _16_Draw::kSide + size_t(c)] = 1;
    return cells;
}

bool atTheBoard() { return Room::room == kRoom && Room::cam == kView; }

void showCells(rt::DisplayObject* board, const rt::Value& cells) {
    rt::DisplayObject* grid = part(board, "mc");
    for (int k = 0; k < _16_Draw::kCells; ++k)
        if (rt::DisplayObject* cell = partAt(grid, k)) cell->alpha = cells[size_t(k)].asInt() == 1 ? 1 : 0;
}

}  // namespace

_16_Draw::_16_Draw() {
    info = {"答案正确。", "谜题已解开。"};
    re_arr = rt::Value::Array{cellsOf(kStart), cellsOf(kTarget)};
}

void _16_Draw::showMiti(const ViewDraw& drawing) {
    // Once solved, the board is drawn from the figure itself.
    for (rt::DisplayObject* board : drawnClips(drawing)) showCells(board, re_arr[zt == 1 ? 1 : 0]);
}

int _16_Draw::cellAt(double x, double y) const {
    rt::DisplayObject* grid = part(viewClip(), "mc");
    for (int k = 0; k < kCells; ++k)
        if (hit(partAt(grid, k), x, y, true)) return k;
    return -1;
}

void _16_Draw::mouseDown(double x, double y) {
    const int held = Wpl::now_item;
    if (zt != 0 || !atTheBoard() || (held != -1 && held != kEraser)) return;
    const int cell = cellAt(x, y);
    if (cell < 0) return;
    const Item* eraser = item(kEraser);
    // The eraser in hand erases whatever it touches. With an empty hand and the eraser found, the
    // pressed cell decides: a drawn one starts erasing, a blank one starts drawing. Without the
    // eraser the player can only draw.
    const bool erase = held == kEraser || (eraser && eraser->get == 1 && drawn(cell));
    // The mode is fixed at the press, so a stroke across drawn and blank cells leaves them all
    // alike.
    mode = erase ? kErase : kDraw;
    draw = true;
    paint(cell);
}

void _16_Draw::mouseMove(double x, double y) {
    if (zt != 0) return;
    if (rt::DisplayObject* highlight = part(viewClip(), "di")) highlight->alpha = hit(highlight, x, y, true) ? 1 : 0;
    if (!draw) return;
    if (const int cell = cellAt(x, y); cell >= 0) paint(cell);
}

void _16_Draw::paint(int cell) {
    // The stored cell and its clip change together, so a stroke needs no full redraw.
    re_arr[0][size_t(cell)] = mode == kDraw ? 1 : 0;
    if (rt::DisplayObject* shown = partAt(part(viewClip(), "mc"), cell)) shown->alpha = mode == kDraw ? 1 : 0;
}

void _16_Draw::solve(const Click& click, bool) {
    rt::DisplayObject* board = viewClip();
    if (inputState() != Input::Free || !atTheBoard() || !board) return;
    if (zt != 0) {
        if (hit(board, click, false)) Screen::showMessage(info[1]);
        return;
    }
    if (Wpl::now_item == kEraser) GameFlags::keepItem = true;  // the eraser stays in hand between strokes
    // Every cell has to agree: one extra drawn cell keeps the puzzle unsolved just as a missing
    // one does.
    if (re_arr[0] == re_arr[1]) solved();
}

void _16_Draw::solved() {
    zt = 1;
    if (rt::DisplayObject* highlight = part(viewClip(), "di")) highlight->alpha = 0;
    Screen::showMessage(info[0]);
    Sounds::f_sound("on");
    // Without doors, or with too short a letter list, this step is skipped and the puzzle still
    // counts as solved.
    if (Door* doors = gameDoors(); doors && kVirgo < int(doors->letter.size())) {
        doors->letter[size_t(kVirgo)].active = 1;
        doors->withLetter(kVirgo);
    }
}

}  // namespace veskora
