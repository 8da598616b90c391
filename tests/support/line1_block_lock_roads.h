#pragma once
#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/line12_late_roads.h"
#include "support/line3_blocks_roads.h"
#include "support/line4_fire_roads.h"

namespace veskora::testing {

// Line 1's way through the block lock of door 149 (room 76) into the corridor of the coin
// sockets: the art room's grooves give three assemblies while none of their blocks is taken
// yet, the music lock deals the blocks' numbers and shows the number of any block in its
// grooves, and the lock wants its nine buttons pressed in the order of those numbers.

namespace blocks {
using Assembly = line3::Assembly;
// A block's slot in an assembly: the blocks lie in rows of four by slot (left, middle, right).
inline int slotOf(int block) { return (block - line3::kFirstBlock) / 4; }

// Assemblies of three blocks, one per slot, from the single blocks given; the blocks left over
// stay out.
inline std::vector<Assembly> assembliesOf(const std::vector<int>& singles) {
    std::array<std::vector<int>, 3> bySlot;
    for (int block : singles) bySlot[size_t(slotOf(block))].push_back(block);
    std::vector<Assembly> out;
    for (size_t k = 0; k < bySlot[0].size() && k < bySlot[1].size() && k < bySlot[2].size(); ++k)
        out.push_back({bySlot[0][k], bySlot[1][k], bySlot[2][k]});
    return out;
}

// An assembly built in the inspect view: its middle block opened, the left and then the right
// one joined to it.
inline void build(Driver& d, const Assembly& a) {
    late::inspect(d, a[1]);
    for (int side : {a[0], a[2]}) {
        line12::hold(d, side);
        d.click("ck.mc");
        d.frames(5);
        EXPECT_EQ(d.look()["message"], "组合成功。") << d.where();
    }
    late::closeInspect(d);
}
}  // namespace blocks

// The single blocks in the bar built into as many assemblies as their slots allow. Returns the
// assemblies (each the item of its middle block).
inline std::vector<int> line1BuildAssemblies(Driver& d) {
    d.step("line 1: the assemblies built");
    std::vector<int> built;
    for (const blocks::Assembly& a : blocks::assembliesOf(fire::blocks(d))) {
        blocks::build(d, a);
        built.push_back(a[1]);
    }
    return built;
}

// At 41:1 with the heart key and the geography lock open, before the music lock: door 126 into
// the art room (51:2), whose grooves hold three assemblies as long as none of their blocks has
// been taken; each taken out and split into its blocks, and back to 41:1.
inline void line1ArtRoomBlocks(Driver& d) {
    using namespace line12;
    d.step("line 1: the heart key into the art room");
    hold(d, 8);
    tap(d, "mc.r.d126");
    cross(d, "d126");
    d.step("line 1: the assemblies out of the art room's grooves");
    tap(d, "mc.r.s_m25");
    const std::set<int> before = line3::carried(d);
    for (int k = 0; k < 4; ++k) {
        const std::string groove = "m25.ge" + std::to_string(k);
        if (d.frameOf(groove) == 2) tap(d, groove);
    }
    tap(d, "10 300");
    d.step("line 1: the assemblies split");
    for (int id : line3::carried(d))
        if (!before.count(id)) splitAssembly(d, id);
    cross(d, "d125");
}

// At the east corner (42:1) after the music lock: the four blocks taken out of its grooves, and
// each single block put into a groove in turn, whose field shows its number. Returns the numbers
// by block.
inline std::map<int, int> line1BlockNumbers(Driver& d) {
    using namespace line12;
    d.step("line 1: the music lock's grooves emptied");
    tap(d, "mc.r.s_m36");
    for (int k = 0; k < 4; ++k)
        if (d.frameOf("mc.r.m36.ge" + std::to_string(k)) == 2) tap(d, "mc.r.m36.ge" + std::to_string(k));
    tap(d, "10 300");
    d.step("line 1: each block's number in the music lock");
    std::map<int, int> numbers;
    tap(d, "mc.r.s_m36");
    for (int block : fire::blocks(d)) {
        hold(d, block);
        d.click("mc.r.m36.ge0");
        d.frames(2);
        numbers[block] = std::stoi(d.textOf("mc.r.m36.tt0"));
        d.click("mc.r.m36.ge0");
        d.frames(2);
    }
    tap(d, "10 300");
    return numbers;
}

// At 76:2 with three assemblies: each into a groove of the block lock beside door 149, whose
// grooves show the blocks in them; the button under a block (button g + 3c for slot c of groove
// g) is pressed in the ascending order of the blocks' numbers, and the door opens.
inline void line1BlockLock(Driver& d, const std::vector<int>& assemblies, const std::map<int, int>& numbers) {
    using namespace line12;
    d.step("line 1: the assemblies into the block lock");
    tap(d, "mc.r.s_m41");
    for (size_t g = 0; g < assemblies.size(); ++g) {
        hold(d, assemblies[g]);
        d.click("m41.ge" + std::to_string(g));
        d.frames(2);
    }
    std::vector<std::pair<int, int>> order;  // number, button
    for (int g = 0; g < 3; ++g)
        for (int c = 0; c < 3; ++c) {
            const int shown = d.frameOf("m41.ge" + std::to_string(g) + ".mc" + std::to_string(c)) + line3::kFirstBlock - 1;
            ASSERT_TRUE(numbers.count(shown)) << "groove " << g << " shows block " << shown << d.where();
            order.push_back({numbers.at(shown), g + 3 * c});
        }
    std::sort(order.begin(), order.end());
    d.step("line 1: the block lock's buttons");
    for (const auto& [number, button] : order) {
        d.click("m41.b" + std::to_string(button));
        d.frames(2);
    }
    d.frames(5);
}

// From the menu to line 1's earthquake in the second floor's corridor.
inline void line1FromTheMenuToTheQuake(Driver& d) {
    newMainGame(d);
    openSockets(d);
    chooseLine(d, 1);
    line1SpadeKey(d);
    line1ToTheCar(d);
    line1CarToThePool(d);
    line1PoolToTheQuake(d);
}

// From the menu along line 1 to the geography lock opened at 41:1: the store, the floor plan
// taken at event 12, the drop trap, the note and the tune. Returns the tune as written.
inline std::string line1FromTheMenuToTheGeographyLock(Driver& d) {
    line1FromTheMenuToTheQuake(d);
    line1QuakeToTheStore(d);
    d.step("event 12: declining");
    d.click("602 440");
    d.frames(2);
    d.playStory({2});
    line2DeclinedToTheTrap(d);
    const std::string note = line1TrapToTheGeographyNote(d);
    const std::string tune = line1NoteToTheThirdFloor(d);
    openGeographyLock(d, note);
    return tune;
}

// From the music room (50) after the music lock: the blocks' numbers read at 42:1, every
// classroom and the chair board, the platform (event 16), the fire key, the basement and the fire
// in the control room (events 17 and 18). Returns the numbers by block.
inline std::map<int, int> line1MusicRoomToTheFire(Driver& d) {
    line12::cross(d, "d124");
    const std::map<int, int> numbers = line1BlockNumbers(d);
    line12::cross(d, "d123");
    openChairBoard(d, line1MusicRoomToTheClassrooms(d));
    d.step("event 16 on the platform");
    line12::cross(d, "d261");
    line12::tap(d, "fx.f1");
    line1FireKeyOnThePlatform(d);
    line1PlatformToTheBasement(d);
    line1CarParkToTheFire(d);
    return numbers;
}

// From the side room 71 after the fire: by the stairs to 76:2, the blocks built into assemblies
// and the block lock of door 149 opened, into the corridor of the coin sockets (79:1).
inline void line1FireToTheCoinSockets(Driver& d, const std::map<int, int>& numbers) {
    d.step("to the block lock beside door 149");
    line12::toView(d, "fx.f1", 1);
    line12::cross(d, "d141");
    line12::toView(d, "fx.f4", 2);
    const std::vector<int> assemblies = line1BuildAssemblies(d);
    ASSERT_EQ(assemblies.size(), 3u) << d.where();
    line1BlockLock(d, assemblies, numbers);
    EXPECT_EQ(d.look()["message"], "门锁解除。") << d.where();
    line12::cross(d, "d149");
}

// In the secret room (78:1) with the copper and the silver coin in the door's slots: a click
// plays event 19, which leads back out by door 154, and the next click event 21, which ends the
// game.
inline void line1SecretRoomToTheEnd(Driver& d) {
    d.step("event 19 in the secret room");
    d.click("602 440");
    d.frames(2);
    d.playStory();
    d.step("event 21: the next click ends the game");
    d.click("602 440");
    d.frames(2);
    d.playStory();
}

// 主线结局A on line 1 from the menu, to the credits.
inline void line1MainEndingA(Driver& d) {
    const std::string tune = line1FromTheMenuToTheGeographyLock(d);
    line1ArtRoomBlocks(d);
    line1BlocksToTheMusicLock(d);
    const std::vector<int> singles = fire::blocks(d);
    line1MusicLockToTheMusicRoom(d, tune, {singles.begin(), singles.begin() + 4});
    line1FireToTheCoinSockets(d, line1MusicRoomToTheFire(d));
    line1TwoCoinsIntoTheSecretRoom(d, 72);
    line1SecretRoomToTheEnd(d);
}

}  // namespace veskora::testing
