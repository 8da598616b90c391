// The endings of character 8's trapdoor and of the traps, played through the headless runner by
// clicks only, each from a game saved to a slot and loaded again just before it.
#include <gtest/gtest.h>

#include "game/item/item.h"
#include "game/juqing/events/story_walk.h"
#include "game/juqing/line.h"
#include "game/miti/miti.h"
#include "game/world/door.h"

namespace veskora::testing {
namespace {

using json = nlohmann::json;

// Sets the two things a companion's joining leaves behind, the place in the party and the learned
// name, for use in a walk's setup.
void joins(int c) {
    Plot::setParty(c, true);
    Plot::learnName(c);
}

// Tells a drawn picture from an empty or tiny file by size alone, without comparing its content. A
// missing file makes file_size throw, which GoogleTest reports as a failure.
void expectShot(const TempDir& dir, const char* name) { EXPECT_GT(fs::file_size(dir.path / name), 2000u) << name; }

// A bad ending: recorded with the player's name, and the gallery instead of the credits.
void expectBadEnding(const json& state, int row) {
    EXPECT_EQ(state["title"], 2) << "the ending gallery";
    // Exactly 1, not one more than before: each walk has its own directory and so a fresh profile.
    EXPECT_EQ(state["profile"]["endingGot"][row], 1);
    EXPECT_EQ(state["profile"]["player"][row], state["profile"]["ID"]);
}

TEST(LateWalk, TheTrapdoorLeadsIntoTheCellarWhichOnNode51ShutsToTheCellarEndingTheCreditsAndTheScore) {
    TempDir dir;
    // The lambda builds the game that is saved and loaded, the text file holds the clicks, and
    // each look at the state during the run becomes one entry of run.states. Entry 0 shows the
    // loaded game before the story moves.
    const RunResult run = walkStory("story_late_cellar.txt", dir, [] {
        moveTo(81, -2, 1);
        // The road decides what the cellar does: ending in 51 it leads to the cellar ending, while
        // the next test's road, ending in 52, leads out again.
        Line::arr = {1, 6, 7, 9, 50, 51};
        joins(8);
        // Both walks that expect passage 1 of event 30 start with this mark set.
        plot(6)->done[1] = 1;
    });
    ASSERT_EQ(run.status, 0) << run.err;
    // Fatal, because the checks below index states by number; a look added to or taken from the
    // script shifts them.
    ASSERT_EQ(run.states.size(), 7u);
    EXPECT_EQ(run.states[1]["story"]["event"], 30);
    EXPECT_EQ(run.states[1]["story"]["passage"], 1);
    EXPECT_EQ(run.states[2]["story"]["event"], -1) << "no shaft passage below the first basement";
    EXPECT_EQ(run.states[2]["doors"]["265"], kOpen) << "the trapdoor opened";
    EXPECT_EQ(run.states[3]["place"]["room"], 90);
    EXPECT_EQ(run.states[3]["story"]["event"], -1) << "the crossing click starts nothing";
    EXPECT_EQ(run.states[4]["story"]["event"], 30);
    EXPECT_EQ(run.states[4]["story"]["passage"], 3);
    const json& credits = run.states[5];
    EXPECT_EQ(credits["title"], 3) << "the credits";
    EXPECT_EQ(credits["profile"]["endingGot"][7], 1) << "地窖结局";
    EXPECT_EQ(run.states[6]["title"], 4) << "the score";
    expectShot(dir, "story_late_cellar_credits.png");
}

TEST(LateWalk, OutOfTheCellarOnLine5CharacterEightTellsWhatSheKnowsAndTheGameGoesOn) {
    TempDir dir;
    const RunResult run = walkStory("story_late_cellar_line5.txt", dir, [] {
        moveTo(90, -3, 1);
        Line::arr = {5, 8, 9, 50, 52};
        joins(8);
        plot(30)->done[1] = 1;
        // This walk begins inside the cellar, so the trapdoor that the walk above opens in play is
        // opened here by hand, on both of its sides. Passage 5 of event 30 leaves through side
        // 266.
        for (int side : {265, 266}) GameObjects::_door->setState(side, kOpen);
    });
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 3u);
    EXPECT_EQ(run.states[1]["story"]["event"], 30);
    const json& after = run.states[2];
    EXPECT_EQ(after["story"]["event"], -1);
    EXPECT_EQ(after["title"], 1) << "still in the game";
    EXPECT_EQ(after["place"]["room"], 81);
    EXPECT_EQ(after["place"]["cam"], 1);
    EXPECT_EQ(after["line"], (json{5, 8, 9, 50, 52}));
    EXPECT_EQ(after["aim"]["title"], "阻止雪儿");
    EXPECT_EQ(after["profile"]["plot_done"][30][5], 1);
    expectShot(dir, "story_late_cellar_line5.png");
}

TEST(LateWalk, CharacterEightCrossesOnThePlungersAndAWrongTileIsTheFallEnding) {
    TempDir dir;
    const RunResult run = walkStory("story_late_plungers.txt", dir, [] {
        moveTo(8, 1, 2);
        Line::arr = {5, 8, 9, 50, 52};
        joins(8);
        for (int id : {65, 74}) item(id)->gt();
        // Given by hand, so that the script's clicks meet the same values on each run and the
        // wrong tile stays wrong.
        miti(43)->re_arr = rt::Value::Array{0, 3, 6, 9, 12, 15};
    });
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 5u);
    EXPECT_EQ(run.states[0]["bar"][0], 65);
    EXPECT_EQ(run.states[1]["story"]["event"], 27);
    const json& after = run.states[2];
    EXPECT_EQ(after["story"]["event"], -1);
    EXPECT_EQ(after["place"]["room"], 8);
    EXPECT_EQ(after["place"]["cam"], 3) << "at the plunger path";
    // Looks through the whole bar, since an item might move to another cell when one before it is
    // gone.
    for (const json& cell : after["bar"]) EXPECT_TRUE(cell != 65 && cell != 74) << "both plungers handed over";
    const json& fall = run.states[3];
    EXPECT_EQ(fall["story"]["event"], 27) << "on the click on the wrong tile";
    EXPECT_EQ(fall["story"]["passage"], 5);
    // The fall appends 53 to a road that began with 52 as its last node.
    EXPECT_EQ(fall["line"], (json{5, 8, 9, 50, 52, 53}));
    expectBadEnding(run.states[4], 11);  // 坠落结局
    expectShot(dir, "story_late_plungers.png");
    expectShot(dir, "story_late_fall_gallery.png");
}

