#pragma once
#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/chair_board_roads.h"
#include "support/drowning_roads.h"

namespace veskora::testing {

// The late stretches of line 1's road towards the music room on the third floor, each played by
// clicks only from where the one before it left the player.

// From the second floor's corridor after the earthquake to the sports store (room 12), before
// the first click there: help asked at a locked door while characters 6 and 7 are both there,
// so that character 7 has her idea of the small windows (the menu then left), the bolted door
// of the empty classroom with its sign, the heart key from the sockets' compartment (32:4), the
// jigsaw piece set into one of the pictures (32:6), which opens on key 60, down the passage to
// the first floor's corridor, key 60 into the room beside the store and its bolted door into
// the store. Line 1 has no paperclip for character 4, so this is its way round classroom 1-2.
inline void line1QuakeToTheStore(Driver& d) {
    using namespace line12;
    d.step("line 1: the idea of the small windows");
    askHelp(d, "d75", {4});
    d.step("line 1: back into the empty classroom");
    crossSigned(d, "d80");
    d.step("line 1: the heart key at the sockets");
    toView(d, "fx.f3", 1);
    toView(d, "mc.r.h5", 4);
    tap(d, "mc.r.m13.mc1");
    d.step("line 1: the jigsaw piece into picture 2");
    toView(d, "fx.f1", 1);
    toView(d, "mc.r.h2", 6);
    hold(d, 28);
    tap(d, "mc.r.m13_2.pazzle");
    tap(d, "mc.r.m13_2.mc1");
    d.step("line 1: down to the first floor's corridor");
    toView(d, "fx.f1", 1);
    toView(d, "fx.f4", 2);
    cross(d, "d79");
    toView(d, "fx.f3", 2);
    cross(d, "d6");
    toView(d, "fx.f4", 1);
    d.step("line 1: key 60 into room 2");
    hold(d, 60);
    tap(d, "mc.r.d1");
    cross(d, "d1");
    d.step("line 1: into the sports store");
    cross(d, "d29");
}

namespace late {
// A carried item opened in the inspect view (a pause first: two clicks close together open it).
inline void inspect(Driver& d, int id) {
    d.send("wait 600");
    const std::string cell = barSlot(d, id);
    d.click(cell);
    d.click(cell);
    d.frames(15);
}
inline void closeInspect(Driver& d) {
    d.click("ck.back");
    d.frames(2);
}
// The wheels `t0`, `t1`, … of `lock`, each clicked on until it shows its digit of `code`.
inline void dial(Driver& d, const std::string& lock, const std::string& code) {
    for (size_t k = 0; k < code.size(); ++k) {
        const std::string wheel = lock + ".t" + std::to_string(k);
        for (int turn = 0; turn < 10 && d.textOf(wheel) != code.substr(k, 1); ++turn) {
            d.click(wheel);
            d.frames(1);
        }
        EXPECT_EQ(d.textOf(wheel), code.substr(k, 1)) << wheel << d.where();
    }
}
// The geography note's four edges as grid lines: the west and east edges as columns (30° of
// longitude each from 180°W), the north and south edges as rows (15° of latitude each from 90°N).
inline std::vector<int> noteEdges(const std::string& note) {
    std::vector<int> edges;
    std::istringstream in(note);
    const std::string degree = "°";
    for (std::string part; in >> part;) {
        const size_t at = part.find(degree);
        if (at == std::string::npos) continue;
        const int n = std::stoi(part);
        const char side = part[at + degree.size()];
        if (side == 'W' || side == 'E') edges.push_back(((side == 'W' ? -n : n) + 180) / 30);
        else edges.push_back(((side == 'N' ? -n : n) + 90) / 15);
    }
    return edges;
}
// The tune as the loudspeaker writes it ("1-8：sol si …\n9-16：…"): its note names in order.
inline std::vector<std::string> tuneNotes(const std::string& written) {
    std::vector<std::string> notes;
    std::istringstream in(written);
    for (std::string word; in >> word;) {
        const size_t colon = word.find("：");
        notes.push_back(colon == std::string::npos ? word : word.substr(colon + std::string("：").size()));
    }
    return notes;
}
// With the seat chart of room 44 open: the seats it marks among `first`..`last`, the darkest
// mark first, as the code's digits stand in order.
inline std::vector<int> markedSeats(Driver& d, int first, int last) {
    std::vector<std::pair<double, int>> marks;
    for (int seat = first; seat <= last; ++seat)
        if (const double alpha = seats::alphaOf(d, "mc.r.m9.c" + std::to_string(seat)); alpha > 0) marks.push_back({alpha, seat});
    std::sort(marks.rbegin(), marks.rend());
    std::vector<int> order;
    for (const auto& mark : marks) order.push_back(mark.second);
    return order;
}
// The hall's saw-tooth of seat digits for a step of `tenths` / 10: the counter n from 1, seat
// digit the whole part of 1 + (n - 1) × step, back to 1 (and n to 1) past 9. Seat 0 unused.
inline std::vector<int> sawTooth(int tenths, int seats) {
    std::vector<int> digits{0};
    const double step = tenths / 10.0;
    for (int seat = 1, n = 1; seat <= seats; ++seat, ++n) {
        int digit = int(1 + (n - 1) * step);
        if (digit > 9) digit = n = 1;
        digits.push_back(digit);
    }
    return digits;
}
// The digits of `wanted` seats from the seats read (1 to 39): the steps whose saw-tooth matches
// what was read, which must all agree on them.
inline std::string workedOutCode(Driver& d, const std::vector<int>& read, const std::vector<int>& wanted) {
    std::string code;
    for (int tenths = 10; tenths <= 30; ++tenths) {
        const std::vector<int> all = sawTooth(tenths, _9_Chair::kSeats);
        if (!std::equal(read.begin() + 1, read.end(), all.begin() + 1)) continue;
        std::string digits;
        for (int seat : wanted) digits += char('0' + all[size_t(seat)]);
        EXPECT_TRUE(code.empty() || code == digits) << "two steps fit the seats read" << d.where();
        code = digits;
    }
    EXPECT_EQ(code.size(), wanted.size()) << "no step fits the seats read" << d.where();
    return code;
}
}  // namespace late

// From the changing-room corridor after the drop trap (18:2) to the geography note: back into
// the store for the tile, whose back (turned over in the inspect view) carries three digits, up
// the passage of 18:1 into room 36, where the three wheels of the picture lock (36:3) take them
// and open on the note. Returns the note's text, read in the inspect view.
inline std::string line1TrapToTheGeographyNote(Driver& d) {
    using namespace line12;
    d.step("line 1: the tile in the store");
    cross(d, "d46");
    toView(d, "fx.f1", 1);
    toView(d, "fx.f1", 2);
    cross(d, "d31");
    tap(d, "mc.r.mc1");
    late::inspect(d, 14);
    d.click("ck.mc");
    d.frames(2);
    const std::string tile = d.textOf("ck.mc.mc.t");
    late::closeInspect(d);
    d.step("line 1: through the pool to room 36");
    cross(d, "d32");
    toView(d, "fx.f1", 1);
    toView(d, "mc.r.h1", 3);
    cross(d, "d45");
    toView(d, "fx.f1", 1);
    cross(d, "d52");
    toView(d, "mc.r.h1", 3);
    d.step("line 1: the picture lock, code " + tile);
    late::dial(d, "mc.r.m37_p2", tile);
    tap(d, "mc.r.m37_p2.m37");
    tap(d, "mc.r.m37_p2.mc1");
    late::inspect(d, 41);
    const std::string note = d.textOf("ck.mc.mc.t");
    late::closeInspect(d);
    return note;
}

// From room 36 with the note back down to the pool, where the block goes out of door 45's socket
// again (the door stays open), through the store and room 2 to the first floor's corridor, whose
// loudspeaker (1:1) has the tune written on it, up the passage to the car on the second floor,
// its ride to the third, and through the chemistry lab and the west corridor into the central
// corridor by the door the spade key opened. Returns the tune as written. Leaves the player at 41:1.
inline std::string line1NoteToTheThirdFloor(Driver& d) {
    using namespace line12;
    d.step("line 1: back to the pool, block 51 from the socket");
    toView(d, "fx.f1", 1);
    cross(d, "d51");
    toView(d, "fx.f4", 2);
    cross(d, "d46");
    tap(d, "mc.r.s_m62");
    tap(d, "mc.r.m62.mc");
    tap(d, "450 150");
    d.step("line 1: through the store and room 2 to the corridor");
    toView(d, "fx.f1", 1);
    toView(d, "fx.f1", 2);
    cross(d, "d31");
    cross(d, "d30");
    cross(d, "d2");
    const std::string tune = d.textOf("mc.r.t_m36.tune");
    d.step("line 1: up to the car of the second floor");
    toView(d, "fx.f3", 2);
    upToTheSecondFloorsCar(d);
    toView(d, "mc.r.h1", 2);
    d.step("line 1: the ride to the third floor");
    cross(d, "d259");
    toView(d, "fx.f1", 1);
    cross(d, "d105");
    toView(d, "fx.f3", 1);
    cross(d, "d104");
    toView(d, "fx.f1", 1);
    d.step("line 1: into the central corridor, where the piano is heard");
    cross(d, "d94");
    tap(d, "fx.f4");
    toView(d, "fx.f4", 1);
    return tune;
}

// At 41:1 the lock of door 113 opened with the rectangle the note gives, painted cell by cell
// on its grid (twelve columns by twelve rows, row by row).
inline void openGeographyLock(Driver& d, const std::string& note) {
    d.step("the geography lock: " + note);
    const std::vector<int> edges = late::noteEdges(note);
    ASSERT_EQ(edges.size(), 4u) << note << d.where();
    line12::tap(d, "mc.r.s_m24");
    for (int row = edges[2]; row < edges[3]; ++row)
        for (int col = edges[0]; col < edges[1]; ++col) d.click("mc.r.m24.mc.c" + std::to_string(row * 12 + col));
    d.frames(2);
    line12::tap(d, "mc.r.m24.mc.btn");
}

// From 41:1 with the geography lock open: the blocks for the music lock. In the small hall the
// seat chart now marks five seats among 40 to 78, which have no digit to read; the digits of
// seats 1 to 39, read close, give the saw-tooth's step, and from it the second code; block 49
// lies in the hall's view 3. The panel (41:5) takes the code and opens its second compartment on
// block 44. Then door 113 to room 49, block 54 in its view 2, and the bolted door 116 into the
// east corner (42:1), where a first click brings the piano's sound closer (event 14).
inline void line1BlocksToTheMusicLock(Driver& d) {
    using namespace line5;
    d.step("line 1: the seat chart's second code");
    line12::toView(d, "fx.f1", 3);
    line12::cross(d, "d95");
    act(d, "mc.r.s_m9");
    const std::vector<int> marked = late::markedSeats(d, _9_Chair::kReadable + 1, _9_Chair::kSeats);
    ASSERT_EQ(marked.size(), size_t(_9_Chair::kCodeLength)) << d.where();
    act(d, "450 150");
    d.frames(10);
    d.step("line 1: the seats 1 to 39 and block 49");
    turn(d, "fx.f3");
    std::vector<int> read{0};
    for (int seat = 1; seat <= _9_Chair::kReadable; ++seat) read.push_back(seats::seatDigit(d, seat));
    line12::tap(d, "mc.r.mc1");
    const std::string code = late::workedOutCode(d, read, marked);
    d.step("line 1: the panel's second code " + code);
    turn(d, "fx.f4");
    through(d, "d96");
    turn(d, "mc.r.h1");
    turn(d, "mc.r.h2");
    for (int k = 1; k <= _9_Chair::kCodeLength; ++k) seats::setWheel(d, k, code[size_t(k - 1)] - '0');
    act(d, "mc.r.m9.ok");
    act(d, "mc.r.m9.mc2.mc1");
    d.step("line 1: room 49 and block 54");
    line12::toView(d, "fx.f2", 4);
    line12::toView(d, "fx.f1", 3);
    line12::toView(d, "fx.f4", 1);
    line12::cross(d, "d113");
    line12::toView(d, "fx.f4", 2);
    line12::tap(d, "mc.r.mc1");
    d.step("line 1: the east corner");
    line12::cross(d, "d116");
    line12::tap(d, "fx.f1");
}

// At the east corner (42:1): the music lock of door 123 with four blocks, one in each groove;
// each groove shows its block's number, and the note button under it is set to the note at that
// place of the tune. Then into the music room, where character 5 joins (event 14).
inline void line1MusicLockToTheMusicRoom(Driver& d, const std::string& tune, const std::vector<int>& blocks) {
    using namespace line12;
    const std::vector<std::string> notes = late::tuneNotes(tune);
    d.step("line 1: the music lock");
    tap(d, "mc.r.s_m36");
    for (size_t k = 0; k < blocks.size(); ++k) {
        const std::string groove = std::to_string(k);
        line12::hold(d, blocks[k]);
        d.frames(2);
        d.click("mc.r.m36.ge" + groove);
        d.frames(2);
        const size_t place = size_t(std::stoi(d.textOf("mc.r.m36.tt" + groove)));
        ASSERT_TRUE(place >= 1 && place <= notes.size()) << "groove " << k << d.where();
        for (int press = 0; press < 7 && d.textOf("mc.r.m36.t" + groove) != notes[place - 1]; ++press) {
            d.click("mc.r.m36.btn" + groove);
            d.frames(2);
        }
    }
    d.step("line 1: the music room");
    cross(d, "d123");
    tap(d, "fx.f1");
}

namespace late {
// A hand-wheel socket with a wheel in it asks what to do: the first click asks, the second brings
// the choices, and `line` answers ("转动手轮" 1, "取出手轮" 2).
inline void wheelPrompt(Driver& d, const std::string& socket, int line) {
    for (int click = 0; click < 2; ++click) {
        d.click(socket);
        d.frames(2);
    }
    d.click("s" + std::to_string(line));
    d.frames(5);
}
// A character's help at a locked door, and through it when the help opened it.
inline void helpedThrough(Driver& d, const std::string& door, int companion) {
    const int room = d.look()["place"]["room"];
    line12::askHelp(d, door, {companion});
    if (d.look()["place"]["room"] == room) line12::cross(d, door);
}
}  // namespace late

// From the music room down to the first floor's corridor (1:1), the layouts of the classrooms
// passed written into `chairs` by room: back to the car by the third floor's corridors, the ride
// to the first floor, classroom 1-4 (room 7) on the way to the pool's classroom, character 6
// climbing in through the small window of classroom 1-3 (room 6), the red hand wheel taken out of
// the pool's socket (17:7), and through the store and room 2.
inline void line1MusicRoomToTheCorridor(Driver& d, ChairLayouts& chairs) {
    using namespace line12;
    d.step("line 1: from the music room back to the car");
    cross(d, "d124");
    cross(d, "d115");
    toView(d, "fx.f3", 1);
    cross(d, "d114");
    toView(d, "fx.f1", 3);
    cross(d, "d93");
    toView(d, "fx.f1", 2);
    cross(d, "d103");
    toView(d, "fx.f4", 2);
    cross(d, "d106");
    toView(d, "mc.r.h1", 2);
    d.step("line 1: classroom 1-4");
    cross(d, "d258");
    tap(d, "fx.f1");
    cross(d, "d19");
    readChairs(d, chairs);
    tap(d, "fx.f3");
    cross(d, "d18");
    d.step("line 1: character 6 climbs into classroom 1-3");
    late::helpedThrough(d, "d15", 2);
    toView(d, "fx.f3", 1);
    readChairs(d, chairs);
    toView(d, "fx.f4", 2);
    cross(d, "d16");
    d.step("line 1: the red hand wheel out of the pool's socket");
    cross(d, "d39");
    toView(d, "mc.r.h7", 7);
    late::wheelPrompt(d, "mc.r.m28", 2);
    toView(d, "fx.f1", 1);
    d.step("line 1: through the store to the corridor");
    toView(d, "fx.f1", 2);
    cross(d, "d31");
    cross(d, "d30");
    cross(d, "d2");
}

// From the first floor's corridor (1:1): the heart key into classroom 1-2 (room 11) and back.
inline void line1IntoClassroom12(Driver& d, ChairLayouts& chairs) {
    using namespace line12;
    d.step("line 1: the heart key into classroom 1-2");
    line12::hold(d, 8);
    tap(d, "mc.r.d25");
    cross(d, "d25");
    toView(d, "fx.f4", 2);
    readChairs(d, chairs);
    toView(d, "fx.f3", 1);
    cross(d, "d26");
}

// From the first floor's corridor (1:1): character 5's Morse code for classrooms 1-1 (room 10),
// 2-1 (room 29) and 2-2 (room 30), and character 6's second climb into classroom 2-3 (25:1). With
// character 5 there and a classroom of the first floor left alone, the next click brings the coin
// scene.
inline void line1MorseClassrooms(Driver& d, ChairLayouts& chairs) {
    using namespace line12;
    d.step("line 1: character 5's Morse code for classroom 1-1");
    toView(d, "fx.f1", 3);
    late::helpedThrough(d, "d21", 3);
    readChairs(d, chairs);
    cross(d, "d22");
    toView(d, "fx.f4", 2);
    d.step("line 1: the Morse code of classroom 2-1");
    cross(d, "d5");
    toView(d, "fx.f3", 3);
    late::helpedThrough(d, "d71", 3);
    toView(d, "fx.f4", 2);
    readChairs(d, chairs);
    toView(d, "fx.f3", 1);
    cross(d, "d72");
    d.step("line 1: the Morse code of classroom 2-2");
    toView(d, "fx.f1", 1);
    cross(d, "d53");
    late::helpedThrough(d, "d77", 3);
    toView(d, "fx.f3", 1);
    readChairs(d, chairs);
    toView(d, "fx.f4", 2);
    cross(d, "d78");
    cross(d, "d54");
    d.step("line 1: character 6 climbs into classroom 2-3");
    toView(d, "fx.f3", 3);
    cross(d, "d55");
    late::helpedThrough(d, "d63", 2);
}

// From the music room to every classroom of the first two floors, each entered and its chair
// layout read, ending in classroom 2-4 (room 26), where the board stands. Returns each
// classroom's layout by room.
inline ChairLayouts line1MusicRoomToTheClassrooms(Driver& d) {
    using namespace line12;
    ChairLayouts chairs;
    line1MusicRoomToTheCorridor(d, chairs);
    line1IntoClassroom12(d, chairs);
    line1MorseClassrooms(d, chairs);
    toView(d, "fx.f4", 2);
    readChairs(d, chairs);
    toView(d, "fx.f3", 1);
    cross(d, "d64");
    d.step("line 1: classroom 2-4");
    toView(d, "fx.f1", 2);
    cross(d, "d67");
    readChairs(d, chairs);
    return chairs;
}

// At the board of classroom 2-4 (26:2), put right by the classrooms' chairs; the secret door to
// the platform opens.
inline void openChairBoard(Driver& d, const ChairLayouts& chairs) {
    using namespace line12;
    d.step("line 1: the chair board");
    toView(d, "fx.f4", 2);
    tap(d, "mc.r.s_m31");
    arrangeChairBoard(d, chairs);
}

// On the platform after the arrows (27:1): the red hand wheel into the compartment's socket (the
// green one comes back out), turned, and the fire key (item 62) from the open compartment.
inline void line1FireKeyOnThePlatform(Driver& d) {
    d.step("line 1: the platform's compartment");
    line12::hold(d, 56);
    line12::tap(d, "mc.r.m58.mc.sl");
    late::wheelPrompt(d, "mc.r.m58.mc.sl", 1);
    line12::tap(d, "mc.r.m58.mc1");
}

// From the corner of the second floor's corridor (22:1): its bolted door on the battery's room
// (31:2), down the passage to the first floor, through room 2, the store and the pool to the lift
// hall of the first floor, where the battery in the panel (9:2) powers the lift-hall doors, and
// the ride to floor -2 (81:1).
inline void line1CornerToFloorMinus2(Driver& d) {
    using namespace line12;
    d.step("line 1: the battery");
    cross(d, "d89");
    toView(d, "fx.f4", 2);
    tap(d, "mc.r.mc1");
    d.step("line 1: down to the first floor's lift hall");
    toView(d, "fx.f3", 1);
    cross(d, "d90");
    cross(d, "d54");
    toView(d, "fx.f3", 2);
    cross(d, "d6");
    toView(d, "fx.f4", 1);
    cross(d, "d1");
    cross(d, "d29");
    cross(d, "d32");
    toView(d, "fx.f1", 1);
    cross(d, "d40");
    cross(d, "d17");
    tap(d, "fx.f4");
    cross(d, "d20");
    toView(d, "mc.r.h1", 2);
    d.step("line 1: the battery into the lift panel");
    line12::hold(d, 9);
    tap(d, "mc.r.m2.mc");
    d.step("line 1: the ride to floor -2");
    cross(d, "d244");
    toView(d, "fx.f1", 1);
}

// From the platform down into the basement: back through classroom 2-4 and the west corridor to
// the corner, on to floor -2 with the battery (line1CornerToFloorMinus2), and its hall's door to
// the car park (86:1).
inline void line1PlatformToTheBasement(Driver& d) {
    using namespace line12;
    d.step("line 1: from the platform to the corner");
    toView(d, "fx.f1", 2);
    cross(d, "d262");
    toView(d, "fx.f3", 1);
    cross(d, "d68");
    toView(d, "fx.f1", 1);
    cross(d, "d56");
    toView(d, "fx.f1", 1);
    cross(d, "d53");
    line1CornerToFloorMinus2(d);
    d.step("line 1: the car park");
    line12::cross(d, "d182");
}

// From the car park of floor -2 (86:1): the fire key's door into room 76, the passage up into the
// side room 71, where character 7 is found again (event 17), and the fire key's second door into
// the control room (72:1), where the fire breaks out (event 18) and character 4 hands over the
// silver coin. Leaves the player back in 71:2.
inline void line1CarParkToTheFire(Driver& d) {
    using namespace line12;
    d.step("line 1: the fire key's door from the car park");
    toView(d, "fx.f3", 2);
    line12::hold(d, 62);
    tap(d, "mc.r.d205");
    cross(d, "d205");
    d.step("line 1: character 7 in the side room");
    toView(d, "fx.f1", 1);
    cross(d, "d142");
    tap(d, "fx.f4");
    d.step("line 1: the control room and the fire");
    toView(d, "fx.f1", 2);
    line12::hold(d, 62);
    tap(d, "mc.r.d147");
    cross(d, "d147");
    tap(d, "fx.f3");
}

// At the coin sockets of the secret room's door (79:1): the copper coin and `second` into its two
// slots, and through door 153 into the secret room (78:1), before the first click there.
inline void line1TwoCoinsIntoTheSecretRoom(Driver& d, int second) {
    using namespace line12;
    d.step("line 1: two coins for the secret room");
    tap(d, "mc.r.s_m56");
    for (auto [coin, slot] : {std::pair{71, "mc0"}, {second, "mc1"}}) {
        line12::hold(d, coin);
        tap(d, std::string("mc.r.m56.") + slot);
    }
    cross(d, "d153");
}

// From classroom 2-3 (25:1) after the coin scene, with the gold coin: back to the corner, on to
// floor -2 with the battery, the gold coin into the lock of door 273 (81:1) and taken back out
// again (the door stays open), the security room's bolted door into the corridor of the coin
// sockets (79), the copper and the gold coin into the two slots of door 153, and into the secret
// room (78:1), before the first click there.
inline void line1CoinSceneToTheSecretRoom(Driver& d) {
    using namespace line12;
    d.step("line 1: from classroom 2-3 to the corner");
    cross(d, "d64");
    cross(d, "d56");
    toView(d, "fx.f1", 1);
    cross(d, "d53");
    line1CornerToFloorMinus2(d);
    d.step("line 1: the gold coin's lock");
    tap(d, "mc.r.s_m55");
    line12::hold(d, 73);
    tap(d, "mc.r.m55.mc0");
    tap(d, "mc.r.s_m55");
    tap(d, "mc.r.m55.mc0");
    tap(d, "20 300");  // beside the close-up: it closes
    cross(d, "d273");
    d.step("line 1: the security room's bolted door");
    tap(d, "mc.r.d220");
    cross(d, "d220");
    toView(d, "fx.f4", 1);
    line1TwoCoinsIntoTheSecretRoom(d, 73);
}

}  // namespace veskora::testing
