/*
 * Tests two puzzles that take the same family of keys, items 33 to 38. The rack (puzzle 21)
 * compares the key in each slot with a drawn target, lights a lamp for each match and, once all
 * six match, passes the keys on to doors. The hexagram (puzzle 49) needs its base woken with a
 * white block first, then a fixed key in each slot, and then serves as a ladder between rooms 7
 * and 90. Each fixture's SetUp goes to its puzzle's view, which for the rack also draws the
 * arrangement.
 */
#include <algorithm>
#include <string>

#include "game/miti/keys.h"
#include "lock_fixture.h"

namespace veskora::testing {
namespace {

class KeyRack : public LockGame {
protected:
    void SetUp() override {
        LockGame::SetUp();
        go(35, 5);
    }
    // Holds the item number of the key that hangs there, or 0 for an empty slot.
    int slot(int i) { return puzzle(21).re_arr[0][size_t(i)].asInt(); }
    int target(int i) { return puzzle(21).re_arr[1][size_t(i)].asInt(); }
    int slotOf(int key) {
        for (int i = 0; i < 6; ++i)
            if (target(i) == key) return i;
        return -1;
    }
    std::string slotPath(int i) { return "m21.m" + std::to_string(i); }
    int lampsLit() {
        int lit = 0;
        // The comparison adds 1 for a lamp at frame 2, which is the lit one.
        for (int i = 0; i < 6; ++i) lit += view("m21.d" + std::to_string(i)).currentFrame() == 2;
        return lit;
    }
    // Every key into the slot that wants it, taking out what hangs there first.
    void matchAll() {
        // Two passes are needed. The first empties every wrong slot, so the second never asks for
        // a key that still hangs in another slot. Nothing may be in hand at the start, or the
        // clicks would swap keys instead of taking them out.
        for (int i = 0; i < 6; ++i)
            if (slot(i) != target(i)) {
                if (slot(i)) click(slotPath(i));  // the key that hangs wrong comes back into the bar
            }
        for (int i = 0; i < 6; ++i)
            if (slot(i) != target(i)) {
                hold(target(i));
                click(slotPath(i));
            }
    }
};

TEST_F(KeyRack, OnFirstSightItHoldsKeys33To36WithExactlyOneInItsOwnSlot) {
    // The arrangement is random, so the rules are checked on 40 draws. SetUp made the first; for
    // the others both lists are emptied, which makes entering the view draw again.
    for (int draw = 0; draw < 40; ++draw) {
        if (draw) {
            puzzle(21).re_arr = rt::Value::Array{rt::Value::array(), rt::Value::array()};
            go(35, 5);
        }
        std::vector<int> hung, targets;
        for (int i = 0; i < 6; ++i) {
            if (slot(i)) hung.push_back(slot(i));
            targets.push_back(target(i));
        }
        // Sorting removes the random order, so one comparison shows both a missing key and a
        // duplicate.
        std::sort(hung.begin(), hung.end());
        std::sort(targets.begin(), targets.end());
        ASSERT_EQ(hung, (std::vector<int>{33, 34, 35, 36})) << draw;
        ASSERT_EQ(targets, (std::vector<int>{33, 34, 35, 36, 37, 38})) << draw;
        ASSERT_EQ(lampsLit(), 1) << draw;
        for (int i = 0; i < 6; ++i) {
            const int key = slot(i);
            // An empty slot is frame 1; key 33 is frame 2 and key 36 is frame 5.
            ASSERT_EQ(view(slotPath(i)).currentFrame(), key ? key - 33 + 2 : 1) << draw;
        }
    }
    EXPECT_FALSE(inBar(37));
    EXPECT_FALSE(inBar(38));
}

TEST_F(KeyRack, AKeyTakenOutComesIntoTheBarAndAnotherClickedOnAFullSlotSwaps) {
    // Four keys hang in six slots, so there is a full slot to find and the search ends.
    int full = 0;
    while (!slot(full)) ++full;
    const int before = slot(full);
    hold(37);
    click(slotPath(full));
    EXPECT_EQ(slot(full), 37);
    EXPECT_TRUE(inBar(before));
    EXPECT_FALSE(inBar(37));
    EXPECT_EQ(message(), "插入钥匙。");
    EXPECT_EQ(view(slotPath(full)).currentFrame(), 37 - 33 + 2);
}

TEST_F(KeyRack, TheCardOfTheKeyFamilyIsNotInserted) {
    int empty = 0;
    while (slot(empty)) ++empty;
    hold(39);
    click(slotPath(empty));
    EXPECT_EQ(slot(empty), 0);
    EXPECT_TRUE(inBar(39));
    EXPECT_EQ(message(), "没有效果。");
}

TEST_F(KeyRack, MatchingAllSixHandsTheWashroomDoorsTheirKeysAndMatchingAgainRepeatsIt) {
    // Keys 37 and 38 are wanted by two slots but do not hang on the rack at first, so the player
    // has to bring them.
    carry(37);
    carry(38);
    matchAll();
    EXPECT_EQ(puzzle(21).zt, 1);
    EXPECT_EQ(view("m21").currentFrame(), 2);
    EXPECT_EQ(lampsLit(), 6);
    ASSERT_TRUE(Movie::playing());
    EXPECT_EQ(std::string(Movie::playing()->scene.name), "Change");
    // In slot order: the key that slot i wants becomes the key of the door side at index i.
    const int sides[] = {33, 35, 83, 85, 117, 119};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(gameDoors()->side(sides[i]).key, target(i)) << sides[i];
        EXPECT_EQ(gameDoors()->side(Door::partner(sides[i])).key, -1) << "the partner keeps no key";
    }
    playCutScene();
    EXPECT_EQ(Room::room, 35);

