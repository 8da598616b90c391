/*
 * Plays the help offered at a locked door, which runs as branches of event 0, by simulated clicks.
 * askAt clicks a locked side and the hint button that appears, and menu plays on to the choice at
 * index 4 and picks an option. The tests then compare the branch index, the passage counts, the
 * door states and the items. Counts and items carry over from one ask to the next within a test,
 * so the order of the asks matters. CoinScene builds on the same fixture for a scene that also
 * belongs to event 0 but starts on a free click.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/juqing/common/get_tips.h"
#include "game/juqing/events/_7_MitiPlot.h"
#include "game/juqing/events/story_steps.h"
#include "game/world/door.h"
#include "game/world/map.h"

namespace veskora::testing {
namespace {

// Classroom sides: 15 (room 3 view 2, small window, into room 6), 21 (room 1 view 3, Morse,
// into room 10), 63 (room 23 view 1, small window, into room 25), 25 (room 1 view 1, small
// window, into room 11).
class DoorHelp : public StorySteps {
protected:
    void SetUp() override { mainGame(); }
    // A click on the locked side, then on the hint button it leaves.
    void askAt(int room, int view, int side) {
        standIn(room, view);
        clickOnView("d" + std::to_string(side));
        // A failed ASSERT leaves only this helper, not the test that called it, so one miss here
        // can bring further failures after it.
        ASSERT_EQ(gameDoors()->door, side);
        ASSERT_TRUE(GetTips::mitiTips && GetTips::mitiTips->parent()) << "the hint button at the locked door";
        clickAt(GetTips::kMitiX + 5, GetTips::kMitiY + 5);
        settle();
    }
    // The menu reached, option k taken.
    void menu(int k) {
        ASSERT_TRUE(toChoice());
        // The index has to be checked before the pick, because picking moves the event on to the
        // branch of that option.
        EXPECT_EQ(event(0).index, 4);
        pick(k);
    }
    // An option counts as shown when its text is not empty, so a menu with only s4 filled gives
    // {4}.
    std::vector<int> menuShown() {
        std::vector<int> shown;
        for (int k = 1; k <= 4; ++k)
            if (!text("s" + std::to_string(k)).text().empty()) shown.push_back(k);
        return shown;
    }
};

TEST_F(DoorHelp, TheHintButtonAtALockedDoorPlaysTheDoorHelpNeverAStaleHint) {
    hintEvent()->arr.push_back({20, 3, 12, 0, 1});  // a hint given earlier, still the button's
    GetTips::index = 1;
    askAt(3, 2, 15);
    EXPECT_EQ(Plot::now_plot, 0);
    EXPECT_EQ(event(0).index, 1);
    // The stale hint was the button's current one, so a zero count here shows that the click did
    // not play it.
    EXPECT_EQ(event(7).doneCount(1), 0);
    step();
    EXPECT_EQ(message(), "（这扇门打不开，怎么办？）");
    ASSERT_TRUE(toChoice());
    // Options 1, 2 and 3 are taken in the tests below with characters 4, 6 and 5 in the party;
    // option 4 needs nobody.
    EXPECT_EQ(menuShown(), std::vector<int>{4}) << "no companion in the party";
    EXPECT_EQ(text("s4").text(), "还是另想办法吧");
    pick(4);
    EXPECT_EQ(event(0).index, 13);
    toEnd();
    EXPECT_EQ(gameDoors()->state(15), kLocked);
}

TEST_F(DoorHelp, TheHintButtonActsOnlyOnTheClickRightAfterTheLockedDoor) {
    standIn(3, 2);
    clickOnView("d15");
    // This click elsewhere uses up the offer, so the same button click that works in askAt starts
    // nothing.
    clickAt(kSceneX, kSceneY);
    clickAt(GetTips::kMitiX + 5, GetTips::kMitiY + 5);
    EXPECT_EQ(Plot::now_plot, -1);
}

TEST_F(DoorHelp, ThePaperclipOpensTwoClassroomDoorsThenBreaksAndIsRefusedFromThen) {
    party({4});
    item(4)->gt();
    askAt(3, 2, 15);
    ASSERT_TRUE(toPassage(2)) << "her lock-picking, the first time";
    menu(1);
    EXPECT_EQ(event(0).index, 5);
    toEnd();
    // Passage 20 counts the doors opened this way: 1 after side 15, 2 after side 21, and side 63
    // adds none.
    EXPECT_EQ(event(0).doneCount(20), 1);
    EXPECT_EQ(gameDoors()->state(15), kOpen);
    EXPECT_EQ(gameDoors()->state(16), kOpen);
    // The get flag stays 1 although the id has left Wpl::get, so the flag alone does not tell
    // whether the player still holds the item.
    EXPECT_EQ(item(4)->get, 1);
    EXPECT_EQ(std::count(Wpl::get.begin(), Wpl::get.end(), 4), 0) << "handed over";

    askAt(1, 3, 21);
    menu(1);
    EXPECT_EQ(event(0).index, 6) << "she has the wire already";
    EXPECT_EQ(event(0).doneCount(2), 1) << "the prompt leads straight to the menu now";
    toEnd();
    EXPECT_EQ(gameDoors()->state(21), kOpen);
    EXPECT_EQ(event(0).doneCount(20), 2);

    askAt(23, 1, 63);
    menu(1);
    // The third try takes the branch in which the wire breaks, and the door stays locked; later
    // tries are refused at index 8.
    EXPECT_EQ(event(0).index, 7);
    toEnd();
    EXPECT_EQ(gameDoors()->state(63), kLocked);

    askAt(23, 1, 63);
    menu(1);
    EXPECT_EQ(event(0).index, 8);
    EXPECT_EQ(dialogue(), "小琪：（铁丝断了，珍弓也无能为力。）");
    menu(4);
    toEnd();
    EXPECT_EQ(event(0).doneCount(7), 1);
    // The menu was reached once in each of the first three asks and twice in the fourth, where the
    // refusal leads back to it: 1 + 1 + 1 + 2 = 5.
    EXPECT_EQ(event(0).doneCount(4), 5);
}

TEST_F(DoorHelp, WithoutTheWireOrOnAnotherDoorCharacter4GoesBackToTheMenu) {
    party({4});
    askAt(3, 2, 15);
    menu(1);
    EXPECT_EQ(event(0).index, 18);
    menu(4);
    toEnd();
    item(4)->gt();
    askAt(32, 2, 79);  // not a classroom side
    menu(1);
    EXPECT_EQ(event(0).index, 5) << "the paperclip is handed over all the same";
    // Index 5 is the same handing over as at side 15, but here it leads to passage 21 and back to
    // the menu instead of to an opened door.
    ASSERT_TRUE(toPassage(21));
    menu(4);
    toEnd();
    EXPECT_EQ(gameDoors()->state(79), kLocked);
}

TEST_F(DoorHelp, Character6ClimbsOnceAfterCharacter7sIdeaThenHurtsHerAnkleAndIsSpared) {
    party({6});
    askAt(3, 2, 15);
    menu(2);
    EXPECT_EQ(event(0).index, 19) << "no idea before character 7's";
    menu(4);
    toEnd();

    // Character 6 is not named again, yet option 2 below is still hers: party adds to the
    // companions already there.
    party({4, 7});
    item(4)->get = 0;
    askAt(3, 2, 15);
    ASSERT_TRUE(toPassage(2));
    // Passage 3 is character 7's idea; until it has played, option 2 only gives the refusal at
    // index 19.
    ASSERT_TRUE(toPassage(3));
    menu(2);
    EXPECT_EQ(event(0).index, 22);
    toEnd();
    EXPECT_EQ(Room::room, 6) << "through the door she opened";
    EXPECT_EQ(gameDoors()->state(15), kOpen);

    askAt(1, 1, 25);
    menu(2);
    EXPECT_EQ(event(0).index, 11);
    // Side 25 leads into room 11, and that is the room recorded when she is hurt.
    EXPECT_EQ(Plot::susu_room, 11);
    ASSERT_TRUE(toPassage(17)) << "character 7 is in the party";
    toEnd();
    EXPECT_EQ(Room::room, 11);
    // Passage 16 must stay unplayed, since passage 17 took its place.
    EXPECT_EQ(event(0).doneCount(16), 0);

    askAt(23, 1, 63);
    menu(2);
    EXPECT_EQ(event(0).index, 12);
    menu(4);
    toEnd();
    EXPECT_EQ(gameDoors()->state(63), kLocked);
}

TEST_F(DoorHelp, Character5OpensTheMorseDoorsOnly) {
    party({5});
    askAt(3, 2, 15);
    menu(3);
    // Side 15 has a small window and gets the refusal at index 28; side 21 has the Morse lock and
    // gets index 26.
    EXPECT_EQ(event(0).index, 28);
    menu(4);
    toEnd();
    askAt(1, 3, 21);
    menu(3);
    EXPECT_EQ(event(0).index, 26);
    toEnd();
    EXPECT_EQ(gameDoors()->state(21), kOpen);
    EXPECT_EQ(Room::room, 1) << "the door opens; nobody crosses";
}

// The coin scene's conditions on line 1 at node 13, the classroom of room 11 still shut.
const std::vector<int> kNode13 = {1, 6, 7, 9, 12, 13};

class CoinScene : public DoorHelp {
protected:
    void SetUp() override {
        // The base set-up starts the game and has to come first, so that the line, party and rooms
        // set here are applied on top of it.
        DoorHelp::SetUp();
        Line::arr = kNode13;
        party({5});
        for (int r : {29, 30, 10}) gameMap()->room[size_t(r)] = 1;
    }
};

TEST_F(CoinScene, StartsOnAnyFreeClickAppendsNode30FirstAndNeverPlaysAgain) {
    standIn(32, 1);
    clickAt(kSceneX, kSceneY);
    ASSERT_EQ(Plot::now_plot, 0);
    EXPECT_EQ(event(0).index, 29);
    // Node 30 is already in the line while the scene is still playing, before toEnd.
    EXPECT_EQ(Line::arr, (std::vector<int>{1, 6, 7, 9, 12, 13, 30}));
    toEnd();
    EXPECT_EQ(item(73)->get, 1);
    EXPECT_EQ(gameMap()->aim->aim, 11);
    clickAt(kSceneX, kSceneY);
    EXPECT_EQ(Plot::now_plot, -1);
    EXPECT_EQ(Line::arr.size(), 7u);
}

TEST_F(CoinScene, WinsOverTheDoorHelpOnAClickOnTheHintButton) {
    // Line {2} keeps the coin scene from starting on the door click; node 13's line is put back
    // only for the button click, where both stories could start.
    Line::arr = {2};
    standIn(3, 2);
    clickOnView("d15");
    Line::arr = kNode13;
    clickAt(GetTips::kMitiX + 5, GetTips::kMitiY + 5);
    ASSERT_EQ(Plot::now_plot, 0);
    EXPECT_EQ(event(0).index, 29);
    EXPECT_EQ(event(0).doneCount(1), 0);
}

TEST_F(CoinScene, WaitsForEachOfItsConditions) {
    const struct {
        const char* what;
        void (*undo)();
    } rows[] = {
        {"node 1 and no broken wire", [] { Line::arr = {2, 6, 7, 9, 12, 13}; }},
        {"before node 13, no ankle hurt", [] { Line::arr = {1, 6, 7, 9, 12}; }},
        {"character 5 away", [] { Plot::setParty(5, false); }},
        {"room 10 never entered", [] { gameMap()->room[10] = 0; }},
        {"both classrooms reached", [] { gameMap()->room[6] = gameMap()->room[11] = 1; }},
        {"room 11 openable from the corridor", [] {
             // Room 11 stays unentered, so this is not the row above again: what stops the scene
             // is side 27 being bolted instead of locked.
             gameMap()->room[6] = 1;
             gameDoors()->setState(27, kBolted);
         }},
        {"character 7's idea heard but no ankle hurt", [] { plot(0)->done[3] = 1; }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // Each row needs a fresh set-up, or the condition undone by the row before would still be
        // missing.
        SetUp();
        r.undo();
        standIn(32, 1);
        clickAt(kSceneX, kSceneY);
        EXPECT_EQ(Plot::now_plot, -1);
    }
    SetUp();
    // This line has neither node 1 nor node 13. The broken wire (done[7]) stands in for the first
    // and the hurt ankle (done[11]) for the second; done[3] alone blocked the scene in the last
    // row.
    Line::arr = {2, 6, 7};
    plot(0)->done[7] = 1;
    plot(0)->done[3] = 1;
    plot(0)->done[11] = 1;
    standIn(32, 1);
    clickAt(kSceneX, kSceneY);
    EXPECT_EQ(Plot::now_plot, 0) << "the wire broken and the ankle hurt, on line 2";
}

}  // namespace
}  // namespace veskora::testing
