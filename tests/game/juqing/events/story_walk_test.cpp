// The second group's story events played through the headless runner, by clicks only, each
// from a game saved to a slot and loaded again just before it.
#include <gtest/gtest.h>

#include "game/item/item.h"
#include "game/juqing/events/story_walk.h"
#include "game/juqing/line.h"
#include "game/miti/miti.h"
#include "game/world/aim_table.h"
#include "game/world/map.h"

namespace veskora::testing {
namespace {

using json = nlohmann::json;

// Companions met before: in the party, their names known.
void party(std::initializer_list<int> companions) {
    for (int c : companions) {
        Plot::setParty(c, true);
        Plot::learnName(c);
    }
}

// The first state is the one just after the load: the world of the harness, saved and back.
void expectLoaded(const RunResult& run, int room, int view, json line) {
    // A fatal assertion here returns only from this helper, not from the test that called it. The
    // tests therefore assert the number of states themselves before they call it and read on.
    ASSERT_FALSE(run.states.empty());
    const json& loaded = run.states[0];
    EXPECT_EQ(loaded["place"]["room"], room);
    EXPECT_EQ(loaded["place"]["cam"], view);
    EXPECT_EQ(loaded["line"], line);
    EXPECT_EQ(loaded["input"], 1);
}

// The title comes from the game's own table, so a reworded objective does not break the test. The
// index is not range-checked; pass only an objective the table has.
std::string plainTitle(int objective) { return aimTable()[size_t(objective)].title; }

// True when one of the bar's slots holds the number id. The state is const, so "bar" has to be
// present: nlohmann's const operator[] adds no missing key.
bool inBar(const json& state, int id) {
    for (const json& slot : state["bar"])
        if (slot == id) return true;
    return false;
}

// A missing picture does not reach the comparison: file_size throws, which also fails the test.
// The size only shows that something was drawn, not that the drawing is right.
void expectShot(const TempDir& dir, const char* name) { EXPECT_GT(fs::file_size(dir.path / name), 2000u) << name; }

// Four companions stand at the door, and the walk's option clicks settle who helps. The five
// states are, in order, the loaded game, the click on the locked door, the running event, the
// event's end and the far side of the door.
TEST(StoryWalk, TheDoorHelpAsksEachCompanionAndCharacter4PicksTheLockWithThePaperclip) {
    TempDir dir;
    const RunResult run = walkStory("story_door_help_wire.txt", dir, [] {
        moveTo(3, 1, 2);
        Line::arr = {1, 6, 7};
        party({4, 5, 6, 7});
        item(4)->gt();
    });
    ASSERT_EQ(run.status, 0) << run.err;
    // Asserted, since the checks below index up to state 4. The states the walk asks for while it
    // clicks through an event are already removed, so the count covers only those the scenario
    // asks for itself.
    ASSERT_EQ(run.states.size(), 5u);
    expectLoaded(run, 3, 2, {1, 6, 7});
    EXPECT_EQ(run.states[1]["message"], "锁住了。");
    EXPECT_EQ(run.states[1]["hint"], "miti");
    EXPECT_EQ(run.states[2]["story"]["event"], 0);
    EXPECT_EQ(run.states[2]["story"]["passage"], 1);
    const json& opened = run.states[3];
    EXPECT_EQ(opened["story"]["event"], -1);
    // Doors are looked up by their number written as text, because a JSON object has string keys.
    EXPECT_EQ(opened["doors"]["15"], 1);
    // Item 4 was put in the bar by the setup, so its absence shows that the event took it away.
    EXPECT_FALSE(inBar(opened, 4)) << "the paperclip handed over";
    EXPECT_EQ(run.states[4]["place"]["room"], 6) << "through the door she opened";
    expectShot(dir, "story_door_help_wire.png");
}

// Unlike the paperclip scene, this one moves the player as part of the event: the walk begins in
// room 1, and by the state in which event 0 is over the party is already in room 11, with door 25
// open.
TEST(StoryWalk, TheDoorHelpOfCharacter6ClimbsInAndThePartyCrossesToHer) {
    TempDir dir;
    const RunResult run = walkStory("story_door_help_window.txt", dir, [] {
        moveTo(1, 1, 1);
        Line::arr = {1, 6, 7};
        party({6, 7});
    });
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 3u);
    expectLoaded(run, 1, 1, {1, 6, 7});
    EXPECT_EQ(run.states[1]["story"]["event"], 0);
    const json& after = run.states[2];
    EXPECT_EQ(after["story"]["event"], -1);
    EXPECT_EQ(after["place"]["room"], 11);
    EXPECT_EQ(after["doors"]["25"], 1);
    expectShot(dir, "story_door_help_window.png");
}

// Here the help opens door 21 but leaves the player where she was. Room 1 is checked at the end to
// tell this outcome from the window scene, which carries the party across.
TEST(StoryWalk, TheDoorHelpOfCharacter5KeysInTheMorseCode) {
    TempDir dir;
    const RunResult run = walkStory("story_door_help_morse.txt", dir, [] {
        moveTo(1, 1, 3);
        Line::arr = {1, 6, 7};
        party({5});
    });
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 3u);
    expectLoaded(run, 1, 3, {1, 6, 7});
    const json& after = run.states[2];
    EXPECT_EQ(after["story"]["event"], -1);
    EXPECT_EQ(after["doors"]["21"], 1);
    EXPECT_EQ(after["place"]["room"], 1);
    expectShot(dir, "story_door_help_morse.png");
}

