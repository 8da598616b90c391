// The traps of the building: the classroom trap, the zodiac panel's explosion, the beaker that
// explodes and the doors with water behind them.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/item/beaker.h"
#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/juqing/events/story_steps.h"
#include "game/juqing/line.h"
#include "game/juqing/story_tables.h"
#include "game/miti/miti.h"
#include "game/world/door.h"
#include "game/world/room.h"

namespace veskora::testing {
namespace {

// Puts the player in front of each trap with a chosen line, party and view, springs it with clicks
// and checks the event that starts, the node added to the line and the ending reached. Each test
// first calls at() to set the scene, then clicks, then steps on with playThrough, toEnd or
// toEndingMovie. The state lives in the game's static members, so a test that tries several cases
// calls mainGame() again before each one.
class Traps : public StorySteps {
protected:
    void SetUp() override { mainGame(); }
    void at(std::vector<int> path, std::initializer_list<int> companions, int room, int cam) {
        Line::arr = std::move(path);
        // Everyone from character 1 up is taken out first, so the party is exactly the list given
        // and not that list added to whoever was there before. Character 1 must be listed as well
        // if she is to be in it.
        for (int c = 1; c < kCharacters; ++c) Plot::setParty(c, false);
        party(companions);
        standIn(room, cam);
    }
    // Steps through passages and cut-scenes until the ending's cut-scene plays.
    void toEndingMovie(int id) {
        // Gives up after 60 steps without reporting a failure, so a caller has to check isEnding()
        // afterwards. The index test keeps a cut-scene from counting before the event has entered
        // a passage.
        for (int i = 0; i < 60 && !(Movie::playing() && event(id).index > 0 && isEnding()); ++i) step();
    }
    // The endings tested here share this one scene name, so the tests tell them apart by the name
    // at Line::endingIndex(). The null check lets it be asked while no cut-scene plays.
    static bool isEnding() {
        const Movie* movie = Movie::playing();
        return movie && std::string(movie->scene.name) == "BadEnding";
    }
    std::string cellOf(int id) {
        // The bar is divided into runs of gz_total cells, so the slot is reduced to its place
        // within a run: slot gz_total + 2 gives "wpl.mc2", just as slot 2 does.
        for (int s = 0; s < Wpl::kSlots; ++s)
            if (Wpl::get[size_t(s)] == id) return "wpl.mc" + std::to_string(s % Wpl::gz_total);
        return "";
    }
    // A double click on its cell opens the inspect view; a single one past the double-click
    // window holds it.
    void inspect(int id) {
        clickOn(cellOf(id));
        clickOn(cellOf(id));
        // Without this wait the next click on a cell could be taken together with the two above.
        rt().advanceMs(400);
    }
    void hold(int id) {
        clickOn(cellOf(id));
        rt().advanceMs(400);
    }
};

// --- the classroom trap ---

TEST_F(Traps, TheClassroomTrapDropsThePlayerIntoRoom10AndThePartyAtTheJumpCallsDown) {
    // The reaction is the passage of event 26 that should play for the party. Character 8 decides
    // it whenever present: {4, 6, 8} gives 3, although {4, 6} gives 4. Character 4 alone gets no
    // reaction.
    const struct {
        std::vector<int> party;
        int reaction;  // 0: none
    } rows[] = {
        {{}, 0}, {{4}, 0}, {{6}, 2}, {{4, 6}, 4}, {{8}, 3}, {{4, 6, 8}, 3}, {{4, 8}, 3},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::PrintToString(r.party));
        // The trap springs only once in a game, so each row needs a new one.
        mainGame();
        at({1, 6, 7}, {1}, 29, 4);
        // at() takes an initializer list, which cannot be made from the row's vector, so the
        // companions are added one by one.
        for (int c : r.party) Plot::setParty(c, true);
        clickOnView("m15");
        settle();
        EXPECT_EQ(Plot::now_plot, 26) << "the trap springs on the click and the scene starts on the same";
        EXPECT_EQ(miti(15)->zt, 1);
        EXPECT_TRUE(Movie::playing()) << "the trap's cut-scene";
        playThrough(26);
        // All three reactions are counted, so a second one playing by mistake fails too: for {4,
        // 6} the counts of passages 2, 3 and 4 must be 0, 0 and 1.
        for (int k = 2; k <= 4; ++k) EXPECT_EQ(event(26).doneCount(k), k == r.reaction ? 1 : 0) << k;
        EXPECT_EQ((std::vector<int>{Room::floor, Room::room, Room::cam}), (std::vector<int>{1, 10, 2}));
        EXPECT_EQ(gameDoors()->state(229), kOpen);
        EXPECT_EQ(gameDoors()->state(230), kOpen);
        // The frame frees the input after the event. Without it the next click might be ignored,
        // and -1 would prove nothing.
        rt().runFrames(1);
        EXPECT_EQ(clickIn(29, 4), -1) << "once";
    }
}

// --- the explosion ---

TEST_F(Traps, TheExplosionStartsWhereverThePlayerIsAtTheFirstFreeClickAndEndsTheGame) {
    at({1, 6}, {1, 6}, 32, 1);
    EXPECT_EQ(clickIn(32, 1), -1) << "no trap combination lit";
    // Room 61 on node 80 is where the third main-line ending would start.
    for (const auto& [room, cam, path] : {std::tuple{32, 1, std::vector<int>{1, 6}}, {61, 1, std::vector<int>{4, 8, 10, 80}}}) {
        SCOPED_TRACE(room);
        mainGame();
        at(path, {1, 6}, room, cam);
        gameDoors()->letter[13].active = 1;
        gameDoors()->letter[1].active = 1;
        // Checks that the two letters lit above do make the combination, so that a failure below
        // points at the event and not at the setup.
        ASSERT_TRUE(miti(52)->f_boom());
        EXPECT_EQ(clickIn(room, cam), 31) << "event 31, not the main-line ending of room 61";
        std::vector<int> after = path;
        after.push_back(81);
        EXPECT_EQ(Line::arr, after) << "appended before the start";
        toEndingMovie(31);
        EXPECT_TRUE(isEnding());
        EXPECT_EQ(Line::ending[size_t(Line::endingIndex())].name, "爆炸结局");
    }
}

// --- the laboratory ---

TEST_F(Traps, AFailedPourStartsTheLaboratoryEndingAtThePourItselfAndOnlyInTheInspectView) {
    at({1, 6}, {1, 6}, 46, 1);
    for (int id : {18, 21}) item(id)->gt();
    item(18)->zt = 5;
    item(18)->mix = rt::Value::Array{2, 3};
    item(21)->zt = 3;
    // The flag is set by hand to show that it starts nothing on a click outside the inspect view.
    // It is cleared again below, so that the ending can come only from the pour.
    dynamic_cast<Beaker&>(*item(17)).gameover = true;
    EXPECT_EQ(clickIn(46, 1), -1) << "not outside the inspect view";
    dynamic_cast<Beaker&>(*item(17)).gameover = false;
    inspect(18);
    ASSERT_EQ(Wpl::ck_item, 18);
    hold(21);
    clickOn("ck.mc");
    // Read before settle() runs any frames, which proves that the click itself starts the event.
    EXPECT_EQ(Plot::now_plot, 32) << "at the click of the pour";
    EXPECT_EQ(Line::arr, (std::vector<int>{1, 6, 28}));
    settle();
    toEndingMovie(32);
    EXPECT_TRUE(isEnding());
    EXPECT_EQ(Line::ending[size_t(Line::endingIndex())].name, "实验室结局");
}

// --- the flooded doors ---

TEST_F(Traps, DecliningTheFloodedDoorKeepsThePlayerAndAsksAgainOpeningItDrownsHer) {
    at({1, 6}, {1, 6}, 73, 1);
    // The door has to be flooded to begin with; the later check that it still is would otherwise
    // say little.
    ASSERT_EQ(gameDoors()->state(202), kWater);
    clickOnView("d202");
    ASSERT_EQ(Plot::now_plot, 34) << "on the click on the door";
    ASSERT_TRUE(toChoice());
    pick(2);
    toEnd();
    EXPECT_EQ(Plot::now_plot, -1);
    EXPECT_EQ((std::vector<int>{Room::room, Room::cam}), (std::vector<int>{73, 1})) << "no door crossed";
    EXPECT_EQ(gameDoors()->state(202), kWater);
    EXPECT_EQ(gameDoors()->door, -1);
    EXPECT_EQ(Line::arr, (std::vector<int>{1, 6}));
    rt().runFrames(1);
    clickOnView("d202");
    ASSERT_EQ(Plot::now_plot, 34) << "asked again";
    // Passage 1 asks the question, so it has been played twice by now: once for the refusal and
    // once for this click.
    EXPECT_EQ(event(34).doneCount(1), 2);
    ASSERT_TRUE(toChoice());
    pick(1);
    EXPECT_EQ(Line::arr, (std::vector<int>{1, 6, 29})) << "appended at the jump";
    EXPECT_EQ(event(34).index, 2);
    toEndingMovie(34);
    EXPECT_TRUE(isEnding());
    EXPECT_EQ(Line::ending[size_t(Line::endingIndex())].name, "溺毙结局");
}

}  // namespace
}  // namespace veskora::testing