    click(slotPath(0));  // a key taken out to open its door, and put back
    EXPECT_EQ(lampsLit(), 5);
    EXPECT_EQ(puzzle(21).zt, 1) << "the rack stays matched";
    // All six match again after this click, although the state was 1 all along, so the step must
    // depend on the match and not on a change of state.
    hold(target(0));
    click(slotPath(0));
    EXPECT_EQ(message(), "钥匙匹配成功。");
    EXPECT_TRUE(Movie::playing()) << "matching again repeats its step";
    playCutScene();
}

class Hexagram : public LockGame {
protected:
    void SetUp() override {
        LockGame::SetUp();
        go(7, 3);
    }
    int slot(int i) { return puzzle(49).re_arr[size_t(i)].asInt(); }
    std::string slotPath(int i) { return "m49.mc.k" + std::to_string(i); }
    // The order matters. A click on the inner clip lays in the block (re goes from 0 to 1), and a
    // click on the base wakes it (1 to 2), but only if sign 7 is lit by then.
    void activate() {
        hold(51);
        click("m49.db.mc");
        gameDoors()->letter[7].active = 1;
        click("m49.db");
    }
};

TEST_F(Hexagram, TheBaseTakesOnlyTheWhiteBlockAndWakesOnlyWhileTheScalesAreLit) {
    hold(48);
    click("m49.db.mc");
    EXPECT_EQ(message(), "需要白色方块。");
    EXPECT_EQ(puzzle(49).re.asInt(), 0);
    // The refused block is no longer in hand, so the next item has to be picked up anew.
    EXPECT_EQ(Wpl::now_item, -1);
    hold(51);
    click("m49.db.mc");
    EXPECT_EQ(puzzle(49).re.asInt(), 1);
    EXPECT_FALSE(inBar(51));
    EXPECT_EQ(view("m49.db").currentFrame(), 2);
    click("m49.db");
    EXPECT_EQ(puzzle(49).re.asInt(), 1) << "sign 7 unlit";
    // While the base sleeps, the same inner clip gives the block back. After waking it does not.
    click("m49.db.mc");
    EXPECT_EQ(puzzle(49).re.asInt(), 0);
    EXPECT_TRUE(inBar(51));
    activate();
    EXPECT_EQ(puzzle(49).re.asInt(), 2);
    EXPECT_EQ(view("m49.db").currentFrame(), 3);
    click("m49.db.mc");
    EXPECT_EQ(puzzle(49).re.asInt(), 2) << "once awake the block stays";
    EXPECT_FALSE(inBar(51));
}

TEST_F(Hexagram, TheCardFitsAsSevenNeverMatchesAndComesBack) {
    activate();
    hold(39);
    click(slotPath(0));
    // The rack stores item numbers, but a slot here stores 7 for item 39 and 0 when empty. The
    // frame is one more than the stored value, hence 8.
    EXPECT_EQ(slot(0), 7);
    EXPECT_EQ(message(), "插上了钥匙。");
    EXPECT_EQ(view(slotPath(0)).currentFrame(), 8);
    EXPECT_FALSE(inBar(39));
    click(slotPath(0));
    EXPECT_EQ(slot(0), 0);
    EXPECT_TRUE(inBar(39));
}

TEST_F(Hexagram, ItOpensOnTheClickAfterTheLastKeyAndTheLadderLeadsDownAndUp) {
    activate();
    for (int i = 0; i < 6; ++i) {
        // The solution is fixed and not drawn: slot 0 takes key 33, and so on up to slot 5 with
        // key 38.
        hold(33 + i);
        click(slotPath(i));
    }
    EXPECT_EQ(puzzle(49).zt, 0) << "not on the placing click";
    click("m49");
    EXPECT_EQ(puzzle(49).zt, 1);
    rt().runFrames(2);
    EXPECT_EQ(inputState(), Input::Blocked) << "the hexagram plays open";
    // Enough frames for the opening to reach its last label, after which the input is free again.
    rt().runFrames(100);
    EXPECT_EQ(inputState(), Input::Free);
    EXPECT_EQ(view("m49").currentLabel(), "end");
    // Once open, a click on the hexagram climbs instead of opening. The same puzzle stands in room
    // 90, already at its end label, and leads back to view 3 of room 7.
    click("m49");
    ASSERT_TRUE(Movie::playing());
    EXPECT_EQ(std::string(Movie::playing()->scene.name), "LadderDown");
    playCutScene();
    EXPECT_EQ(Room::room, 90);
    EXPECT_EQ(view("m49").currentLabel(), "end");
    click("m49");
    playCutScene();
    EXPECT_EQ(Room::room, 7);
    EXPECT_EQ(Room::cam, 3);
}

TEST_F(Hexagram, TheLowerEndWaitsForTheLadder) {
    // The puzzle is still in its first state here, so the lower end stays at frame 1 and a click
    // starts no scene.
    go(90, 1);
    click("m49");
    EXPECT_FALSE(Movie::playing());
    EXPECT_EQ(view("m49").currentFrame(), 1);
}

}  // namespace
}  // namespace veskora::testing
