/*
 * Runs a two-stage code lock whose digits are read off numbered seats in another room. The
 * constructor fills `re_arr[0]` with each seat's digit and drawCode() puts the current code in
 * `re_arr[1]`. In the hall, the chart marks that code's seats and a click on a seat stores it in
 * `re` for showSeat(). At the panel, the wheels fill `arr`, which codeEntered() compares with the
 * code. `zt` counts the stages solved, and solving the first draws a new code.
 */
#include "game/miti/seat_code.h"

#include <numeric>
#include <string>
#include <vector>

#include "game/common/click.h"
#include "game/common/screen.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/miti/parts.h"
#include "game/world/room.h"
#include "runtime/clip.h"

namespace veskora {
namespace {

constexpr int kPanelRoom = 41, kHall = 44, kSeatView = 6;
constexpr int kSeatClips = 40;  // seat 40 has a clip but shows no digit
constexpr int kFirstStageTwoSeat = 40;
constexpr int kStages = 2;
// How strongly the chart marks the code's seats, first digit first.
constexpr std::array<double, _9_Chair::kCodeLength> kMarks = {0.8, 0.65, 0.5, 0.35, 0.2};

std::string numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

}  // namespace

_9_Chair::_9_Chair() {
    const double step = randomIn(10, 30) / 10.0;  // 1.0 to 3.0
    // The digits must be in place before drawCode(), which looks up each drawn seat in
    // `re_arr[0]`.
    re_arr = rt::Value::Array{seatDigits(step), rt::Value::array()};
    drawCode(1, kReadable);
}

rt::Value _9_Chair::seatDigits(double step) {
    rt::Value digits = rt::Value::Array{""};  // no seat 0
    int n = 1;
    for (int seat = 1; seat <= kSeats; ++seat) {
        // With step 1.5 the seats run 1, 2, 4, 5, 7, 8; the seventh would be int(1 + 6 * 1.5) =
        // 10, so it becomes 1 and the run repeats. Every digit stays within 1 to 9, the digits the
        // wheels offer.
        int digit = int(1 + (n - 1) * step);
        if (digit > 9) {
            digit = 1;
            n = 1;
        }
        // `n` restarts at 1 and is then raised, so the seat after a reset gets the second digit of
        // the run, not another 1.
        digits.push(digit);
        ++n;
    }
    return digits;
}

// Five different seats of `firstSeat`..`lastSeat`, in the order drawn: [digit, seat] each.
void _9_Chair::drawCode(int firstSeat, int lastSeat) {
    std::vector<int> range(size_t(lastSeat - firstSeat + 1));
    std::iota(range.begin(), range.end(), firstSeat);
    const rt::Value seats = drawOrder(range, kCodeLength);
    rt::Value code = rt::Value::Array{""};  // the code from index 1
    // The order inside each pair matters: codeEntered() reads the digit at 0 and the chart reads
    // the seat at 1.
    for (const rt::Value& seat : seats.arr()) code.push(rt::Value::Array{re_arr[0][seat.asInt()], seat});
    re_arr[1] = code;
}

void _9_Chair::showCompartments(rt::DisplayObject* clip) const {
    rt::DisplayObject *first = part(clip, "mc1"), *second = part(clip, "mc2");
    if (!first || !second) return;
    showFrame(first, zt >= 1 ? 2 : 1);
    showFrame(second, zt >= 2 ? 2 : 1);
}

void _9_Chair::showSeat(const ViewDraw& drawing) const {
    rt::DisplayObject* digit = drawnClip(drawing, "t_m");
    if (!digit || drawing.room != kHall || drawing.cam != kSeatView) return;
    const int seat = re.asInt();
    // Seat 40 can be clicked but lies past kReadable, so its close view hides the digit clip.
    digit->visible = seat >= 1 && seat <= kReadable;
    if (digit->visible) showFrame(digit, re_arr[0][seat].asInt());
}

void _9_Chair::showMiti(const ViewDraw& drawing) {
    rt::DisplayObject* clip = firstDrawn(drawing);
    if (clip) {
        showCompartments(clip);
        // Frame 1 of a wheel stands for sx[0], which is 1, so the wheels drawn and the digits in
        // `arr` are reset together.
        for (int k = 1; k <= kCodeLength; ++k) showFrame(part(clip, numbered("t", k)), 1);
        // The map's preview of the panel's view leaves the player's own wheels as they stand.
        if (!drawing.preview) arr.fill(sx[0]);
    }
    showSeat(drawing);
}

// Room 44: the seat chart opens on its scene object and closes on any click; a seat is
// looked at close, where its digit shows.
void _9_Chair::inHall(const Click& click) {
    if (rt::DisplayObject* outside = viewClip("s_m")) {
        rt::DisplayObject* chart = viewClip("m");
        if (!chart) return;
        // The chart's alpha doubles as its open flag: 0 is closed and 1 is open.
        if (inputState() == Input::Free && chart->alpha == 0 && hit(outside, click, true)) {
            chart->alpha = 1;
            // The code starts at index 1 after a placeholder, hence `k + 1`, while kMarks starts
            // at 0. The first digit's seat gets 0.8 and the fifth 0.2, which tells the player the
            // order.
            for (int k = 0; k < kCodeLength; ++k)
                if (rt::DisplayObject* mark = part(chart, numbered("c", re_arr[1][k + 1][1].asInt())))
                    mark->alpha = kMarks[size_t(k)];
            setInputState(Input::CloseUp);
        } else if (chart->alpha == 1) {
            chart->alpha = 0;
            setInputState(Input::FreeNextFrame);
        }
        return;
    }
    if (inputState() != Input::Free) return;
    for (int seat = 1; seat <= kSeatClips; ++seat) {
        if (!hit(onView(numbered("c", seat)), click, true)) continue;
        // The current view is saved before the jump to the seat view.
        Room::s_cam = Room::cam;
        Room::goTo(Room::floor, Room::room, kSeatView);
        // showSeat() takes its seat from here, so it is set before turn().
        re = seat;
        if (Room* room = gameRoom()) room->turn();
        return;
    }
}

bool _9_Chair::codeEntered() const {
    for (int k = 0; k < kCodeLength; ++k)
        if (arr[size_t(k)] != re_arr[1][k + 1][0].asInt()) return false;
    return true;
}

void _9_Chair::atPanel(const Click& click) {
    rt::DisplayObject* panel = viewClip("m");
    rt::DisplayObject* ok = part(panel, "ok");
    if (inputState() != Input::Free || zt >= kStages || !ok || !hit(panel, click, true)) return;
    for (int k = 1; k <= kCodeLength; ++k) {
        auto* wheel = dynamic_cast<rt::Clip*>(part(panel, numbered("t", k)));
        if (!hit(wheel, click, false)) continue;
        // Frame 9 wraps to frame 1. The digits follow sx, so clicks starting from 1 show 4, then
        // 7, then 2.
        const int frame = wheel->currentFrame() % int(sx.size()) + 1;
        wheel->gotoAndStop(frame);
        arr[size_t(k - 1)] = sx[size_t(frame - 1)];
        break;
    }
    if (!hit(ok, click, false)) return;
    if (!codeEntered()) {
        Screen::showMessage("密码错误。");
        return;
    }
    zt += 1;
    showCompartments(panel);
    showItem();
    Sounds::f_sound("on");
    // Only the first success draws again, now from seats 40 to 78, whose digits are not shown.
    // After the second, `zt` equals kStages and the panel ignores clicks.
    if (zt == 1) drawCode(kFirstStageTwoSeat, kSeats);
    Screen::showMessage("密码正确。");
}

void _9_Chair::solve(const Click& click, bool) {
    if (Room::room == kHall) inHall(click);
    if (Room::room == kPanelRoom) atPanel(click);
}

}  // namespace veskora
