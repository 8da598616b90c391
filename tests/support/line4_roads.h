#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "support/roads.h"

namespace veskora::testing {

namespace line4 {
// A click as a player makes it, then the frames of a walk or a turn; a story event it starts
// (a companion's remark, a scene) is clicked through to its end.
// True when a story event played.
inline bool act(Driver& d, const std::string& target) {
    d.click(target);
    d.frames(30);
    const nlohmann::json now = d.look();
    if (now["story"]["event"] == -1 && now["movie"].is_null()) return false;
    d.playStory();
    return true;
}
// A move that a scene may take instead (a room's scene starts on its first click): made again
// once the scene is over.
inline void go(Driver& d, const std::string& target) {
    if (act(d, target)) act(d, target);
}
inline void walk(Driver& d, std::initializer_list<const char*> targets) {
    for (const char* target : targets) act(d, target);
}
// The bar's cell that holds `item`, as the player sees it there; -1 when none does.
inline int cellOf(Driver& d, int item) {
    const nlohmann::json bar = d.look()["bar"];
    for (size_t k = 0; k < bar.size(); ++k)
        if (bar[k] == item) return int(k);
    return -1;
}
// Picks up the item at `spot`: a first touch may start a remark instead, then a second takes it.
inline void take(Driver& d, const std::string& spot, int item) {
    for (int k = 0; k < 2 && cellOf(d, item) < 0; ++k) act(d, spot);
    EXPECT_GE(cellOf(d, item), 0) << "item " << item << " taken" << d.where();
}
// Uses bar item `item` on `target` (a door, a lock), its bar page turned to first.
inline void use(Driver& d, int item, const std::string& target) {
    d.click(barSlot(d, item));
    act(d, target);
}
// The items the bar shows, in its cells' order.
inline std::vector<int> barItems(Driver& d) {
    std::vector<int> items;
    const nlohmann::json bar = d.look()["bar"];
    for (const nlohmann::json& cell : bar)
        if (cell.is_number_integer()) items.push_back(cell.get<int>());
    return items;
}
inline bool lampLit(Driver& d, int slot) { return d.frameOf("mc.r.m21.d" + std::to_string(slot)) == 2; }
}  // namespace line4

// Line 4's first stretch, from its first room (34:1, the girls' toilet of floor 2) to the east
// outer walk: the bolted door out into the corridor, down the stairs to room 14 for the orange
// key (the first touch of it is the player's own remark, the second takes it), door 194 with
// that key, and view 3 of the outer walk, where character 6 waits and joins (event 1).
inline void line4ToTheOuterWalk(Driver& d) {
    using line4::act;
    constexpr int kOrangeKey = 37;
    d.step("line 4: out of the girls' toilet to room 14");
    line4::walk(d, {"mc.r.d86", "mc.r.d86", "fx.f1", "mc.r.d160", "fx.f4", "mc.r.d33"});
    d.step("line 4: the orange key");
    line4::take(d, "mc.r.mc2", kOrangeKey);
    d.step("line 4: door 194 to the east outer walk");
    line4::walk(d, {"mc.r.d34", "fx.f1"});
    line4::use(d, kOrangeKey, "mc.r.d194");
    line4::walk(d, {"mc.r.d194", "fx.f1", "fx.f3"});
    d.step("line 4: character 6 in the outer walk");
    act(d, "602 440");
}

// Back from the outer walk to room 14 for the hammer, up to the girls' toilet (its door now
// open from the corridor too), the pane of 34:3 broken with the hammer, and through it into the
// year-2 office (35:4), where the purple key lies in view 1.
inline void line4IntoTheOffice(Driver& d) {
    using line4::act;
    constexpr int kHammer = 32, kPurpleKey = 38;
    d.step("line 4: back to room 14 for the hammer");
    line4::walk(d, {"fx.f4", "mc.r.h1", "mc.r.d193", "fx.f4", "mc.r.d33", "mc.r.h1"});
    line4::take(d, "mc.r.mc1", kHammer);
    d.step("line 4: up to the girls' toilet's pane");
    line4::walk(d, {"fx.f1", "mc.r.d34", "fx.f1", "mc.r.d159", "fx.f4", "mc.r.d85", "mc.r.h1"});
    line4::use(d, kHammer, "mc.r.m20");
    d.step("line 4: through the broken pane into the office");
    line4::walk(d, {"mc.r.d231", "fx.f3"});
    line4::take(d, "mc.r.mc1", kPurpleKey);
}

// The key rack of 35:5, solved by its lamps as a player does: every key on an unlit slot taken
// down, then on each unlit slot the loose keys (those taken down, and the orange and purple
// keys carried) tried in turn until its lamp lights.
inline void line4KeyRack(Driver& d) {
    using line4::lampLit;
    constexpr int kSlots = 6, kOrangeKey = 37, kPurpleKey = 38;
    d.step("line 4: the key rack");
    line4::walk(d, {"fx.f4", "mc.r.h3"});
    const std::vector<int> carried = line4::barItems(d);
    for (int slot = 0; slot < kSlots; ++slot)
        if (!lampLit(d, slot)) d.click("mc.r.m21.m" + std::to_string(slot));
    std::vector<int> loose;
    for (int item : line4::barItems(d))
        if (item == kOrangeKey || item == kPurpleKey || std::find(carried.begin(), carried.end(), item) == carried.end())
            loose.push_back(item);
    // The rack's own message says when the last lamp lit; its change plays then, the slots gone.
    auto matched = [&] { return d.look()["message"] == "钥匙匹配成功。"; };
    for (int slot = 0; slot < kSlots && !matched(); ++slot) {
        if (lampLit(d, slot)) continue;
        for (size_t k = 0; k < loose.size(); ++k) {
            d.send("wait 400");
            d.click("wpl.mc" + std::to_string(line4::cellOf(d, loose[k])));
            d.click("mc.r.m21.m" + std::to_string(slot));
            if (matched()) break;
            if (lampLit(d, slot)) {
                loose.erase(loose.begin() + std::ptrdiff_t(k));
                break;
            }
        }
    }
    EXPECT_TRUE(matched()) << "every key on its slot" << d.where();
    d.frames(200);
    // The doors' locks follow the rack now; its keys are taken down to be carried (the red one
    // opens door 4).
    for (int slot = 0; slot < kSlots; ++slot) d.click("mc.r.m21.m" + std::to_string(slot));
    d.frames(10);
}

// From the menu on line 4 through the office to the key rack solved.
inline void line4FromTheMenuToTheKeyRack(Driver& d) {
    newMainGame(d);
    openSockets(d);
    chooseLine(d, 4);
    line4ToTheOuterWalk(d);
    line4IntoTheOffice(d);
    line4KeyRack(d);
}

// From the rack to the pool: the copper coin into the zodiac panel of 35:2 pays for one press,
// sign 6 (the window's), which no trap rule reads; the door to the e-reading room unbolted from
// the office side, and the window of 31:4 open into the pool (17:6). In view 2 character 4 lies
// drowned (event 3's scene at the pool).
namespace line4 {
// From the rack (35:5) to the zodiac panel of 35:2: the copper coin pays for one press, of
// `sign`, answered "按下". Leaves the player at the panel.
inline void pressPanelSign(Driver& d, int sign) {
    constexpr int kCopperCoin = 71;
    walk(d, {"fx.f1", "fx.f3", "fx.f3", "mc.r.h2"});
    use(d, kCopperCoin, "mc.r.m52.toubikou");
    act(d, "mc.r.m52.d" + std::to_string(sign));
    EXPECT_EQ(d.look()["choices"][2], "按下") << d.where();
    act(d, "s3");
}
}  // namespace line4

inline void line4ToThePool(Driver& d) {
    using line4::act;
    d.step("line 4: the zodiac panel's window sign");
    line4::pressPanelSign(d, 6);
    d.step("line 4: through the e-reading room's window to the pool");
    line4::walk(d, {"fx.f1", "mc.r.d197", "mc.r.d197", "fx.f3", "fx.f3", "mc.r.d238", "fx.f1"});
    d.step("line 4: character 4 found in the pool");
    act(d, "602 440");
}

// From the pool to the second floor's central corridor: the poker lock of 17:1 (its close-up's
// own turned card says which pattern it wants), door 40 into room 3, the red key from the rack
// on door 4 (the crossing's question answered "打开", lighting sign 7), room 1's scene, and the
// passage up to room 21, where event 10 plays (+10). Signs 6 and 7 are lit then, 4 is not: the
// door into the empty classroom (80, sign 9) would now set off the zodiac trap (the explosion
// at the next free click), so a road on from here needs sign 4 lit first.
inline void line4ToTheSecondFloor(Driver& d) {
    using line4::go;
    constexpr int kRedKey = 33;
    d.step("line 4: the poker lock");
    line4::act(d, "fx.f1");
    d.click("mc.r.s_m19");
    d.frames(10);
    turnPokerCards(d);
    d.frames(5);
    d.step("line 4: room 3 and door 4");
    line4::walk(d, {"mc.r.d40", "fx.f1"});
    line4::use(d, kRedKey, "mc.r.d4");
    d.step("line 4: room 1 to the stairs");
    go(d, "fx.f4");
    go(d, "mc.r.d5");
    d.step("line 4: room 21");
    go(d, "fx.f4");
}

namespace line4 {
// A door locked by the rack's match opened as a player does it: each small key carried tried on
// it in turn until one turns (which one the rack gave it differs from game to game). A door
// with an unlit sign asks at once whether to go through; the first answer, "打开", crosses it.
inline void unlockWithRackKey(Driver& d, int door) {
    constexpr int kFirstKey = 33, kLastKey = 38;
    for (int key = kFirstKey; key <= kLastKey; ++key) {
        if (cellOf(d, key) < 0) continue;
        use(d, key, "mc.r.d" + std::to_string(door));
        if (d.look()["doors"][std::to_string(door)] == 1) return;
    }
    ADD_FAILURE() << "no key carried opens door " << door << d.where();
}
// The code of the card lock (puzzle 22), worked out from the two characters on the card's back
// as its clue's "equation" means: the key of the top row that carries them, and under it the
// three letters of the keyboard's columns, written as their character codes.
inline std::string cardLockCode(const std::string& back) {
    const std::string digits = "1234567890", rows[3] = {"QWERTYUIOP", "ASDFGHJKL;", "ZXCVBNM,./"};
    const size_t column = digits.find(back.empty() ? '?' : back[0]);
    if (column == std::string::npos) return {};
    std::string code;
    for (const std::string& row : rows) code += std::to_string(int(row[column]));
    return code;
}
}  // namespace line4

// From the rack to the second floor's central corridor without sign 6: the panel's one press on
// sign 11 (it opens the doors between the east corner and the central corridor, 53/54); the
// rack's key for door 83 into the boys' toilet for the magnetic card, whose back shows two
// characters; through the bolted door 197 into the e-reading room, the card lock of 31:3 opened
// by them (doors 89/90), door 90 into the east corner (22:1) and door 54 into room 21, where
// event 10 plays (+10). Signs 7 and 9 stay unlit, so the zodiac trap is not armed.
inline void line4ToTheSecondFloorBySign11(Driver& d) {
    using line4::act;
    using line4::go;
    constexpr int kCard = 39, kDigits = 6;
    d.step("line 4: the zodiac panel's sign 11");
    line4::pressPanelSign(d, 11);
    d.step("line 4: the boys' toilet for the magnetic card");
    line4::walk(d, {"fx.f1", "fx.f4", "fx.f4", "mc.r.d232", "fx.f1", "mc.r.d86"});
    line4::unlockWithRackKey(d, 83);
    go(d, "mc.r.d83");
    act(d, "mc.r.h1");
    line4::take(d, "mc.r.mc1", kCard);
    d.step("line 4: the back of the card");
    d.send("wait 400");
    const std::string cell = "wpl.mc" + std::to_string(line4::cellOf(d, kCard));
    d.click(cell);
    d.click(cell);
    d.frames(15);
    d.click("ck.mc");
    d.frames(5);
    const std::string code = line4::cardLockCode(d.textOf("ck.mc.mc.t"));
    d.click("ck.back");
    d.frames(5);
    ASSERT_EQ(code.size(), size_t(kDigits)) << "two characters on the card's back" << d.where();
    d.step("line 4: into the e-reading room by door 197");
    line4::walk(d, {"fx.f1", "mc.r.d84", "mc.r.d85", "mc.r.h1", "mc.r.d231", "fx.f3", "fx.f3", "mc.r.d197",
                    "mc.r.d197", "fx.f3", "mc.r.h1"});
    d.step("line 4: the card lock");
    line4::use(d, kCard, "mc.r.m22.mc");
    for (int k = 0; k < kDigits; ++k)
        for (int n = 0; n < code[size_t(k)] - '0'; ++n) d.click("mc.r.m22.b" + std::to_string(k));
    act(d, "mc.r.m22.btn");
    EXPECT_EQ(d.look()["message"], "密码正确，门锁解除。") << d.where();
    d.step("line 4: by the east corner into room 21");
    line4::walk(d, {"fx.f1", "mc.r.d90"});
    go(d, "mc.r.d54");
}

}  // namespace veskora::testing
