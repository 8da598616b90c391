/*
 * Runs two door locks that are fed with blocks carrying hidden numbers. The first deals the
 * numbers into the block items when it is first drawn, looks each placed block up in a tune, and
 * opens once its four buttons show the notes found there. The second takes assemblies of three
 * blocks, copies their nine numbers behind its buttons, and opens when these are pressed in
 * ascending order, so it relies on the first lock's deal. Both keep their grooves in `re_arr`,
 * with 0 for an empty one, and are drawn from it.
 */
#include "game/miti/block_numbers.h"

#include <algorithm>
#include <string>

#include "game/common/click.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/item/assembly.h"
#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/miti/parts.h"
#include "game/world/clip_name.h"
#include "game/world/room.h"
#include "runtime/clip.h"
#include "runtime/display.h"
#include "runtime/text.h"

namespace veskora {
namespace {

constexpr int kNone = 0;  // an empty groove's block, number or note
constexpr int kPositions = 16;
constexpr int kClueRoom = 1;
constexpr char kCode[] = "Code:";

bool heldBlock(int state) {
    const Item* held = heldItem();
    return held && held->link == "组合方块" && held->zt == state;
}

// Yields 0 for a missing item and for one whose `re` holds no number, so callers can read 0 as
// "not dealt".
int hiddenNumber(int block) {
    const Item* it = item(block);
    return it && it->re.isNumber() ? it->re.asInt() : kNone;
}

void hideCloseUp(rt::DisplayObject* m) {
    if (m) m->alpha = 0;
}

void setText(rt::DisplayObject* clip, const std::string& name, const std::string& text) {
    // The qualified name is needed: an unqualified call would find this helper itself before the
    // namespace's own setText().
    veskora::setText(clip ? clip->asContainer() : nullptr, name, text);
}

}  // namespace

// --- the tune ---

const char* const _36_XiaoXingXing::names[7] = {"do", "re", "mi", "fa", "sol", "la", "si"};

_36_XiaoXingXing::_36_XiaoXingXing() {
    // Entry 0 holds the notes on the buttons, 1 to 7 and never 0, because showMiti() indexes
    // `names` with the note minus one. Entries 1 to 3 hold each groove's wanted note, hidden
    // number and block id.
    re_arr.push(rt::Value::Array{1, 1, 1, 1});
    for (int k = 0; k < 3; ++k) re_arr.push(rt::Value::Array{kNone, kNone, kNone, kNone});
    info = {"一个暗格。", "门锁解除。", "某处喇叭放出了声音……"};
}

void _36_XiaoXingXing::deal() {
    bool taken[kPositions] = {};
    for (int id = kFirstBlock; id <= kLastBlock; ++id) {
        // Draws again until a free position turns up; there are fewer blocks than positions, so
        // one is always left. Storing `at + 1` keeps a dealt number from ever being 0.
        int at = randomIn(0, kPositions - 1);
        while (taken[at]) at = randomIn(0, kPositions - 1);
        taken[at] = true;
        item(id)->re = at + 1;
    }
}

void _36_XiaoXingXing::showMiti(const ViewDraw& drawing) {
    for (rt::DisplayObject* c : drawnClips(drawing)) {
        // The first block stands for all of them, as deal() numbers the whole range at once. A
        // second deal would leave entries 1 and 2 of the placed blocks out of date.
        if (hiddenNumber(kFirstBlock) == kNone) deal();
        for (int k = 0; k < kGrooves; ++k) {
            const int block = re_arr[3][size_t(k)].asInt();
            rt::DisplayObject* groove = part(c, clipName("ge", k));
            showFrame(groove, block ? 2 : 1);
            if (block) showFrame(part(groove, "mc"), blockPicture(block));
            showFrame(part(c, clipName("btn", k)), block ? 2 : 1);
            setText(c, clipName("t", k), names[re_arr[0][size_t(k)].asInt() - 1]);
            setText(c, clipName("tt", k), std::to_string(re_arr[2][size_t(k)].asInt()));
        }
    }
    if (drawing.room == kClueRoom) showFrame(drawnClip(drawing, "t_m"), int(zt) + 1);
}

void _36_XiaoXingXing::grooveClick(int k) {
    const int block = re_arr[3][size_t(k)].asInt();
    if (heldBlock(1)) {
        // A filled groove swaps: its old block goes back before the new id overwrites it.
        if (block) giveBack(block);
        const int placed = Wpl::now_item, number = hiddenNumber(placed);
        re_arr[3][size_t(k)] = placed;
        re_arr[2][size_t(k)] = number;
        // Number 3 wants `tune[2]`, which is 6, so the button must come to show "la". A block
        // without a number wants no note.
        re_arr[1][size_t(k)] = number ? tune[number - 1] : kNone;
        Wpl::subItemAtOnce(placed);
        Sounds::f_sound("on");
    } else if (block) {
        giveBack(block);
        for (int e = 1; e <= 3; ++e) re_arr[size_t(e)][size_t(k)] = kNone;
    } else {
        Screen::showMessage(info[0]);
    }
    showMiti(shownView());
}

bool _36_XiaoXingXing::buttonClick(rt::DisplayObject* m, const Click& click) {
    for (int k = 0; k < kGrooves; ++k) {
        rt::DisplayObject* button = part(m, clipName("btn", k));
        // A button answers only while its groove is filled.
        if (!re_arr[3][size_t(k)].asInt() || !hit(button, click, true)) continue;
        // Steps through 1 to 7 and round again: 6 % 7 + 1 is 7, 7 % 7 + 1 is 1.
        const int note = re_arr[0][size_t(k)].asInt() % 7 + 1;
        re_arr[0][size_t(k)] = note;
        if (auto* b = dynamic_cast<rt::Clip*>(button)) b->gotoAndPlay(3);
        setText(m, clipName("t", k), names[note - 1]);
        Sounds::f_sound("m" + std::to_string(note));
        return true;
    }
    return false;
}

// `set` has four digits, one for each button, while `wanted` skips grooves without a note. The two
// can therefore match only when all four grooves want one: "576" never equals a four-digit text.
bool _36_XiaoXingXing::tuned() const {
    std::string set, wanted;
    for (int k = 0; k < kGrooves; ++k) {
        set += std::to_string(re_arr[0][size_t(k)].asInt());
        if (const int note = re_arr[1][size_t(k)].asInt()) wanted += std::to_string(note);
    }
    return set == wanted;
}

void _36_XiaoXingXing::solve(const Click& click, bool) {
    if (hit(viewClip("t_m"), click, true)) {
        Sounds::f_bgm("clear");
        Sounds::f_bgm("xiaoxingxing");
        Screen::showMessage(info[2]);
    }
    if (closeUp(click) != CloseUpClick::Inside) return;
    rt::DisplayObject* m = viewClip("m");
    for (int k = 0; k < kGrooves; ++k)
        if (hit(part(m, clipName("ge", k)), click, true)) {
            grooveClick(k);
            break;
        }
    // Grooves are served above this test, so their blocks do not depend on the lock being shut,
    // but the buttons do. tuned() runs after either kind of click, so placing the last block can
    // open the door as well.
    if (zt != 0) return;
    buttonClick(m, click);
    if (!tuned()) return;
    zt = 1;
    Screen::showMessage(info[1]);
    setInputState(Input::Free);
    hideCloseUp(m);
    openDoor(123);
    Sounds::f_sound("unlock");
}

// --- the nine buttons ---

_41_Block::_41_Block() {
    // `re` counts the filled grooves. Entry 0 of `re_arr` holds the assembly in each groove, entry
    // 1 the numbers behind the nine buttons.
    re = 0;
    re_arr.push(rt::Value::Array{kNone, kNone, kNone});
    re_arr.push(rt::Value::Array{kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone});
    info = {"一个长方形暗格。", "门锁解除。"};
}

void _41_Block::showMiti(const ViewDraw& drawing) {
    for (rt::DisplayObject* c : drawnClips(drawing)) {
        for (int k = 0; k < kGrooves; ++k) {
            const Item* assembly = item(re_arr[0][size_t(k)].asInt());
            rt::DisplayObject* groove = part(c, clipName("ge", k));
            showFrame(groove, re_arr[0][size_t(k)].asInt() ? 2 : 1);
            if (!re_arr[0][size_t(k)].asInt() || !assembly) continue;
            const Slots slots = slotsOf(assembly->zuheArr);
            for (int s = 0; s < 3; ++s) showFrame(part(groove, clipName("mc", s)), blockPicture(slots[size_t(s)]));
        }
        setText(c, "tt", kCode);
        if (rt::DisplayObject* tips = part(c, "tips")) tips->tint = rt::Tint{zt == 1 ? 0x00FF00u : 0xFF0000u, 1};
    }
}

void _41_Block::clearEntry() {
    entered.clear();
    setText(viewClip("m"), "tt", kCode);
}

void _41_Block::press(rt::DisplayObject* m, const Click& click) {
    for (int k = 0; k < 3 * kGrooves; ++k) {
        if (!hit(part(m, clipName("b", k)), click, true)) continue;
        entered.push_back(re_arr[1][size_t(k)].asInt());
        if (rt::TextField* t = textPart(m, "tt")) t->setText(t->text() + "*");
        Sounds::f_sound("select");
        // A block without a hidden number counts as 0. If none had one, nine presses would spell
        // the same zeros as the wanted text, so an entry that begins with 0 is not compared.
        if (entered.front() == kNone) break;
        std::vector<int> numbers;
        for (size_t e = 0; e < re_arr[1].size(); ++e) numbers.push_back(re_arr[1][e].asInt());
        // Sorts a copy, since `re_arr[1]` must keep its order: index k belongs to button k.
        std::sort(numbers.begin(), numbers.end());
        std::string wanted, got;
        for (int n : numbers) wanted += std::to_string(n);
        for (int n : entered) got += std::to_string(n);
        // A wrong press is not reported. It stays in `entered`, and the entry cannot match until
        // clearEntry() empties it.
        if (got != wanted) break;
        zt = 1;
        Screen::showMessage(info[1]);
        Sounds::f_sound("unlock");
        openDoor(149);
        hideCloseUp(m);
        setInputState(Input::Free);
        showMiti(shownView());
        break;
    }
    if (hit(part(m, "clear_btn"), click, true)) clearEntry();
}

void _41_Block::takeAllBack() {
    re = 0;
    for (int k = 0; k < kGrooves; ++k) {
        if (const int assembly = re_arr[0][size_t(k)].asInt()) giveBack(assembly);
        re_arr[0][size_t(k)] = kNone;
        for (int c = 0; c < 3; ++c) re_arr[1][size_t(k + 3 * c)] = kNone;
    }
    showMiti(shownView());
    clearEntry();
}

void _41_Block::place(int k) {
    if (!heldBlock(3)) {
        Screen::showMessage(info[0]);
        return;
    }
    const Item& assembly = *heldItem();
    re = re.asInt() + 1;
    re_arr[0][size_t(k)] = assembly.index;
    const Slots slots = slotsOf(assembly.zuheArr);
    // Slot c of groove k goes to index k + 3c, so the last slot of groove 1 lands behind `b7`.
    // takeAllBack() clears by the same rule.
    for (int c = 0; c < 3; ++c) re_arr[1][size_t(k + 3 * c)] = hiddenNumber(slots[size_t(c)]);
    Wpl::subItemAtOnce(assembly.index);
    showMiti(shownView());
    Sounds::f_sound("on");
}

void _41_Block::solve(const Click& click, bool) {
    if (closeUp(click) != CloseUpClick::Inside) return;
    rt::DisplayObject* m = viewClip("m");
    Screen::showMessage("");
    if (zt == 0 && re.asInt() == kGrooves && Wpl::now_item == -1) press(m, click);
    if (hit(part(m, "back_btn"), click, true) && Wpl::now_item == -1) takeAllBack();
    // Only an empty groove accepts an assembly, so `re` cannot pass three; filled grooves are
    // emptied together by `back_btn`.
    for (int k = 0; k < kGrooves; ++k)
        if (re_arr[0][size_t(k)].asInt() == kNone && hit(part(m, clipName("ge", k)), click, true)) {
            place(k);
            return;
        }
}

}  // namespace veskora
