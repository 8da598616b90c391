#pragma once
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "support/drowning_roads.h"
#include "support/line3_roads.h"
#include "support/line4_roads.h"

namespace veskora::testing {

namespace fire {
// The blocks 44 to 55 the bar holds single (an assembly of them is one of its blocks' ids).
constexpr int kFirstBlock = 44, kLastBlock = 55;
inline std::vector<int> blocks(Driver& d) {
    std::vector<int> found;
    for (int item : line4::barItems(d))
        if (item >= kFirstBlock && item <= kLastBlock) found.push_back(item);
    return found;
}
// An arrow or door that the click closing a close-up may have taken: clicked again while the
// place stays.
inline void turn(Driver& d, const std::string& target) {
    const nlohmann::json before = d.look()["place"];
    line4::act(d, target);
    if (d.look()["place"] == before) line4::act(d, target);
}
// The faucet running in the basins' view of a washroom: its number, 0 when none runs.
inline int runningFaucet(Driver& d) {
    for (int w = 2; w <= 9; ++w)
        if (d.read("print mc.r.w" + std::to_string(w)).find(" visible=true") != std::string::npos) return w;
    return 0;
}
// The direction disc's clues as a player gathers them: in each clue room the target its clue
// shows, and the room whose clue carries the start mark.
struct Clues {
    std::map<int, int> target;
    int start = -1;
};
inline void readClue(Driver& d, Clues& clues) {
    const int room = d.look()["place"]["room"].get<int>();
    clues.target[room] = d.frameOf("mc.r.t_m42") - 1;
    if (d.read("print mc.r.t_m42.n").find(" visible=true") != std::string::npos) clues.start = room;
}
}  // namespace fire

// Line 4's fire road from the central corridor (21:1, event 10 played, signs 7 and 9 unlit):
// the bolted door into the empty classroom (80, sign 9, "打开"), where character 6's fright
// (event 3) takes both out by door 81 and leaves 81/82 open; back in by 82 for the heart key in
// the sockets' compartment (32:4), and the picture piece into the picture of view 6, which
// appends node 11 and shows the wood key (event 3 again). With sign 7 unlit the trap stays off.
inline void line4FireToThePicture(Driver& d) {
    using line4::act;
    constexpr int kHeartKey = 8, kPiece = 28, kWoodKey = 60;
    d.step("fire: the empty classroom's bolted door");
    act(d, "mc.r.d80");
    if (d.look()["place"]["room"] != 32) act(d, "mc.r.d80");
    d.step("fire: character 6's fright in the empty classroom");
    act(d, "602 440");
    EXPECT_EQ(d.look()["place"]["room"], 56) << "the scene leaves by door 81" << d.where();
    d.step("fire: the heart key in the sockets' compartment");
    line4::walk(d, {"mc.r.d82", "mc.r.h5"});
    line4::take(d, "mc.r.m13.mc1", kHeartKey);
    d.step("fire: the picture piece");
    line4::walk(d, {"fx.f1", "mc.r.h2"});
    line4::use(d, kPiece, "mc.r.m13_2.pazzle");
    d.playStory();
    EXPECT_GE(line4::cellOf(d, kWoodKey), 0) << "the wood key shown in the completed picture" << d.where();
}

// From the completed picture (32:6) to the art room: by the classroom's other door and the
// corridor corner to the door control panel (31:5), whose screen 1 takes the digits drawn inside
// the completed picture ("5093", the same in every game) and opens the screen door from the east
// corridor up to floor 3; there the wood key opens the art room (crossing its door lights sign 6,
// which opens the e-reading room's window to the pool), whose clicks play its scene, its rumble
// and then event 15, which appends node 16.
inline void line4FireToTheArtRoom(Driver& d) {
    using line4::act;
    constexpr int kWoodKey = 60;
    d.step("fire: to the door control panel");
    line4::walk(d, {"fx.f1", "fx.f4", "mc.r.d79", "mc.r.d53", "mc.r.d89", "mc.r.h2"});
    d.step("fire: the panel's screen 1");
    d.click("mc.r.m35.pic1");
    d.frames(5);
    line3::turnWheels(d, "m35.mm", "5093", "t");
    act(d, "mc.r.m35.mm.ok");
    EXPECT_EQ(d.look()["doors"]["163"], 1) << "the screen door to floor 3 open" << d.where();
    d.step("fire: up to the art room");
    line4::walk(d, {"fx.f1", "mc.r.d90", "mc.r.d54", "mc.r.d80", "fx.f3", "mc.r.d81", "fx.f1", "mc.r.d163", "fx.f4"});
    line4::use(d, kWoodKey, "mc.r.d128");
    if (d.look()["place"]["room"] != 51) act(d, "mc.r.d128");
    d.step("fire: the art room's scene, its rumble and event 15");
    for (int click = 0; click < 4 && d.look()["line"].size() < 5; ++click) act(d, "602 440");
}

// In the art room (51:1): the two assemblies standing in the colour puzzle's grooves (51:2)
// taken out and split into their blocks; four of them into the grooves of the bumps puzzle
// (51:1), whose picture asks r × (groove 1 + r × groove 2 × groove 3 − groove 4) with r drawn
// on it and each block counting the bumps its legend gives (left blocks 2, the others 3); the
// answer in its three digits gives the gold key 59.
inline void line4FireGoldKey(Driver& d) {
    using line4::act;
    constexpr int kGoldKey = 59, kGrooves = 4, kLeftBlocks = 4;
    d.step("fire: the assemblies of the colour puzzle");
    act(d, "fx.f4");
    d.click("mc.r.s_m25");
    d.frames(5);
    const std::vector<int> before = line4::barItems(d);
    for (const char* groove : {"mc.r.m25.ge0", "mc.r.m25.ge1"}) {
        d.click(groove);
        d.frames(5);
    }
    act(d, "20 400");
    for (int item : fire::blocks(d))
        if (std::find(before.begin(), before.end(), item) == before.end()) splitAssembly(d, item);
    d.step("fire: the bumps puzzle");
    act(d, "fx.f3");
    d.click("mc.r.s_m26");
    d.frames(5);
    const std::vector<int> singles = fire::blocks(d);
    ASSERT_GE(singles.size(), size_t(kGrooves)) << "four single blocks" << d.where();
    std::vector<int> bumps;
    for (int g = 0; g < kGrooves; ++g) {
        const int block = singles[size_t(g)];
        d.click(barSlot(d, block));
        d.click("mc.r.m26.mc.ge" + std::to_string(g));
        d.frames(3);
        bumps.push_back(block - fire::kFirstBlock < kLeftBlocks ? 2 : 3);
    }
    EXPECT_EQ(d.textOf("mc.r.m26.mc.legend"), "凸点：左块2个，中块、右块3个") << d.where();
    const int r = std::stoi(d.textOf("mc.r.m26.pic.mc.t0"));
    const std::string answer = std::to_string(r * (bumps[0] + r * bumps[1] * bumps[2] - bumps[3]));
    const std::string digits = std::string(3 - answer.size(), '0') + answer;
    for (size_t k = 0; k < digits.size(); ++k)
        for (int n = 0; n < digits[k] - '0'; ++n) d.click("mc.r.m26.mc.t" + std::to_string(k));
    d.click("mc.r.m26.pic");
    d.frames(5);
    EXPECT_EQ(d.look()["message"], "密码正确。") << d.where();
    d.until("input", "4");
    d.click("mc.r.m26.mc1");
    d.frames(5);
    EXPECT_GE(line4::cellOf(d, kGoldKey), 0) << "the gold key taken" << d.where();
    act(d, "20 400");
}

// From the art room (its clue of the direction disc read) to the taps of the east corridor
// (55:1): the two washrooms of floor 3 opened
// with the rack's keys (five of the six washrooms seen make the five taps usable); then each
// tap opened alone shows its digit as the faucet that runs in the boys' toilet's basins (14:2),
// the first digit standing on the panel; the code gives the water key 61.
inline void line4FireWaterKey(Driver& d, fire::Clues& clues) {
    using line4::act;
    constexpr int kWaterKey = 61, kTaps = 5;
    fire::readClue(d, clues);
    d.step("fire: the washrooms of floor 3");
    act(d, "mc.r.d127");
    for (const int door : {117, 119}) {
        line4::unlockWithRackKey(d, door);
        fire::turn(d, "mc.r.d" + std::to_string(door));
        act(d, "mc.r.d" + std::to_string(door + 1));
    }
    line4::walk(d, {"fx.f1", "mc.r.d164", "mc.r.d160"});
    d.step("fire: the taps' digits");
    const std::string tap = "mc.r.m8.mc.d";
    std::string code = d.textOf("mc.r.s_m8.mc.t0");
    for (int k = 1; k < kTaps; ++k) {
        d.click("mc.r.s_m8");
        d.frames(5);
        if (k > 1) d.click(tap + std::to_string(k - 1));
        d.click(tap + std::to_string(k));
        EXPECT_EQ(d.look()["message"], "打开开关。") << "tap " << k << d.where();
        act(d, "20 400");
        fire::turn(d, "fx.f4");
        fire::readClue(d, clues);
        line4::go(d, "mc.r.d33");
        act(d, "fx.f1");
        const int digit = fire::runningFaucet(d);
        EXPECT_GT(digit, 0) << "tap " << k << "'s faucet runs" << d.where();
        code += char('0' + digit);
        line4::walk(d, {"fx.f1", "mc.r.d34", "fx.f1"});
    }
    d.step("fire: the taps' code " + code);
    d.click("mc.r.s_m8");
    d.frames(5);
    for (int k = 1; k < kTaps; ++k)
        for (int n = 0; n < code[size_t(k)] - '0'; ++n) d.click("mc.r.m8.mc.t" + std::to_string(k));
    d.click("mc.r.m8.mc.btn");
    d.frames(5);
    EXPECT_EQ(d.look()["message"], "密码正确。") << d.where();
    d.send("wait 3000");
    d.until("input", "1");
    line4::take(d, "mc.r.s_m8.mc1", kWaterKey);
}

// From the taps (55:1) to the shower toilets of floor 2 (88:1), reading the direction disc's
// clues on the way: the east outer walk (83:2) and through its bolted door the outer walk
// (82:3); by the east corridor and the corner into the e-reading room (31:4) and through its
// window (sign 6) into the pool (the battery taken on the way, 31:2), where character 4 is found drowned and her block is given
// (17:2); the block into the socket of door 45 (17:3), whose crossing lights sign 12, into the
// changing-room corridor (18:2); its passage up to the corridor of floor 2, the water key on
// door 218 into the boys' changing room, the boys' showers, and the gold key on door 210.
inline void line4FireToTheShowerToilets(Driver& d, fire::Clues& clues) {
    using line4::act;
    using line4::go;
    constexpr int kBlock = 51, kWaterKey = 61, kGoldKey = 59, kBattery = 9;
    d.step("fire: the outer walks' clues");
    go(d, "mc.r.d194");
    act(d, "fx.f1");
    fire::readClue(d, clues);
    act(d, "mc.r.h1");
    fire::turn(d, "mc.r.d186");
    fire::readClue(d, clues);
    line4::walk(d, {"mc.r.d185", "mc.r.d193"});
    d.step("fire: by the e-reading room's window to the pool");
    line4::walk(d, {"mc.r.d159", "fx.f4", "mc.r.d161", "fx.f1", "mc.r.d89", "fx.f4"});
    line4::take(d, "mc.r.mc1", kBattery);
    line4::walk(d, {"fx.f3", "fx.f3"});
    fire::readClue(d, clues);
    line4::walk(d, {"mc.r.d238", "fx.f1"});
    act(d, "602 440");
    EXPECT_GE(line4::cellOf(d, kBlock), 0) << "the drowned character 4's block" << d.where();
    fire::readClue(d, clues);
    d.step("fire: the block into the socket of door 45");
    line4::walk(d, {"fx.f1", "mc.r.h1"});
    d.click("mc.r.s_m62");
    d.frames(5);
    d.click(barSlot(d, kBlock));
    d.click("mc.r.m62.mc");
    d.frames(5);
    EXPECT_EQ(d.look()["message"], "门锁解除。") << d.where();
    act(d, "20 400");
    fire::turn(d, "mc.r.d45");
    fire::readClue(d, clues);
    d.step("fire: up to the boys' changing room");
    line4::walk(d, {"fx.f1", "mc.r.d52", "fx.f4"});
    line4::use(d, kWaterKey, "mc.r.d218");
    fire::turn(d, "mc.r.d218");
    d.step("fire: the boys' showers and the gold key's door");
    line4::walk(d, {"mc.r.d215", "fx.f1"});
    line4::use(d, kGoldKey, "mc.r.d210");
    fire::turn(d, "mc.r.d210");
    fire::readClue(d, clues);
}

namespace fire {
// The clue rooms in the compass order their clues name ("方位": north, north-east, … north-west),
// the same in every game.
constexpr int kCompass[] = {55, 51, 82, 17, 88, 18, 31, 83};
}  // namespace fire

// From the shower toilets' entrance (88:1) to the platform of floor 2: the direction disc of
// 88:6, its dials clockwise from the top set to the clues' targets, the clue with the start mark
// first and the others in compass order after it; its passage (214) to the platform (27:1),
// where character 2 appears and the arrows fall (event 16), and the basement map is found (+19).
inline void line4FireToThePlatform(Driver& d, const fire::Clues& clues) {
    using line4::act;
    constexpr int kDials = 8, kPositions = 9;
    d.step("fire: the direction disc");
    ASSERT_EQ(clues.target.size(), size_t(kDials)) << "a clue read in each of the eight rooms" << d.where();
    const auto first = std::find(std::begin(fire::kCompass), std::end(fire::kCompass), clues.start);
    ASSERT_NE(first, std::end(fire::kCompass)) << "the start mark seen" << d.where();
    act(d, "fx.f1");
    for (int k = 0; k < kDials; ++k) {
        const int room = fire::kCompass[(size_t(first - std::begin(fire::kCompass)) + size_t(k)) % kDials];
        const std::string dial = "mc.r.m42.mc.d" + std::to_string(k);
        for (int turn = 0; turn < kPositions && d.frameOf(dial) != clues.target.at(room) + 1; ++turn) d.click(dial);
    }
    d.frames(5);
    EXPECT_EQ(d.look()["message"], "答案正确。") << d.where();
    EXPECT_EQ(d.look()["doors"]["214"], 1) << "the passage to the platform open" << d.where();
    d.step("fire: the platform");
    fire::turn(d, "mc.r.d214");
    act(d, "602 440");
}

// From the platform (27:1) back by the showers, the pool and the e-reading room to the east
// corridor, up by the screen door to the art room and through its second door (the heart key)
// into floor 3's corridor: the spade key from the seat panel (read from the small hall's chart
// and seats), door 93 with it, the west corridor's bolted door into the chemistry lab, and the
// lab's door to the lift car standing on floor 3 (47:2).
inline void line4FireToTheCar(Driver& d) {
    using line4::act;
    constexpr int kWaterKey = 61, kHeartKey = 8, kSpadeKey = 42;
    d.step("fire: back from the platform to the pool");
    line4::walk(d, {"mc.r.d213", "fx.f1", "mc.r.d209", "fx.f1", "mc.r.d216"});
    line4::use(d, kWaterKey, "mc.r.d217");
    fire::turn(d, "mc.r.d217");
    line4::walk(d, {"fx.f1", "mc.r.d51", "fx.f4"});
    fire::turn(d, "mc.r.d46");
    d.step("fire: by the window and the east corridor to the art room");
    line4::walk(d, {"fx.f1", "fx.f1", "mc.r.h6", "mc.r.d237", "fx.f4", "mc.r.d90", "fx.f1", "mc.r.d162", "fx.f1",
                    "mc.r.d163", "fx.f4", "mc.r.d128", "fx.f4"});
    line4::use(d, kHeartKey, "mc.r.d125");
    fire::turn(d, "mc.r.d125");
    line1SpadeKey(d);
    EXPECT_GE(line4::cellOf(d, kSpadeKey), 0) << "the spade key taken" << d.where();
    d.step("fire: door 93 with the spade key, into the chemistry lab");
    line4::walk(d, {"fx.f2", "fx.f1"});
    line4::use(d, kSpadeKey, "mc.r.d93");
    fire::turn(d, "mc.r.d93");
    act(d, "fx.f1");
    fire::turn(d, "mc.r.d103");
    d.step("fire: the lab's door to the lift car");
    act(d, "fx.f4");
    fire::turn(d, "mc.r.d106");
    line12::toView(d, "mc.r.h1", 2);
}

// From the car of floor 3 (47:2): the battery into its panel powers the lift halls' doors; the
// ride down to floor -1, the hall's door to the front corridor's corner, the spade key on door
// 203 into the front corridor and the water key on door 146 into the main control room (72:2),
// where the fire breaks out (event 18): character 6 dies in it and the game ends in the fire.
inline void line4FireToTheControlRoom(Driver& d) {
    using line4::act;
    constexpr int kBattery = 9, kSpadeKey = 42, kWaterKey = 61;
    d.step("fire: the battery into the car's panel");
    line4::use(d, kBattery, "mc.r.m2.mc");
    EXPECT_EQ(d.look()["puzzles"][2]["zt"], 1) << "the lifts powered" << d.where();
    d.step("fire: the ride to floor -1 and the front corridor");
    fire::turn(d, "mc.r.d254");
    act(d, "fx.f1");
    fire::turn(d, "mc.r.d180");
    act(d, "fx.f3");
    line4::use(d, kSpadeKey, "mc.r.d203");
    fire::turn(d, "mc.r.d203");
    act(d, "fx.f1");
    d.step("fire: the main control room");
    line4::use(d, kWaterKey, "mc.r.d146");
    d.click("mc.r.d146");
    d.frames(30);
}

}  // namespace veskora::testing
