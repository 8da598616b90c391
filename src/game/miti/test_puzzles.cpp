/*
 * Puzzle 1 waits for an item, while puzzles 5 and 6 work as a pair through shared state. Drawing
 * puzzle 5 picks a button and writes the wanted press counts into puzzle 6's `re_arr[1]`. Puzzle 6
 * counts the presses and compares them when `ok` is clicked, so it cannot be answered before
 * puzzle 5 has been drawn.
 */
#include "game/miti/test_puzzles.h"

#include <string>

#include "game/common/click.h"
#include "game/common/screen.h"
#include "game/common/states.h"
#include "game/miti/parts.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"
#include "runtime/text.h"

namespace veskora {
namespace {

constexpr int kBalm = 3;  // item 3, the medicine puzzle 1 wants
constexpr int kTwice = 2;
// Puzzle 5's colours by `re`: red, orange, yellow, green, cyan, blue, magenta, grey.
constexpr uint32_t kColours[Miti6::kButtons] = {0xFF0000, 0xFF9900, 0xFFFF00, 0x00FF00,
                                                0x00FFFF, 0x0000FF, 0xFF00FF, 0x666666};
constexpr double kHover = 150.0 / 255;  // a brightness filter of strength 150

std::string button(int k) { return "b" + std::to_string(k); }

}  // namespace

Miti1::Miti1() { obj = {kBalm}; }

void Miti1::solve(const Click& click, bool) {
    if (inputState() != Input::Free || !hit(viewClip("m"), click.x, click.y, true)) return;
    if (zt != 0) {
        Screen::showMessage("已解开。");
        return;
    }
    Screen::showMessage("需要<font color='#00ff00'>云南白药</font>。");
    useItem();
    // `zt` was 0 when useItem() was called, so a nonzero value here means that this very click
    // solved the puzzle.
    if (zt != 0) Screen::showMessage("谜题" + std::to_string(index) + "解开了。");
}

void Miti5::showMiti(const ViewDraw& drawing) {
    const auto clips = drawnClips(drawing);
    if (clips.empty()) return;
    Miti* buttons = miti(6);
    // The button is drawn only while puzzle 6 has no target. Later redraws keep the same `re` and
    // so the same colour.
    if (buttons && buttons->re_arr[1].size() == 0) {
        // The product is cut to a whole number: a draw of 0.4 gives 3.2, so button 3 and the
        // target 0,0,0,2,0,0,0,0.
        re = int(rt::Runtime::current().random() * Miti6::kButtons);
        rt::Value target = rt::Value::array();
        for (int k = 0; k < Miti6::kButtons; ++k) target.push(k == re.asInt() ? kTwice : 0);
        buttons->re_arr[1] = target;
    }
    const int colour = re.asInt();
    if (colour < 0 || colour >= Miti6::kButtons) return;
    for (rt::DisplayObject* clip : clips)
        if (auto* t = dynamic_cast<rt::TextField*>(part(clip, "t"))) t->textColor = kColours[colour];
}

// Slot 1 takes the target from puzzle 5. Left empty, it means that none has been drawn yet.
Miti6::Miti6() { re_arr = rt::Value::Array{rt::Value::array(), rt::Value::array()}; }

void Miti6::showMiti(const ViewDraw& drawing) {
    rt::DisplayObject* m = drawnClip(drawing, "m");
    for (int k = 0; k < kButtons; ++k)
        if (auto* b = dynamic_cast<rt::Clip*>(part(m, button(k)))) b->gotoAndStop(k + 1);
}

void Miti6::solve(const Click& click, bool) {
    rt::DisplayObject* m = viewClip("m");
    if (inputState() != Input::Free || !hit(m, click.x, click.y, true)) {
        // A click outside the panel, or in another input state, throws away the presses made so
        // far.
        counts_.fill(0);
        return;
    }
    for (int k = 0; k < kButtons; ++k)
        if (hit(part(m, button(k)), click.x, click.y, false)) ++counts_[size_t(k)];
    if (!hit(part(m, "ok"), click.x, click.y, true)) return;
    const rt::Value& target = re_arr[1];
    // An empty target fails on its size here, so the loop below never reads past its end.
    bool right = target.size() == size_t(kButtons);
    // The counts must match exactly: a third press of the wanted button, or one press of another,
    // fails.
    for (int k = 0; right && k < kButtons; ++k) right = counts_[size_t(k)] == target[size_t(k)].asInt();
    if (right) Screen::showMessage("支线2已解开。");
    counts_.fill(0);
}

void Miti6::mouseMove(double x, double y) {
    rt::DisplayObject* m = viewClip("m");
    for (int k = 0; k < kButtons; ++k)
        if (auto* b = part(m, button(k))) b->brightness = hit(b, x, y, false) ? kHover : 0;
}

}  // namespace veskora