TEST(StoryWalk, TheCoinSceneFindsTheGoldCoinAndTurnsTheLineTowardsNode30Once) {
    TempDir dir;
    const RunResult run = walkStory("story_coin_scene.txt", dir, [] {
        moveTo(20, 2, 1);
        Line::arr = {1, 6, 7, 9, 12, 13};
        party({4, 5, 6});
        // These rooms are marked as visited before the game is saved, so the marks have to come
        // through the save and load along with the line and the party.
        for (int r : {29, 30, 10}) gameMap()->visit(r);
    });
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 4u);
    expectLoaded(run, 20, 1, {1, 6, 7, 9, 12, 13});
    const json& started = run.states[1];
    EXPECT_EQ(started["story"]["event"], 0);
    EXPECT_EQ(started["story"]["passage"], 29);
    // Node 30 is on the line while passage 29 still plays, so it is added at the start of the
    // event and not at its end. The extra parentheses are needed because the macro would otherwise
    // split its arguments at the commas inside the braces.
    EXPECT_EQ(started["line"], (json{1, 6, 7, 9, 12, 13, 30}));
    const json& after = run.states[2];
    EXPECT_EQ(after["story"]["event"], -1);
    EXPECT_TRUE(inBar(after, 73));
    EXPECT_EQ(after["aim"]["title"], "神秘的金币") << "objective 11";
    // The last state follows the end of the scene. No event runs in it, although the player has by
    // now met every condition that started the scene before.
    EXPECT_EQ(run.states[3]["story"]["event"], -1) << "never again";
    expectShot(dir, "story_coin_scene.png");
}

// The setup names no companions, so the membership and the known names checked at the end are the
// event's own work. The line grows from {1} to {1, 6, 7} as soon as the event runs.
TEST(StoryWalk, OnLine1ThePoolRescueBringsCharacters4And6IntoTheParty) {
    TempDir dir;
    const RunResult run = walkStory("story_pool_rescue.txt", dir, [] {
        moveTo(17, 1, 1);
        Line::arr = {1};
    });
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 3u);
    // The braces around a single number make the one-element array [1], not the number 1, which is
    // the form the state's line has.
    expectLoaded(run, 17, 1, {1});
    EXPECT_EQ(run.states[1]["story"]["event"], 1);
    EXPECT_EQ(run.states[1]["line"], (json{1, 6, 7}));
    const json& after = run.states[2];
    EXPECT_EQ(after["story"]["event"], -1);
    // The party and knowName arrays are indexed by character number, so entry 4 is character 4.
    EXPECT_EQ(after["party"][4], 1);
    EXPECT_EQ(after["party"][6], 1);
    EXPECT_EQ(after["knowName"][4], 1);
    EXPECT_EQ(after["knowName"][6], 1);
    expectShot(dir, "story_pool_rescue.png");
}

