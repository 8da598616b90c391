/*
 * Gives single items their own behaviour through special(), which serves both clicks and redraws:
 * Wpl calls it after setting a picture to the item's state, passing the pointer's position. Items
 * that answer clicks first test that they are being inspected and were hit, while the others
 * ignore the click and correct their pictures. Several take their content from a lock (miti), so
 * that clue and solution agree.
 */
#include "game/item/special_items.h"

#include "game/common/click.h"
#include "game/common/screen.h"
#include "game/common/sounds.h"
#include "game/item/assembly.h"
#include "game/item/coord_note.h"
#include "game/item/items.h"
#include "game/item/wpl.h"
#include "game/miti/ascii_note.h"
#include "game/miti/miti.h"
#include "game/world/clip_name.h"
#include "game/world/room.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"
#include "runtime/text.h"

namespace veskora {
namespace {

// The inspected item's state clip when this call is a click on it, else null.
rt::Clip* clickedState(const Item& it, const Click& click, bool shape) {
    if (!Wpl::inspecting(it.index)) return nullptr;
    rt::Clip* state = Wpl::inspectState();
    return state && state->hitTestPoint(click.x, click.y, shape) ? state : nullptr;
}

bool hitsChild(rt::Clip& parent, const std::string& name, const Click& click) {
    auto c = parent.child(name);
    return c && c->hitTestPoint(click.x, click.y, true);
}

// Every picture of the item that is up now: in the world while untaken, in the inspect view,
// and in the first bar cell of the page shown that holds it.
template <class F>
void forEachPicture(const Item& it, F draw) {
    // The three sources are independent, so one call can draw the same item in the bar and in the
    // inspect view.
    if (it.get == 0)
        if (auto spot = it.getPath(true))
            if (auto state = spot->child<rt::Clip>("mc")) draw(*state);
    if (Wpl::inspecting(it.index))
        if (rt::Clip* state = Wpl::inspectState()) draw(*state);
    if (rt::Clip* state = Wpl::cellState(it.index)) draw(*state);
}

// Without a runtime the result is 0, which gives the picture piece state 1.
double random01() { return rt::Runtime::exists() ? rt::Runtime::current().random() : 0; }

constexpr const char* kCardText = "t";

}  // namespace

// --- the code box ---

_24_Box::_24_Box(const ItemRow& row) : Item(row) { re = "617254938"; }

// Only adds digits, and only while the keypad frame shows. The first key hit ends the search, so
// one press adds at most one digit; checking is left to special().
void _24_Box::mouseDown(double x, double y) {
    rt::Clip* state = Wpl::inspectState();
    if (!state || state->currentFrame() != 2) return;
    auto pad = state->child<rt::Clip>("m");
    if (!pad) return;
    for (int k = 1; k <= 9; ++k) {
        auto key = pad->child(clipName("b", k));
        if (!key || !key->hitTestPoint(x, y, true)) continue;
        mm += std::to_string(k);
        key->alpha = 1;
        Sounds::f_sound("select");
        return;
    }
}

// The item's zt says whether the box is locked (1) or open (3), and the clip's frame says what is
// shown: 1 closed, 2 keypad, 3 open. The keypad always starts with no digits.
void _24_Box::special(const Click& click) {
    rt::Clip* state = clickedState(*this, click, true);
    if (!state) return;
    if (zt == 1 && state->currentFrame() == 1) {
        state->gotoAndStop(2);
        mm.clear();
    } else if (zt == 1 && state->currentFrame() == 2) {
        auto pad = state->child<rt::Clip>("m");
        if (!pad) return;
        // Each click on the keypad dims all keys again, undoing the highlight that mouseDown gave
        // the pressed one.
        for (int k = 1; k <= 9; ++k)
            if (auto key = pad->child(clipName("b", k))) key->alpha = 0.5;
        if (hitsChild(*pad, "ok", click)) {
            if (mm == re.asText()) {
                // The state is kept on the item, not just on the clip, so a later inspection opens
                // directly at frame 3.
                zt = 3;
                state->gotoAndStop(3);
                Sounds::f_sound("on");
            } else {
                // The digits stay: more are appended to the wrong ones until a reset.
                Screen::showMessage(textAt(tips, 0));
                Sounds::f_sound("off");
            }
        } else if (hitsChild(*pad, "reset", click)) {
            mm.clear();
            Screen::showMessage(textAt(tips, 1));
            Sounds::f_sound("off");
        } else {
            Screen::showMessage("");
        }
    } else if (zt == 3 && hitsChild(*state, "obj", click)) {
        Wpl::subItem(index);
        if (Item* key = item(25)) key->gt();
    }
}

// --- the book ---

void _64_Book::special(const Click& click) {
    rt::Clip* state = clickedState(*this, click, true);
    Item* block = item(55);
    if (!state || !block) return;
    if (state->currentFrame() == 1) {
        state->gotoAndStop(2);
        if (auto obj = state->child<rt::Clip>("obj")) {
            // Alpha 0 hides the block but leaves the child in place, so the get test below is what
            // prevents a second taking.
            obj->alpha = block->get == 0 ? 1 : 0;
            if (auto pic = obj->child<rt::Clip>("mc1")) pic->gotoAndStop(blockPicture(block->index));
        }
    } else if (state->currentFrame() == 2 && block->get == 0 && hitsChild(*state, "obj", click)) {
        block->gt();
    }
}

// --- the card ---

void _39_Card::special(const Click& click) {
    rt::Clip* state = clickedState(*this, click, false);
    if (!state) return;
    if (state->currentFrame() == 1) {
        // The card turns before the text field is looked up, because the lookup searches the frame
        // now shown.
        state->gotoAndStop(2);
        const Miti* lock = miti(22);
        const auto& rows = asciiNote();
        // A lock without a numeric answer gives -1, and a row outside the table leaves the text
        // empty.
        const int row = lock && lock->re.isNumber() ? lock->re.asInt() : -1;
        if (auto t = state->child<rt::TextField>(kCardText))
            t->setText(row >= 0 && size_t(row) < rows.size() ? rows[size_t(row)].characters : "");
        Screen::showMessage(textAt(tips, 0));
    } else {
        state->gotoAndStop(1);
        Screen::showMessage(infoNow());
    }
}

// --- tile 14 ---

void _14_Block::special(const Click& click) {
    // Nothing here turns the tile back; f_ck sets the picture to its zt whenever the item is
    // inspected anew.
    if (rt::Clip* state = clickedState(*this, click, false)) state->gotoAndStop(2);
}

// --- note 31 ---

void _31_YuanZhouLv::special(const Click&) {
    const Miti* keypad = miti(18);
    // With zt 2 and a keypad answer of 4 the note shows frame 4; without a numeric answer it falls
    // back to frame 2. Any other zt shows frame 1.
    const int soaked = keypad && keypad->re.isNumber() ? keypad->re.asInt() : zt;
    const int frame = zt == 2 ? soaked : 1;
    forEachPicture(*this, [&](rt::Clip& state) { state.gotoAndStop(frame); });
}

// --- note 41 ---

void _41_DiLi::special(const Click&) {
    Miti* lock = miti(24);
    if (!lock) return;
    forEachPicture(*this, [&](rt::Clip& state) {
        auto t = state.child<rt::TextField>(kCardText);
        if (!t) return;
        // The first entry alone tells whether the rectangle was drawn. It is stored in the lock,
        // so later pictures repeat the same numbers and the lock shares them.
        if (lock->re_arr[0].isAbsent() || lock->re_arr[0].isNull()) {
            const NoteRect drawn = drawNoteRect(random01);
            for (size_t k = 0; k < drawn.size(); ++k) lock->re_arr[k] = drawn[k];
        }
        const rt::Value& v = lock->re_arr;
        t->setText(coordinateText({v[0].asInt(), v[1].asInt(), v[2].asInt(), v[3].asInt()}));
    });
}

// --- the picture piece ---

_28_Pazzle::_28_Pazzle(const ItemRow& row) : Item(row) { zt = 1 + int(random01() * 3); }

void _28_Pazzle::special(const Click&) {
    forEachPicture(*this, [&](rt::Clip& state) { state.gotoAndStop(zt); });
}

// --- the lighter ---

void _67_Lighter::special(const Click&) {
    // An empty placement means not yet placed. Once set it has two entries, so the lighter never
    // moves to the other room through here.
    if (p.size() != 0) return;
    for (int room : {65, 66}) {
        if (room != Room::room) continue;
        p = rt::Value::Array{room, 1};
        showItem();
        return;
    }
}

}  // namespace veskora
