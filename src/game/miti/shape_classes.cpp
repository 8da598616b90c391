/*
 * Runs two linked locks on sorting columns of a digit and a letter into four classes. Puzzle 23
 * draws its columns when it is first shown, keeps the answer as a string of class numbers, and
 * takes clicks on its buttons only while its lid is open. Once it is solved, puzzle 47 copies that
 * answer the next time it is drawn and also wants each class's two-digit number. Both keep the
 * player's input in `re_arr`, check it when `ok` is clicked, and open their doors through
 * unlock().
 */
#include "game/miti/shape_classes.h"

#include "game/common/click.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/miti/parts.h"
#include "game/world/clip_name.h"
#include "runtime/display.h"
#include "runtime/text.h"

namespace veskora {
namespace {

constexpr char kAccepted[] = "密码正确，门锁解除。", kWrong[] = "密码错误。", kOpened[] = "门锁已解除。";
constexpr int kClasses = 4;
constexpr int kShapeClasses = 23;
// The grey and the white of the buttons' tint, as a brightness: 0xCC of 0xFF, and none.
constexpr double kGrey = 0xCC / 255.0 - 1, kWhite = 0;

rt::Value zeros(int n) {
    rt::Value all = rt::Value::array();
    for (int k = 0; k < n; ++k) all.push(0);
    return all;
}

// The class buttons `b<first>`..`b5`: the one under the pointer white, the others grey.
void tintButtons(rt::DisplayObject* m, int first, double x, double y) {
    for (int k = first; k < _23_TuXingTuiLi::kLong; ++k)
        if (rt::DisplayObject* b = part(m, clipName("b", k))) b->brightness = hit(b, x, y, false) ? kWhite : kGrey;
}

void showButtons(rt::DisplayObject* c, const rt::Value& values) {
    // Class 0 is frame 1 and class 3 is frame 4.
    for (int k = 0; k < _23_TuXingTuiLi::kLong; ++k) showFrame(part(c, clipName("b", k)), values[size_t(k)].asInt() + 1);
}

// The first class button from `first` whose box holds the click moves to the next class.
bool turnButton(rt::DisplayObject* m, rt::Value& values, int first, const Click& click) {
    for (int k = first; k < _23_TuXingTuiLi::kLong; ++k) {
        if (!hit(part(m, clipName("b", k)), click, false)) continue;
        // Class 3 is followed by class 0.
        values[size_t(k)] = (values[size_t(k)].asInt() + 1) % kClasses;
        showButtons(m, values);
        return true;
    }
    return false;
}

// Solved: the door pair open, the close-up hidden, free exploration again.
void unlock(rt::DisplayObject* m, int side) {
    // `m` must not be null. Both callers get here only after a hit on `ok` inside `m`, which
    // proves it exists.
    Screen::showMessage(kAccepted);
    Sounds::f_sound("unlock");
    openDoor(side);
    setInputState(Input::Free);
    m->alpha = 0;
}

std::string spaced(const std::string& chars) {
    std::string line;
    // "203" becomes "2  0  3", with no gap at either end.
    for (char c : chars) line += (line.empty() ? "" : "  ") + std::string(1, c);
    return line;
}

}  // namespace

// --- the first shapes ---

const std::vector<ShapeClass>& _23_TuXingTuiLi::classes() {
    // The position in this list is the class number. Digits 0 and 8 occur in several classes, but
    // no letter occurs in two, so the letter settles a column.
    static const std::vector<ShapeClass> all = {
        {{0, 8}, "HIX"},
        {{0, 8}, "MTUVWY"},
        {{0, 3, 8}, "BCDEK"},
        {{1, 2, 4, 5, 6, 7, 9}, "AFGJLNPQRSZ"},
    };
    return all;
}

_23_TuXingTuiLi::_23_TuXingTuiLi() {
    re = 0;
    re_arr.push(zeros(kLong));
    re_arr.push(rt::Value::array());
    re_arr.push(rt::Value::array());
    re_arr.push("");
}

void _23_TuXingTuiLi::setUp() {
    // Each class goes in twice and all eight entries are shuffled, but only the first six become
    // columns. No class therefore appears more than twice, and at least three of the four appear.
    const rt::Value order = drawOrder({0, 1, 2, 3, 0, 1, 2, 3}, 2 * kClasses);
    std::string answer;
    rt::Value digits = rt::Value::array(), letters = rt::Value::array();
    for (size_t k = 0; k < order.size(); ++k) {
        const ShapeClass& c = classes()[size_t(order[k].asInt())];
        // An order of 2, 0, 3, 1, 1, 3, 0, 2 gives the answer "203113"; the last two entries still
        // get a digit and a letter, but these are not shown.
        if (k < size_t(kLong)) answer += std::to_string(order[k].asInt());
        digits.push(c.num[size_t(randomIn(0, int(c.num.size()) - 1))]);
        letters.push(std::string(1, c.zm[size_t(randomIn(0, int(c.zm.size()) - 1))]));
    }
    re_arr[0] = zeros(kLong);
    // The first column is given to the player: for "203113" the buttons start at 2, 0, 0, 0, 0, 0.
    re_arr[0][0] = answer[0] - '0';
    re_arr[1] = digits;
    re_arr[2] = letters;
    re_arr[3] = answer;
}

void _23_TuXingTuiLi::showMiti(const ViewDraw& drawing) {
    const auto clips = drawnClips(drawing);
    if (clips.empty()) return;
    // The draw happens once; later calls find an answer and keep the same columns.
    if (answer().empty()) setUp();
    std::string digits, letters;
    for (int k = 0; k < kLong; ++k) {
        digits += std::to_string(re_arr[1][size_t(k)].asInt());
        letters += re_arr[2][size_t(k)].asText();
    }
    for (rt::DisplayObject* c : clips) {
        if (auto* t = textPart(c, "t1")) t->setText(spaced(digits));
        if (auto* t = textPart(c, "t2")) t->setText(spaced(letters));
        showButtons(c, re_arr[0]);
        showFrame(part(c, "gai"), re.asInt() + 1);
    }
}

void _23_TuXingTuiLi::lidClick() {
    const Item* held = heldItem();
    // `re` is the lid: 0 shut, 1 open with the block in its socket. The block must be in state 1
    // to fit.
    if (re.asInt() == 0 && held && held->index == kGreyBlock && held->zt == 1) {
        Wpl::subItemAtOnce(kGreyBlock);
        re = 1;
        Sounds::f_sound("unlock");
    } else if (re.asInt() == 1) {
        giveBack(kGreyBlock);
        re = 0;
    }
    showMiti(shownView());
}

void _23_TuXingTuiLi::solve(const Click& click, bool) {
    if (closeUp(click) != CloseUpClick::Inside) return;
    rt::DisplayObject* m = viewClip("m");
    Screen::showMessage("");
    // The socket comes before the lid test, so taking the block out shuts the lid and ends this
    // click. It works after solving too, without changing `zt`.
    if (hit(part(m, "ao"), click, false)) lidClick();
    if (re.asInt() != 1) return;
    const bool onOk = hit(part(m, "ok"), click, true);
    if (zt != 0) {
        if (onOk) Screen::showMessage(kOpened);
        return;
    }
    // Turning starts at button 1, which keeps the given first column fixed. A click that turns a
    // button never also checks the code.
    if (turnButton(m, re_arr[0], 1, click) || !onOk) return;
    if (joined(re_arr[0]) == answer()) {
        zt = 1;
        unlock(m, 225);
    } else {
        Screen::showMessage(kWrong);
    }
}

void _23_TuXingTuiLi::mouseMove(double x, double y) { tintButtons(viewClip("m"), 1, x, y); }

// --- the second shapes ---

const char* const _47_TuXingTuiLi::arr[4] = {"01", "10", "02", "07"};

_47_TuXingTuiLi::_47_TuXingTuiLi() {
    re = "";
    re_arr.push(zeros(_23_TuXingTuiLi::kLong));
    re_arr.push(zeros(2 * _23_TuXingTuiLi::kLong));
    re_arr.push(rt::Value::array());
}

void _47_TuXingTuiLi::showMiti(const ViewDraw& drawing) {
    const auto clips = drawnClips(drawing);
    if (clips.empty()) return;
    const auto* first = static_cast<const _23_TuXingTuiLi*>(miti(kShapeClasses));
    // The answer is taken over only once, and only after puzzle 23 is solved. The cast relies on
    // the puzzle registered under 23 being of that class.
    if (re.asText().empty() && first && first->zt == 1) {
        re = first->answer();
        rt::Value wanted = rt::Value::array();
        // Class digits 0 to 3 index `arr`: "203113" becomes 02, 01, 07, 10, 10, 07, twelve digits
        // for the twelve wheels.
        for (char c : first->answer()) wanted.push(arr[c - '0']);
        re_arr[2] = wanted;
    }
    for (rt::DisplayObject* c : clips) {
        showButtons(c, re_arr[0]);
        showWheels(c, re_arr[1]);
    }
}

void _47_TuXingTuiLi::solve(const Click& click, bool) {
    // With a free pointer and nothing held, a click on the solved lock's scene object gives only
    // the message and does not reach closeUp().
    if (zt != 0 && inputState() == Input::Free && Wpl::now_item == -1 && hit(viewClip("s_m"), click, true)) {
        Screen::showMessage(kOpened);
        return;
    }
    if (closeUp(click) != CloseUpClick::Inside) return;
    rt::DisplayObject* m = viewClip("m");
    Screen::showMessage("");
    if (zt != 0) {
        Screen::showMessage(kOpened);
        return;
    }
    // Here all six buttons turn, the first one included. A button or wheel that takes the click
    // ends it.
    if (turnButton(m, re_arr[0], 0, click) || turnWheel(m, re_arr[1], click.x, click.y, false)) return;
    if (!hit(part(m, "ok"), click, true)) return;
    std::string wanted;
    for (size_t k = 0; k < re_arr[2].size(); ++k) wanted += re_arr[2][k].asText();
    // Until puzzle 23's answer has been taken over, no input is accepted. After that the classes
    // and the numbers must both match, and one message covers either mistake.
    if (!re.asText().empty() && joined(re_arr[0]) == re.asText() && joined(re_arr[1]) == wanted) {
        zt = 1;
        unlock(m, 11);
    } else {
        Screen::showMessage(kWrong);
    }
}

void _47_TuXingTuiLi::mouseMove(double x, double y) { tintButtons(viewClip("m"), 0, x, y); }

}  // namespace veskora
