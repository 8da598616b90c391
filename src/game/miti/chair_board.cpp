/*
 * Lets the player swap pictures of seat layouts on a board until the first eight positions match
 * the layouts of eight classrooms. Entry 0 of `re_arr` is the board and entry 1 the target, which
 * the classrooms themselves show. A click on a picture stores its position in `p` and asks for a
 * direction; the answer goes to move(), which swaps two neighbours, redraws and tests the result.
 * When the board is right and the map's entries for those rooms are all set, open() opens the
 * secret door.
 */
#include "game/miti/chair_board.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "game/common/click.h"
#include "game/common/screen.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/miti/parts.h"
#include "game/world/map.h"
#include "runtime/clip.h"

namespace veskora {

// Each row lists the seats with a chair in one layout, as child indices of a picture. The row
// number is the value kept in `re_arr`, so reordering rows changes what a stored board shows.
const std::array<std::vector<int>, _31_Chair::kPictures> _31_Chair::ch = {{
    {0, 12, 15, 25},
    {6, 15, 25, 27},
    {2, 15, 27},
    {0, 6, 12, 18, 24, 29},
    {9, 10, 18, 25},
    {0, 6, 9, 10, 18, 24, 29},
    {3, 4, 5, 6, 12, 24, 25, 29},
    {3, 4, 5, 22, 26, 27},
    {6, 9, 10, 12, 18, 22, 26, 27},
    {0, 22, 24, 25, 26, 27},
    {6, 18, 21, 25, 27},
    {9, 10, 21, 24, 27},
}};

namespace {

constexpr uint32_t kChair = 0xFF0000, kNoChair = 0x333333;
constexpr int kDoor = 261;  // into room 27, and 262 back
constexpr char kDoorClip[] = "m31_anmen";
// The choice lines s1 to s4, and what each says when the picture stands at that edge.
enum Line { kUp = 1, kDown, kLeft, kRight };
// Indexed by Line, whose values start at 1 because 0 means that no choice was hit; the empty first
// text fills that place.
constexpr const char* kEdge[] = {"", "已到最上端。", "已到最下端。", "已到最左端。", "已到最右端。"};

// The layouts 0 to 11 in an order drawn from `random`.
rt::Value randomOrder(const std::function<double()>& random) {
    std::vector<int> layouts(_31_Chair::kPictures);
    std::iota(layouts.begin(), layouts.end(), 0);
    return drawOrder(layouts, layouts.size(), random);
}

// The positions after the classrooms are spare room for moving pictures about, and their order
// never matters.
bool sameClassrooms(const rt::Value& a, const rt::Value& b) {
    for (int k = 0; k < _31_Chair::kClassrooms; ++k)
        if (a[size_t(k)] != b[size_t(k)]) return false;
    return true;
}

// The position one step from `at` towards `line`, or -1 at the board's edge.
int neighbour(int at, int line) {
    // The remainder tests keep a sideways step in its row: position w - 1 has no right neighbour
    // and position w no left one, although their numbers are adjacent.
    constexpr int n = _31_Chair::kPictures, w = _31_Chair::kColumns;
    switch (line) {
        case kUp: return at >= w ? at - w : -1;
        case kDown: return at < n - w ? at + w : -1;
        case kLeft: return at % w != 0 ? at - 1 : -1;
        case kRight: return at % w != w - 1 ? at + 1 : -1;
        default: return -1;
    }
}

std::string picture(int k) { return "pic" + std::to_string(k); }

}  // namespace

rt::Value drawChairBoard(const std::function<double()>& random) {
    const rt::Value board = randomOrder(random);
    rt::Value target;
    // Only the first eight positions are tested: a target alike there would start solved.
    do target = randomOrder(random);
    while (sameClassrooms(board, target));
    return rt::Value::Array{board, target};
}

_31_Chair::_31_Chair() {
    note_total = 2;
    info = {"怎样移动该图画？", "showSelect"};
    // The order must follow Line, as the number of the chosen text is passed to move() as the
    // direction.
    note_arr = {"向上移", "向下移", "向左移", "向右移"};
    re_arr = drawChairBoard(gameRandom);
}

void _31_Chair::showBoard(rt::DisplayObject* board) const {
    for (int k = 0; k < kPictures; ++k) {
        rt::DisplayObject* pic = part(board, picture(k));
        const std::vector<int>& chairs = ch[size_t(re_arr[0][size_t(k)].asInt())];
        for (int s = 0; pic && s < kSeats; ++s)
            if (rt::DisplayObject* seat = partAt(pic, s))
                seat->tint = rt::Tint{std::count(chairs.begin(), chairs.end(), s) ? kChair : kNoChair, 1};
    }
    showFrame(board, int(zt) + 1);
}

void _31_Chair::showDoor(rt::DisplayObject* door) const {
    showFrame(door, int(zt) + 1);
    // Takes the door's state from `zt` alone, so drawing the view again does not replay the
    // opening that open() starts.
    showStartOrEnd(part(door, "mc"), zt != 0);
}

void _31_Chair::showMiti(const ViewDraw& drawing) {
    if (rt::DisplayObject* board = drawnClip(drawing, "m")) {
        showBoard(board);
        note_num = -1;  // the board comes back closed: no question is left open on it
    }
    showDoor(onDrawn(drawing, kDoorClip));
    // Frames count from 1: with layout 4 at target position 2, the room `room[2]` shows frame 5 of
    // its `chair`.
    for (int k = 0; k < kClassrooms; ++k)
        if (drawing.room == room[size_t(k)]) showFrame(onDrawn(drawing, "chair"), re_arr[1][size_t(k)].asInt() + 1);
}

int _31_Chair::pictureAt(rt::DisplayObject* board, const Click& click) const {
    for (int k = 0; k < kPictures; ++k)
        if (hit(part(board, picture(k)), click, true)) return k;
    return -1;
}

// Without a map, or while the entry of one classroom is not 1, a matching board does not count.
// Only move() asks, so the test follows a swap.
bool _31_Chair::inPlace() const {
    const Map* map = gameMap();
    for (int r : room)
        if (!map || map->room[size_t(r)] != 1) return false;
    return sameClassrooms(re_arr[0], re_arr[1]);
}

// The secret door opens: its animation blocks the input and gives it back to free play.
void _31_Chair::open(rt::DisplayObject* board) {
    // Set first, because the door's frame below is derived from `zt`.
    zt = 1;
    openDoor(kDoor);
    board->alpha = 0;
    rt::DisplayObject* door = onView(kDoorClip);
    showFrame(door, int(zt) + 1);
    if (auto* opening = dynamic_cast<rt::Clip*>(part(door, "mc"))) opening->gotoAndPlay(1);
}

void _31_Chair::move(int line) {
    const int other = neighbour(p, line);
    if (other < 0) {
        Screen::showMessage(kEdge[line]);
        Sounds::f_sound("off");
        return;
    }
    // A copy is needed, since the next line overwrites this position.
    const rt::Value moved = re_arr[0][size_t(p)];
    re_arr[0][size_t(p)] = re_arr[0][size_t(other)];
    re_arr[0][size_t(other)] = moved;
    Sounds::f_sound("on");
    rt::DisplayObject* board = viewClip("m");
    showBoard(board);
    if (inPlace()) open(board);
}

void _31_Chair::solve(const Click& click, bool) {
    rt::DisplayObject* board = viewClip("m");
    if (!board || !viewClip("s_m")) return;
    // With no question open, closeUp() decides whether the click belongs to the board. Once one is
    // open that step is skipped, and only the input state is checked.
    if (note_num == -1) {
        if (zt != 0 && inputState() == Input::Free) return;  // a solved board no longer opens
        if (closeUp(click) != CloseUpClick::Inside) return;
    } else if (inputState() != Input::CloseUp) {
        return;
    }
    // Read before startPrompt() and f_plot() run, so that the click which raises the question is
    // not also taken as its answer.
    const bool choosing = showSelect;
    if (hit(board, click, true)) {
        Screen::showMessage("");
        if (const int k = pictureAt(board, click); zt == 0 && k >= 0) {
            p = k;
            startPrompt();
        }
    }
    if (choosing) {
        if (const int line = choiceAt(click, true)) move(line);
        // Runs whether or not a line was hit: a click beside the choices dismisses them without a
        // move.
        clearSelect(true);
    }
    f_plot();
}

}  // namespace veskora