TEST(LateWalk, TheClassroomTrapDropsThePlayerIntoRoom10AndCharacter6CallsDown) {
    TempDir dir;
    const RunResult run = walkStory("story_late_trap.txt", dir, [] {
        moveTo(29, 2, 4);
        Line::arr = {1, 6, 7};
        // Character 6 as the one companion selects passage 2 of event 26; passage 3 is spoken by
        // character 8, and passage 4 by 4 and 6 together.
        joins(6);
    });
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 3u);
    EXPECT_EQ(run.states[1]["story"]["event"], 26);
    EXPECT_EQ(run.states[1]["movie"]["name"], "XianJing");
    const json& after = run.states[2];
    EXPECT_EQ(after["story"]["event"], -1);
    EXPECT_EQ(after["place"]["room"], 10);
    EXPECT_EQ(after["place"]["floor"], 1);
    EXPECT_EQ(after["place"]["cam"], 2);
    EXPECT_EQ(after["doors"]["229"], kOpen);
    EXPECT_EQ(after["doors"]["230"], kOpen);
    EXPECT_EQ(after["profile"]["plot_done"][26][2], 1) << "character 6's passage seen";
    expectShot(dir, "story_late_trap.png");
}

// The ropes come only from the chain; the climb and the return follow, each from a game saved
// on the way.
TEST(LateWalk, TheChainGivesTheRopesCharacter8ClimbsAndComesBackToTheTrapdoor) {
    TempDir dir;
    const RunResult chain = walkStory("story_late_chain.txt", dir, [] {
        moveTo(89, 1, 1);
        Line::arr = {5, 8, 9, 50, 52};
        joins(8);
    });
    ASSERT_EQ(chain.status, 0) << chain.err;
    ASSERT_EQ(chain.states.size(), 3u);
    EXPECT_EQ(chain.states[1]["story"]["event"], 29);
    EXPECT_EQ(chain.states[1]["story"]["passage"], 3);
    EXPECT_EQ(chain.states[2]["bar"][0], 66) << "the ropes";

    TempDir climbDir;  // each walk starts as a first play
    const RunResult climb = walkStory("story_late_climb.txt", climbDir, [] {
        moveTo(17, 1, 1);
        Line::arr = {5, 8, 9, 50, 52};
        joins(8);
        // Rebuilds by hand what the chain walk ends with: the ropes in the bar and passage 3 done.
        item(66)->gt();
        plot(29)->done[3] = 1;
    });
    ASSERT_EQ(climb.status, 0) << climb.err;
    ASSERT_EQ(climb.states.size(), 3u);
    EXPECT_EQ(climb.states[1]["story"]["event"], 29);
    EXPECT_EQ(climb.states[1]["story"]["passage"], 1);
    const json& up = climb.states[2];
    // The passage's last move goes to floor 3, room 43, view 2, and character 1 is then taken out
    // of the party.
    EXPECT_EQ(up["place"]["room"], 43);
    EXPECT_EQ(up["place"]["floor"], 3);
    EXPECT_EQ(up["party"][1], 0) << "character 1 waits below";
    EXPECT_EQ(up["party"][8], 1);
    expectShot(climbDir, "story_late_climb.png");

    TempDir backDir;
    const RunResult back = walkStory("story_late_return.txt", backDir, [] {
        moveTo(17, 1, 1);
        Line::arr = {5, 8, 9, 50, 52};
        // After the climb character 1 is out and the ropes are spent, so none are given here;
        // passages 1 and 3 count as done.
        Plot::setParty(1, false);
        joins(8);
        plot(29)->done[1] = plot(29)->done[3] = 1;
        plot(6)->done[1] = 1;
    });
    ASSERT_EQ(back.status, 0) << back.err;
    ASSERT_EQ(back.states.size(), 5u);
    EXPECT_EQ(back.states[1]["story"]["passage"], 2);
    const json& hall = back.states[2];
    EXPECT_EQ(hall["place"]["room"], 9);
    EXPECT_EQ(hall["place"]["cam"], 1);
    EXPECT_EQ(hall["party"][1], 1) << "together again";
    EXPECT_EQ(back.states[3]["story"]["event"], 30);
    EXPECT_EQ(back.states[3]["story"]["passage"], 1);
    EXPECT_EQ(back.states[4]["place"]["room"], 9) << "back where the trapdoor scene started";
    EXPECT_EQ(back.states[4]["puzzles"][45]["zt"], 1);
    expectShot(backDir, "story_late_trapdoor.png");
}

