#include "game/miti/books.h"

#include <algorithm>

#include "game/common/click.h"
#include "game/common/screen.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/juqing/movie/movie.h"
#include "game/miti/parts.h"
#include "game/world/room.h"
#include "runtime/clip.h"

namespace veskora {
namespace {

constexpr int kLibrary = 24, kShelfBView = 4, kShelfAView = 5;
constexpr int kGap = 6;   // the position on shelf B whose book is missing
constexpr int kBook = 64;  // the book that fills it
constexpr int kDoorShelf = 61, kDoorKeys = 221;
constexpr char kBookcase[] = "m39_bookcase";
constexpr char kSolved[] = "答案正确。";

rt::DisplayObject* key(rt::DisplayObject* keyboard, int k) { return part(keyboard, "b" + std::to_string(k)); }

// An arrangement of the ten kinds.
rt::Value drawShelf() { return drawOrder({_39_Books::pic.begin(), _39_Books::pic.end()}, _39_Books::kBooks); }

void hideKeys(rt::DisplayObject* keyboard) {
    for (int k = 0; k < _39_Books::kBooks; ++k)
        if (rt::DisplayObject* b = key(keyboard, k)) b->alpha = 0;
}

}  // namespace

void _39_Books::setUp() {
    rt::Value a, b;
    do {
        a = drawShelf();
        b = drawShelf();
    } while (a == b);
    rt::Value pulled = rt::Value::array(), differs = rt::Value::array();
    for (int k = 0; k < kBooks; ++k) {
        pulled.push(int(gameRandom() * 2));
        differs.push(a[size_t(k)] == b[size_t(k)] ? 0 : 1);
    }
    re_arr = rt::Value::Array{a, b, pulled, differs, 0};
    re = kGap;
}

std::array<int, _39_Books::kBooks> _39_Books::pulled() const {
    std::array<int, kBooks> states{};
    for (int k = 0; k < kBooks; ++k) states[size_t(k)] = re_arr[kPulled][size_t(k)].asInt();
    return states;
}

bool _39_Books::matches(const std::array<int, kBooks>& states) const {
    for (int k = 0; k < kBooks; ++k)
        if (states[size_t(k)] != re_arr[kDiffers][size_t(k)].asInt()) return false;
    return true;
}

// View 4 shows shelf B with its gap; every other view of the library shows shelf A, its books
// standing as pulled once the gap has been filled.
void _39_Books::showShelf(rt::DisplayObject* shelf, int view) const {
    const Slot shown = view == kShelfBView ? kShelfB : kShelfA;
    for (int k = 0; k < kBooks; ++k) {
        rt::DisplayObject* b = partAt(shelf, k);
        if (!b) continue;
        if (shown == kShelfA && zt != 0) showFrame(b, re_arr[kPulled][size_t(k)].asInt() + 1);
        showFrame(part(b, "mc"), re_arr[shown][size_t(k)].asInt() + 1);
        if (k == re.asInt()) b->visible = shown == kShelfA || re_arr[kPlaced].asInt() == 1;
    }
    // The outline that marks the missing book belongs to shelf B only.
    if (rt::DisplayObject* gap = part(shelf, "gap")) gap->visible = shown == kShelfB;
}

void _39_Books::showMiti(const ViewDraw& drawing) {
    showFrame(onDrawn(drawing, kBookcase), zt >= 2 ? 2 : 1);
    rt::DisplayObject* clip = firstDrawn(drawing);
    if (!clip) return;
    if (re_arr.size() == 0) setUp();
    if (drawing.room == kLibrary) {
        showShelf(clip, drawing.cam);
        return;
    }
    if (!drawing.preview) qin.fill(0);
    hideKeys(clip);
}

// Stage 1: the book goes into the gap, and comes back out on the next click.
void _39_Books::placeOrTake(rt::DisplayObject* shelf, const Click& click) {
    if (!hit(partAt(shelf, re.asInt()), click, true)) return;
    if (re_arr[kPlaced].asInt() == 0) {
        if (Wpl::now_item != kBook) return;
        Wpl::subItem(kBook);
        re_arr[kPlaced] = 1;
        if (zt == 0) zt = 1;
        Sounds::f_sound("on");
        Screen::showMessage("放上了书本。");
    } else if (Item* taken = item(kBook)) {
        taken->gt();
        // A full bar refuses it: the book then stays on the shelf rather than vanish.
        if (std::find(Wpl::get.begin(), Wpl::get.end(), kBook) != Wpl::get.end()) re_arr[kPlaced] = 0;
    }
    showShelf(shelf, kShelfBView);
}

// Stage 2: a book of shelf A is pulled or pushed back; the shelf is right when exactly the
// books where the shelves differ stand pulled.
void _39_Books::pull(rt::DisplayObject* shelf, const Click& click) {
    for (int k = 0; k < kBooks; ++k) {
        rt::DisplayObject* b = partAt(shelf, k);
        if (!hit(b, click, true)) continue;
        rt::Value& state = re_arr[kPulled][size_t(k)];
        state = 1 - state.asInt();
        showFrame(b, state.asInt() + 1);
        break;
    }
    if (!matches(pulled())) return;
    zt = 2;
    openDoor(kDoorShelf);
    Screen::showMessage(kSolved);
    Sounds::f_sound("on");
    Movie::play("Change", {.puzzle = index});
}

// Stage 3: the click that ends a key's press counts it; the keys are right when each
// position where the shelves differ was played once and no other.
void _39_Books::play(rt::DisplayObject* keyboard) {
    if (down != -1) qin[size_t(down)] += 1;
    down = -1;
    hideKeys(keyboard);
    if (zt != 2 || !matches(qin)) return;
    zt = 3;
    openDoor(kDoorKeys);
    Sounds::f_sound("on");
    Movie::play("Change", {.puzzle = index});
}

void _39_Books::solve(const Click& click, bool) {
    if (hit(part(onView(kBookcase), "mc"), click, true)) Screen::showMessage("");
    rt::DisplayObject* clip = viewClip("m");
    if (!clip || inputState() != Input::Free || re_arr.size() == 0) return;
    if (Room::room != kLibrary) {
        if (zt != 3) play(clip);
        return;
    }
    if (Room::cam == kShelfBView) {
        placeOrTake(clip, click);
    } else if (Room::cam == kShelfAView && zt == 1) {
        pull(clip, click);
    } else if (Room::cam == kShelfAView && zt >= 2 && hit(clip, click, true)) {
        Screen::showMessage(kSolved);
    }
}

void _39_Books::mouseDown(double x, double y) {
    rt::DisplayObject* keyboard = viewClip("m");
    if (Room::room == kLibrary || inputState() != Input::Free || zt == 3) return;
    for (int k = 0; k < kBooks; ++k) {
        rt::DisplayObject* pressed = key(keyboard, k);
        if (!hit(pressed, x, y, true)) continue;
        hideKeys(keyboard);
        pressed->alpha = 0.4;
        Sounds::f_sound("select");
        down = k;
        return;
    }
}

}  // namespace veskora