TEST(StoryWalk, OnLine4Character6JoinsAloneInViewThreeOfTheOuterWalk) {
    TempDir dir;
    const RunResult run = walkStory("story_outer_walk.txt", dir, [] {
        moveTo(83, 1, 2);
        Line::arr = {4};
    });
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 4u);
    expectLoaded(run, 83, 2, {4});
    EXPECT_EQ(run.states[1]["story"]["event"], -1);
    EXPECT_EQ(run.states[2]["story"]["event"], 1);
    EXPECT_EQ(run.states[2]["story"]["passage"], 4);
    const json& after = run.states[3];
    EXPECT_EQ(after["story"]["event"], -1);
    EXPECT_EQ(after["party"][6], 1);
    EXPECT_EQ(after["party"][4], 0);
    EXPECT_EQ(after["line"], (json{4, 8}));
    expectShot(dir, "story_outer_walk.png");
}

// Two walks share one directory, so their order matters: the second goes on from the game that the
// first one saved. The first walk sees event 3 twice, at passage 1 and then at passage 2, with a
// state between them in which no event runs.
TEST(StoryWalk, OnLine3TheClassroomGivesTheWoodKeyAndTheArtRoomTheWhiteBlock) {
    TempDir dir;
    const RunResult key = walkStory("story_key_scene.txt", dir, [] {
        moveTo(32, 2, 1);
        Line::arr = {3, 8};
        party({4, 6});
        miti(13)->zt = 3;  // the line chosen and the teleport over: the sockets wait for the picture piece
        plot(25)->done[1] = 1;
        item(28)->gt();
    });
    ASSERT_EQ(key.status, 0) << key.err;
    ASSERT_EQ(key.states.size(), 5u);
    expectLoaded(key, 32, 1, {3, 8});
    EXPECT_EQ(key.states[1]["story"]["event"], 3);
    EXPECT_EQ(key.states[1]["story"]["passage"], 1);
    EXPECT_EQ(key.states[2]["story"]["event"], -1);
    const json& placed = key.states[3];
    // The setup left puzzle 13 at 3, so 4 is the one step that placing the piece takes. Event 3
    // must already be running in this same state, which rules out a start by some later click.
    EXPECT_EQ(placed["puzzles"][13]["zt"], 4);
    EXPECT_EQ(placed["story"]["event"], 3) << "in the click that placed the piece";
    EXPECT_EQ(placed["story"]["passage"], 2);
    const json& out = key.states[4];
    EXPECT_EQ(out["story"]["event"], -1);
    EXPECT_TRUE(inBar(out, 60));
    EXPECT_EQ(out["place"]["room"], 56);
    EXPECT_EQ(out["place"]["cam"], 2);
    EXPECT_EQ(out["doors"]["81"], 1);
    EXPECT_EQ(out["doors"]["82"], 1);
    EXPECT_EQ(out["aim"]["title"], plainTitle(13));
    expectShot(dir, "story_key_scene.png");

    // The setup only moves the player and hands out nothing, so item 60 in the first state has to
    // come from the save left in dir by the first walk.
    const RunResult art = walkStory("story_art_room.txt", dir, [] { moveTo(51, 3, 1); });
    ASSERT_EQ(art.status, 0) << art.err;
    ASSERT_EQ(art.states.size(), 4u);
    EXPECT_TRUE(inBar(art.states[0], 60)) << "the game saved after the key scene";
    EXPECT_EQ(art.states[1]["story"]["event"], 3);
    EXPECT_EQ(art.states[1]["story"]["passage"], 3);
    const json& block = art.states[2];
    EXPECT_EQ(block["story"]["event"], -1);
    // Item 60 is checked again to show that the art room adds item 51 without using up the key.
    EXPECT_TRUE(inBar(block, 60));
    EXPECT_TRUE(inBar(block, 51));
    EXPECT_EQ(block["aim"]["title"], plainTitle(14));
    EXPECT_EQ(art.states[3]["story"]["passage"], 11);
    expectShot(dir, "story_art_room.png");
}

}  // namespace
}  // namespace veskora::testing