TEST(LateWalk, TheZodiacPanelsTrapCombinationBlowsTheBuildingUpAtTheFirstFreeClick) {
    TempDir dir;
    const RunResult run = walkStory("story_late_boom.txt", dir, [] {
        moveTo(32, 2, 1);
        Line::arr = {1, 6};
        // Signs 13 and 1 lit together are the combination; on the road 1, 6 the explosion then
        // adds node 81.
        for (int sign : {13, 1}) GameObjects::_door->letter[size_t(sign)].active = 1;
    });
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 3u);
    EXPECT_EQ(run.states[1]["story"]["event"], 31);
    EXPECT_EQ(run.states[1]["line"], (json{1, 6, 81}));
    expectBadEnding(run.states[2], 12);  // 爆炸结局
    expectShot(dir, "story_late_boom_gallery.png");
}

TEST(LateWalk, AFailedPourInTheInspectViewExplodesToTheLaboratoryEnding) {
    TempDir dir;
    const RunResult run = walkStory("story_late_lab.txt", dir, [] {
        moveTo(46, 3, 1);
        Line::arr = {1, 6};
        for (int id : {18, 21}) item(id)->gt();
        item(18)->zt = 5;
        // Beaker 18 holds a mixture of 2 and 3, and beaker 21 holds 3 alone. Pouring between them
        // joins the mixture with one of its own components, which is what explodes.
        item(18)->mix = rt::Value::Array{2, 3};
        item(21)->zt = 3;
    });
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 3u);
    EXPECT_EQ(run.states[0]["bar"][0], 18);
    EXPECT_EQ(run.states[1]["story"]["event"], 32) << "at the click of the pour";
    EXPECT_EQ(run.states[1]["line"], (json{1, 6, 28}));
    expectBadEnding(run.states[2], 9);  // 实验室结局
    expectShot(dir, "story_late_lab_gallery.png");
}

TEST(LateWalk, TheFloodedDoorAsksAgainWhenDeclinedAndDrownsHerWhenOpened) {
    TempDir dir;
    // The position is enough: door 202 is already under water in the loaded game, and neither a
    // companion nor a road has to be set.
    const RunResult run = walkStory("story_late_drowning.txt", dir, [] { moveTo(73, -1, 1); });
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 5u);
    EXPECT_EQ(run.states[0]["doors"]["202"], kWater);
    EXPECT_EQ(run.states[1]["story"]["event"], 34);
    const json& declined = run.states[2];
    EXPECT_EQ(declined["story"]["event"], -1);
    EXPECT_EQ(declined["place"]["room"], 73);
    // Declining leaves her where she stood, at the door, so the next click can ask once more.
    EXPECT_EQ(declined["place"]["cam"], 1);
    EXPECT_EQ(run.states[3]["story"]["event"], 34) << "asked again";
    expectBadEnding(run.states[4], 10);  // 溺毙结局
    expectShot(dir, "story_late_drowning_gallery.png");
}

}  // namespace
}  // namespace veskora::testing
