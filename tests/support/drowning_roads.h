#pragma once
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/miti/seat_code.h"
#include "support/line1_roads.h"

namespace veskora::testing {

// Stretches of the roads to the flooded door of room 73 (the drowning): its two sides 203/204
// and door 93 to the lifts of the third floor both take key 42, the spade key of the seat panel
// on line 1's corridor.

namespace seats {
// The opacity a clip is drawn with, as `print` tells it.
inline double alphaOf(Driver& d, const std::string& path) {
    const std::string line = d.read("print " + path);
    const size_t at = line.find(" alpha=");
    return at == std::string::npos ? -1 : std::stod(line.substr(at + 7));
}

// With the chart of room 44 open: the seats it marks, the darkest mark first, as the code's
// digits stand in order. Only seats 1 to 39 have a readable digit, so the first code lies there.
inline std::vector<int> markedSeats(Driver& d) {
    std::vector<std::pair<double, int>> marks;
    for (int seat = 1; seat <= _9_Chair::kReadable; ++seat)
        if (const double alpha = alphaOf(d, "mc.r.m9.c" + std::to_string(seat)); alpha > 0) marks.push_back({alpha, seat});
    std::sort(marks.rbegin(), marks.rend());
    std::vector<int> order;
    for (const auto& mark : marks) order.push_back(mark.second);
    return order;
}

// From the hall's view 3: the digit written on `seat` (seats 1 to 20 in view 4, 21 to 40 in
// view 5), seen close in view 6; back in view 3.
inline int seatDigit(Driver& d, int seat) {
    using line5::act;
    act(d, seat <= 20 ? "mc.r.h1" : "mc.r.h2");
    act(d, "mc.r.c" + std::to_string(seat));
    const int digit = d.frameOf("mc.r.t_m9");
    act(d, "fx.f1");
    act(d, "mc.r.h3");
    return digit;
}

// In front of the panel (41:5): wheel k turned on until it shows `digit`.
inline void setWheel(Driver& d, int k, int digit) {
    const std::string wheel = "mc.r.m9.t" + std::to_string(k);
    for (size_t turns = 0; turns < _9_Chair::sx.size(); ++turns) {
        const int frame = d.frameOf(wheel);
        if (frame >= 1 && _9_Chair::sx[size_t(frame - 1)] == digit) return;
        line5::act(d, wheel);
    }
    ADD_FAILURE() << "wheel " << k << " never shows " << digit << d.where();
}
}  // namespace seats

// Line 1, from its landing in 41:1: the seat chart of the small hall (room 44, through the open
// door 95) marks five seats; the digits written on them, read close in order, open the panel of
// 41:5, whose first compartment holds key 42. Leaves the player at the panel with the key.
inline void line1SpadeKey(Driver& d) {
    using namespace line5;
    d.step("line 1: the seat chart");
    turn(d, "fx.f1");
    through(d, "d95");
    act(d, "mc.r.s_m9");
    const std::vector<int> marked = seats::markedSeats(d);
    ASSERT_EQ(marked.size(), size_t(_9_Chair::kCodeLength)) << "the chart marks the code's seats" << d.where();
    act(d, "450 150");
    d.frames(10);
    d.step("line 1: the marked seats");
    turn(d, "fx.f3");
    std::string code;
    for (int seat : marked) code += char('0' + seats::seatDigit(d, seat));
    d.step("line 1: the seat panel, code " + code);
    turn(d, "fx.f4");
    through(d, "d96");
    turn(d, "mc.r.h1");
    turn(d, "mc.r.h2");
    for (int k = 1; k <= _9_Chair::kCodeLength; ++k) seats::setWheel(d, k, code[size_t(k - 1)] - '0');
    act(d, "mc.r.m9.ok");
    act(d, "mc.r.m9.mc1.mc1");
}

// From the seat panel (41:5) with key 42: door 93 opened with the key to the west corridor of
// the third floor, and its bolted door into the chemistry lab (46:1).
inline void line1IntoTheLab(Driver& d) {
    using namespace line12;
    d.step("line 1: door 93 with the spade key");
    tap(d, "fx.f2");
    tap(d, "fx.f1");
    hold(d, 42);
    tap(d, "mc.r.d93");
    cross(d, "d93");
    d.step("line 1: the west corridor's bolted door into the chemistry lab");
    tap(d, "fx.f1");
    cross(d, "d103");
}

// From the seat panel (41:5) with key 42: into the chemistry lab, and the lab's door to the lift
// car standing on this floor. Leaves the player in the car at its panel (47:2).
inline void line1ToTheCar(Driver& d) {
    using namespace line12;
    line1IntoTheLab(d);
    d.step("line 1: the chemistry lab to the lift car");
    tap(d, "fx.f4");
    cross(d, "d106");
    toView(d, "mc.r.h1", 2);
}

// From the car's panel the ride down to floor -1 (75:2), to the lift hall's corridor door
// (75:1), which stays shut until a battery powers the lifts.
inline void line1CarToTheBasement(Driver& d) {
    d.step("line 1: the ride to floor -1");
    line12::cross(d, "d254");
    line12::toView(d, "fx.f1", 1);
}

// From the car's panel the ride down to the first floor, the classroom beside the car to the
// west corridor, the poker lock of the pool's door, and at the pool the rescue (event 1).
inline void line1CarToThePool(Driver& d) {
    using namespace line12;
    d.step("line 1: the ride to the first floor");
    cross(d, "d258");
    tap(d, "fx.f1");
    cross(d, "d19");
    d.step("line 1: the classroom beside the car");
    tap(d, "fx.f3");
    cross(d, "d18");
    openPokerLock(d);
    d.step("line 1: door 39 to the pool");
    cross(d, "d39");
    d.step("line 1: event 1 at the pool");
    tap(d, "602 440");
}

// From the pool after the rescue up to the second floor's corridor, where the earthquake (event
// 10) plays, as line 2 goes there, but door 69 from the car into classroom 2-4 opened with the
// spade key instead of a companion's pick.
inline void line1PoolToTheQuake(Driver& d) {
    using namespace line12;
    d.step("line 1: from the pool back to the lift car");
    cross(d, "d40");
    cross(d, "d17");
    tap(d, "fx.f4");
    cross(d, "d20");
    toView(d, "mc.r.h1", 2);
    d.step("line 1: the car up to the second floor");
    cross(d, "d255");
    toView(d, "fx.f1", 1);
    d.step("line 1: door 69 with the spade key");
    hold(d, 42);
    tap(d, "mc.r.d69");
    cross(d, "d69");
    d.step("line 1: character 7 joins in classroom 2-4");
    toView(d, "fx.f3", 1);
    d.step("line 1: the statue");
    tap(d, "mc.r.m59");
    tap(d, "mc.r.m59");
    d.step("line 1: the door to the west corridor and its sign");
    crossSigned(d, "d68");
    d.step("line 1: the bolted door into the corridor");
    tap(d, "fx.f1");
    cross(d, "d56");
    d.step("line 1: the earthquake");
    tap(d, "602 440");
}

}  // namespace veskora::testing
