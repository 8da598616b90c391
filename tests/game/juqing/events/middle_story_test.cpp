// The middle of every story line: the earthquake, the music room, following character 8, the
// drop trap, the platform, the treasure chest and the late scenes.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/juqing/events/story_road.h"
#include "game/juqing/line.h"
#include "game/juqing/story_tables.h"
#include "game/miti/miti.h"
#include "game/sl/sl.h"
#include "game/world/door.h"
#include "game/world/room.h"

namespace veskora::testing {
namespace {

// Adds nothing to StoryRoad; the tests get a suite name of their own.
class MiddleStory : public StoryRoad {};

// --- the second earthquake ---

TEST_F(MiddleStory, TheEarthquakeStartsAtOnceInEitherCorridorAndPlaysTheCastOfTheLine) {
    const struct {
        std::vector<int> path, cast;
        int room, cam, passage;
        std::vector<int> after;
    } rows[] = {
        {{1, 6, 7}, {1, 4, 6, 7}, 22, 2, 2, {1, 6, 7, 9}},
        {{2, 6, 7}, {1, 4, 6, 7}, 21, 2, 2, {2, 6, 7, 9}},
        {{3, 8}, {1, 4, 6}, 22, 1, 1, {3, 8, 23}},
        {{5, 8}, {1, 4, 6}, 21, 2, 1, {5, 8, 9}},
        {{4, 8}, {1, 6}, 22, 2, 3, {4, 8, 10}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.path[0]);
        // The arguments are path, cast, room, floor and view, the same order for the tests below;
        // moveTo takes the last three.
        at(r.path, r.cast, r.room, 2, r.cam);
        clickAt(kBlankX, kBlankY);
        ASSERT_EQ(Plot::now_plot, 10) << "the first click, whatever the view";
        EXPECT_EQ(event(10).index, r.passage);
        EXPECT_EQ(Line::arr, r.after) << "appended at the start";
        // Both rows of passage 2 start in view 2, so finding view 1 in the same room proves that
        // the opening move has run and has kept the room.
        if (r.passage == 2) {
            settle();
            step();
            EXPECT_EQ(Room::room, r.room);
            EXPECT_EQ(Room::cam, 1) << "the scene first turns to view 1";
        }
        playThrough(10);
        EXPECT_TRUE(Plot::knowsName(2));
        EXPECT_EQ(gameMap()->aim->aim, r.passage == 2 ? 4 : 12) << "the map, or the empty classroom";
        if (r.passage == 2) {
            // The first row began in room 22, so room 21 can only come from the later move inside
            // the passage.
            EXPECT_EQ(Room::room, 21) << "the quake finds the party in room 21";
            EXPECT_EQ(Room::cam, 1);
            EXPECT_EQ(Room::floor, 2);
        } else {
            EXPECT_EQ(Room::room, r.room);
        }
        rt().runFrames(1);
        // Back in a corridor where the event could start, with the path already extended: neither
        // the event nor its node may come a second time.
        moveTo(22, 2, 1);
        click();
        EXPECT_EQ(Plot::now_plot, -1) << "once a game";
        EXPECT_EQ(Line::arr, r.after);
    }
}

TEST_F(MiddleStory, TheEarthquakeWaitsForItsNodesAndItsCorridors) {
    // The two halves each break one condition. First the corridor is right but node 7 has not been
    // reached, then the nodes are there but room 23 is not one of the corridors.
    at({1, 6}, {1, 4, 6}, 22, 2, 1);
    click();
    EXPECT_EQ(Plot::now_plot, -1);
    Line::arr = {1, 6, 7};
    moveTo(23, 2, 1);
    click();
    // Only event 10 is ruled out here, so the check still holds if something else starts in this
    // room. The path must stay as it was either way.
    EXPECT_NE(Plot::now_plot, 10);
    EXPECT_EQ(Line::arr, (std::vector<int>{1, 6, 7}));
}

// --- the music room ---

TEST_F(MiddleStory, TheCorridorRemarksPlayOnceEachAndTheMusicRoomAppendsItsNodeAndCharacter5Joins) {
    // Node 13 last is the state in which the corridor remarks play. Rooms 57 and 41 share passage
    // 1, room 42 has passage 2 and the music room, 50, has passage 3.
    const std::vector<int> drop = {1, 6, 7, 9, 12, 13};
    at(drop, {1, 4, 6}, 57, 3, 1);
    const int aim = gameMap()->aim->aim;
    click();
    ASSERT_EQ(Plot::now_plot, 14);
    EXPECT_EQ(event(14).index, 1);
    EXPECT_EQ(Line::arr, drop) << "the remarks only read the last node";
    finish();
    // The first remark leaves the aim alone, while the second sets it to 7 and the music room to
    // 8.
    EXPECT_EQ(gameMap()->aim->aim, aim);
    moveTo(41, 3, 1);
    click();
    EXPECT_EQ(Plot::now_plot, -1) << "not again in the other corridor";
    moveTo(42, 3, 1);
    click();
    ASSERT_EQ(Plot::now_plot, 14);
    EXPECT_EQ(event(14).index, 2);
    finish();
    EXPECT_EQ(gameMap()->aim->aim, 7);
    moveTo(50, 3, 1);
    click();
    ASSERT_EQ(Plot::now_plot, 14);
    EXPECT_EQ(event(14).index, 3);
    // The node is on the path while the scene is still running, as it is checked before finish().
    EXPECT_EQ(Line::arr.back(), 14);
    finish();
    EXPECT_EQ(party(), (std::vector<int>{1, 4, 5, 6}));
    EXPECT_TRUE(Plot::knowsName(5));
    EXPECT_EQ(gameMap()->aim->aim, 8);
}

TEST_F(MiddleStory, StraightToTheMusicRoomPlaysItAloneAndTheCorridorsStayQuietAfterwards) {
    // The path has 13 last and neither remark has played yet. After passage 3 all three corridors
    // must still stay silent, so playing the remarks is not what silences them.
    at({2, 6, 7, 9, 12, 13}, {1, 4, 6}, 50, 3, 1);
    click();
    ASSERT_EQ(event(14).index, 3);
    finish();
    for (int room : {41, 57, 42}) {
        moveTo(room, 3, 1);
        click();
        EXPECT_EQ(Plot::now_plot, -1) << room;
    }
}

// --- the sports store ---

TEST_F(MiddleStory, FollowingOnLines1And2OpensHerRouteAndCrossesDoor45FromRoom17View3) {
    for (int line : {1, 2}) {
        SCOPED_TRACE(line);
        at({line, 6, 7, 9}, {1, 4, 6, 7}, 12, 1, 1);
        click();
        ASSERT_EQ(Plot::now_plot, 12);
        EXPECT_EQ(event(12).index, 2);
        // The path grows only with the answer, so it must be unchanged while the choice is still
        // open.
        EXPECT_EQ(Line::arr, (std::vector<int>{line, 6, 7, 9})) << "the trigger appends nothing";
        ASSERT_TRUE(toChoice());
        EXPECT_EQ(text("s1").text(), "跟踪凌紫");
        EXPECT_EQ(text("s2").text(), "毫无头绪");
        choose(1);
        EXPECT_EQ(event(12).index, 5);
        EXPECT_EQ(Line::arr, (std::vector<int>{line, 6, 7, 9, 50, 51}));
        EXPECT_EQ(miti(17)->zt, 1);
        EXPECT_EQ(miti(62)->zt, 1);
        // Item 51 is marked as obtained without being put in the bar, so a test of possession has
        // to say which of the two it means.
        EXPECT_EQ(item(51)->get, 1);
        EXPECT_FALSE(inBar(51)) << "the block counts as taken, never in the bar";
        Door& doors = *gameDoors();
        // The two sides of a door are an odd number and the even one after it, as 31 goes with 32
        // and 153 with 154; hence the pairs in these lists.
        for (int side : {45, 46}) EXPECT_EQ(doors.state(side), kOpen) << side;
        EXPECT_EQ(doors.letter[12].active, 1);
        for (int side : {91, 92, 123, 124}) EXPECT_EQ(doors.state(side), kPicked) << side;
        for (int side : {99, 100, 217, 218}) EXPECT_NE(doors.state(side), kPicked) << side;
        // Passage 5 itself crosses only door 32. Door 45 belongs to passage 8, which moves to room
        // 17 and then to view 3, and so gives this pair. It has to be asked before playThrough()
        // takes the event to its end.
        EXPECT_EQ(toCrossing(45), (std::pair<int, int>{17, 3}));
        EXPECT_EQ(clip("mc.r.m62").currentFrame(), 2) << "the socket drawn with its block";
        playThrough(12);
        EXPECT_EQ(Room::room, 18);
        EXPECT_EQ(Room::cam, 2);
        // The passage sends the whole party away and brings back only characters 1 and 8, so the
        // companions the test began with are gone.
        EXPECT_EQ(party(), (std::vector<int>{1, 8}));
        // Item 5, the map, is given only to those who decline or who get no choice.
        EXPECT_FALSE(inBar(5));
        rt().runFrames(1);
        // Returning to where the block was shows that it is hidden and that a click on its place
        // does not put a second one in the bar.
        moveTo(12, 1, 3);
        EXPECT_EQ(clip("mc.r.m17.mc.mc1").alpha, 0) << "the paintings' block is gone from room 12";
        clickOnView("m17.mc.mc1");
        EXPECT_FALSE(inBar(51));
    }
}

TEST_F(MiddleStory, FollowingOnLine5KeepsNode25AndPicksThePhysicsLabAndChangingRoomDoorsInsteadOfTheThirdFloors) {
    at({5, 8, 9, 25}, {1, 4, 6}, 12, 1, 1);
    click();
    ASSERT_EQ(event(12).index, 1);
    ASSERT_TRUE(toChoice());
    choose(1);
    EXPECT_EQ(event(12).index, 4);
    EXPECT_EQ(Line::arr, (std::vector<int>{5, 8, 9, 25, 50, 52}));
    for (int side : {91, 92, 123, 124}) EXPECT_NE(gameDoors()->state(side), kPicked) << side;
    for (int side : {99, 100, 217, 218}) EXPECT_EQ(gameDoors()->state(side), kPicked) << side;
    EXPECT_EQ(toCrossing(45), (std::pair<int, int>{17, 3}));
    playThrough(12);
    EXPECT_EQ(party(), (std::vector<int>{1, 8}));
    EXPECT_EQ(Room::room, 18);
}

TEST_F(MiddleStory, DecliningGivesTheMapAppendsTheLinesNodeAndLeavesThroughDoor32) {
    const struct {
        std::vector<int> path, cast;
        int passage;
        std::vector<int> after;
    } rows[] = {
        {{1, 6, 7, 9}, {1, 4, 6, 7}, 6, {1, 6, 7, 9, 12}},
        {{5, 8, 9}, {1, 4, 6}, 3, {5, 8, 9, 15}},
        {{5, 8, 9, 25}, {1, 4, 6}, 3, {5, 8, 9, 25, 16}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.path.size());
        at(r.path, r.cast, 12, 1, 1);
        click();
        ASSERT_TRUE(toChoice());
        choose(2);
        EXPECT_EQ(event(12).index, r.passage);
        EXPECT_EQ(Line::arr, r.after);
        // The crossing starts from room 12, view 1, and the passage then moves on to room 17, view
        // 1, which is checked after the play.
        EXPECT_EQ(toCrossing(32), (std::pair<int, int>{12, 1}));
        playThrough(12);
        EXPECT_TRUE(inBar(5));
        EXPECT_EQ(Room::room, 17);
        EXPECT_EQ(Room::cam, 1);
        // Declining changes nobody in the party, unlike following, which leaves characters 1 and
        // 8.
        EXPECT_EQ(party(), r.cast);
        EXPECT_EQ(gameDoors()->state(31), kOpen) << "the crossing opens both sides";
    }
}

TEST_F(MiddleStory, OnLine5AfterTheRoarTheMapIsFoundWithoutAChoiceAndFollowingIsClosed) {
    at({5, 8, 9}, {1, 4, 6}, 12, 1, 1);
    // Path and cast are those of the second row of the declining test. This flag of event 3 alone
    // replaces the scene with a choice by passage 7.
    plot(3)->done[2] = 1;
    click();
    ASSERT_EQ(Plot::now_plot, 12);
    EXPECT_EQ(event(12).index, 7);
    // toChoice() finds no choice and has by then played the event to its end, which is why no plot
    // is running on the next line.
    EXPECT_FALSE(toChoice());
    EXPECT_EQ(Plot::now_plot, -1);
    EXPECT_TRUE(inBar(5));
    // Neither 15 nor 16 is appended, although the party gets the map just as when it declines.
    EXPECT_EQ(Line::arr, (std::vector<int>{5, 8, 9}));
    EXPECT_EQ(Room::room, 17);
    rt().runFrames(1);
    Line::arr.push_back(25);  // room 51 on the way back
    moveTo(12, 1, 1);
    click();
    EXPECT_EQ(Plot::now_plot, -1) << "closed for the rest of the game";
}

TEST_F(MiddleStory, TheSportsStoreIsQuietOnLines3And4AndOnceItsSceneHasPlayed) {
    // Both paths are those left by the earthquake on their line, so the party is past it and only
    // the line keeps the scene away.
    for (const std::vector<int>& path : {std::vector<int>{3, 8, 23}, std::vector<int>{4, 8, 10}}) {
        at(path, {1, 6}, 12, 1, 1);
        click();
        EXPECT_EQ(Plot::now_plot, -1);
    }
    at({1, 6, 7, 9}, {1, 4, 6, 7}, 12, 1, 1);
    // Path and cast are those that offered the choice before; only the flag for passage 2 is
    // different, and it is enough to keep the event from starting.
    plot(12)->done[2] = 1;
    click();
    EXPECT_EQ(Plot::now_plot, -1);
}

// --- the drop trap ---

TEST_F(MiddleStory, TheDropTrapTakesCharacter7AfterDecliningAndAppendsNode13) {
    at({1, 6, 7, 9, 12}, {1, 4, 6, 7}, 18, 1, 2);
    click();
    ASSERT_EQ(Plot::now_plot, 13);
    EXPECT_EQ(event(13).index, 1);
    EXPECT_EQ(Line::arr.back(), 13);
    finish();
    EXPECT_EQ(party(), (std::vector<int>{1, 4, 6}));
    moveTo(18, 1, 2);
    click();
    EXPECT_EQ(Plot::now_plot, -1);
}

TEST_F(MiddleStory, TheDropTrapChoosesByThePathAndTheView) {
    // Passage 0 marks a row in which nothing may start.
    const struct {
        std::vector<int> path;
        int cam, passage;
    } rows[] = {
        {{1, 6, 7, 9}, 2, 0},               // before the sports store
        {{1, 6, 7, 9, 12}, 1, 0},           // another view
        {{1, 6, 7, 9, 50, 51}, 2, 2},       // her route
        {{5, 8, 9, 25, 50, 52}, 2, 2},      // her route on line 5 too
        {{5, 8, 9, 15}, 2, 3},              // line 5, companions kept
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.path.size() * 10 + r.cam);
        // The cast is the same in each row, so the result can depend only on the path and the
        // view.
        at(r.path, {1, 4, 6}, 18, 1, r.cam);
        click();
        EXPECT_EQ(Plot::now_plot, r.passage ? 13 : -1);
        if (!r.passage) continue;
        EXPECT_EQ(event(13).index, r.passage);
        finish();
        // The click is repeated in view 2, where the scene has just played, so silence here comes
        // from the scene being done and not from the view.
        moveTo(18, 1, 2);
        click();
        EXPECT_EQ(Plot::now_plot, -1) << "module 3 never follows module 2, and neither plays twice";
    }
}

// --- the platform ---

TEST_F(MiddleStory, ThePlatformAppendsAtOnceAndPlaysTheLinesPassageGivingTheBasementPlan) {
    const struct {
        std::vector<int> path, cast;
        int passage, appended;
    } rows[] = {
        {{1, 6, 7, 9, 12, 13, 14}, {1, 4, 5, 6}, 1, 17},
        {{3, 8, 23, 16}, {1, 4, 6}, 2, 19},
        {{4, 8, 10, 11, 16}, {1, 6}, 3, 19},
        {{5, 8, 9, 25}, {1, 4, 6}, 5, 19},
        {{5, 8, 9, 15, 16}, {1, 4, 6}, 5, 19},
        {{5, 8, 9, 25, 16}, {1, 4, 6}, 5, 19},  // declined after room 51
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.passage);
        at(r.path, r.cast, 27, 2, 2);
        click();
        ASSERT_EQ(Plot::now_plot, 16);
        EXPECT_EQ(event(16).index, r.passage);
        // Checked before finish(), so the node must be there from the start of the scene. The size
        // check shows that exactly one was added.
        EXPECT_EQ(Line::arr.back(), r.appended);
        EXPECT_EQ(Line::arr.size(), r.path.size() + 1);
        finish();
        EXPECT_TRUE(inBar(6));
        std::vector<int> left = r.cast;
        // Only passage 1 sends character 5 away. Its row has 5 in the cast, so find() always has
        // something to erase; a new row for passage 1 must keep it that way.
        if (r.passage == 1) left.erase(std::find(left.begin(), left.end(), 5));
        EXPECT_EQ(party(), left);
        click();
        EXPECT_EQ(Plot::now_plot, -1);
        EXPECT_EQ(Line::arr.size(), r.path.size() + 1) << "nothing more is appended";
    }
}

TEST_F(MiddleStory, WithCharacter8ThePlatformPlaysOnceAndLeavesThePathAlone) {
    // Nodes 50 and 51 mark the route with character 8. The plan is still given, but unlike in the
    // other passages no node is added, so the whole path is compared.
    const std::vector<int> route = {1, 6, 7, 9, 50, 51};
    at(route, {1, 8}, 27, 2, 1);
    click();
    ASSERT_EQ(event(16).index, 4);
    finish();
    EXPECT_TRUE(inBar(6));
    EXPECT_EQ(Line::arr, route);
    click();
    EXPECT_EQ(Plot::now_plot, -1);
}

TEST_F(MiddleStory, AfterTheFirstCutSceneOfThePlatformTheEventStillRuns) {
    at({1, 6, 7, 9, 12, 13, 14}, {1, 4, 5, 6}, 27, 2, 1);
    click();
    // Both loops stop after 100 steps, so a cut-scene that never starts or never ends makes a
    // check fail instead of hanging the test.
    for (int i = 0; i < 100 && !Movie::playing(); ++i) step();
    ASSERT_TRUE(Movie::playing());
    for (int i = 0; i < 100 && Movie::playing(); ++i) step();
    EXPECT_EQ(Plot::now_plot, 16);
    // The event has moved on to the entry just before a Clear, so it was not dropped when the
    // cut-scene ended.
    EXPECT_EQ(entryKind(event(16).entryAt(event(16).num + 1)), EntryKind::Clear);
}

// --- the chest ---

TEST_F(MiddleStory, TheChestOnLine1LeavesThroughDoor154WithNode21Last) {
    // View 2 comes first to show that the chest stays silent there; the same path and cast then
    // start the scene in view 1.
    at({1, 6, 7, 9, 12, 13, 14, 17, 18, 20}, {1, 4}, 78, -2, 2);
    click();
    EXPECT_EQ(Plot::now_plot, -1) << "only in view 1";
    moveTo(78, -2, 1);
    click();
    ASSERT_EQ(Plot::now_plot, 19);
    EXPECT_EQ(event(19).index, 1);
    EXPECT_EQ(Line::arr.back(), 21);
    EXPECT_EQ(toCrossing(154), (std::pair<int, int>{78, 1}));
    playThrough(19);
    // The game goes on after this passage, in contrast to the endings below, where the same flag
    // must be false.
    EXPECT_TRUE(Main::begin);
    EXPECT_EQ(Room::room, 79);
    EXPECT_EQ(gameDoors()->state(153), kOpen);
}

TEST_F(MiddleStory, TheChestEndsInTheTreasureEndingOfTheLastNode) {
    // A path that ends in node 30 gets passage 3, appends nothing and reaches ending A. The three
    // that end in 20 get passage 2, one more node and ending B.
    const struct {
        std::vector<int> path;
        int passage;
        size_t appended;
        const char* ending;
    } rows[] = {
        {{1, 6, 7, 9, 30}, 3, 0, "宝藏结局A"},
        {{3, 8, 23, 16, 19, 20}, 2, 1, "宝藏结局B"},
        {{5, 8, 9, 25, 19, 20}, 2, 1, "宝藏结局B"},
        {{5, 8, 9, 25, 16, 19, 20}, 2, 1, "宝藏结局B"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.ending);
        at(r.path, {1, 4, 5, 6}, 78, -2, 1);
        click();
        ASSERT_EQ(Plot::now_plot, 19);
        EXPECT_EQ(event(19).index, r.passage);
        EXPECT_EQ(Line::arr.size(), r.path.size() + r.appended);
        // Read before the ending is reached, so that the check for one more holds even though
        // three rows count up the same ending.
        const int reached = SL::profile()["endingGot"][Line::endingIndex()].asInt();
        playThrough(19);
        // Passage 4 holds only the ending's cut-scene. Passages 2 and 3 finish with a jump, and
        // this flag shows that it led there.
        EXPECT_EQ(event(19).done[4], 1);
        EXPECT_FALSE(Main::begin) << "the game ends";
        ASSERT_GE(Line::endingIndex(), 0);
        EXPECT_EQ(Line::ending[size_t(Line::endingIndex())].name, r.ending);
        EXPECT_EQ(SL::profile()["endingGot"][Line::endingIndex()].asInt(), reached + 1);
    }
}

// --- the statue, the security room, the cellar ---

TEST_F(MiddleStory, TheStatueSceneNeedsCharacters4And7AndAnUnmovedStatue) {
    // The first three rows each break one condition: character 7 is absent, then character 4, then
    // the statue has been moved. Only the last meets them all.
    const struct {
        std::vector<int> cast;
        double statue;
        bool plays;
    } rows[] = {
        {{1, 4, 6}, 0, false},
        {{1, 6, 7}, 0, false},
        {{1, 4, 6, 7}, 1, false},
        {{1, 4, 6, 7}, 0, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.cast.size() * 10 + int(r.statue));
        at({1, 6, 7, 9, 12}, r.cast, 26, 2, 1);
        click();
        // The classroom has its own event 2, which takes the first click. It must be finished
        // before the statue can be tried.
        ASSERT_EQ(Plot::now_plot, 2) << "character 7 joins at the first click in the classroom";
        finish();
        // This has to follow event 2, which brings character 7 into the party and would otherwise
        // spoil the rows that are meant to be without 7.
        cast(r.cast);  // whoever of them is still with the player when the statue is reached
        miti(59)->zt = r.statue;
        clickOnView("m59");
        EXPECT_EQ(Plot::now_plot, r.plays ? 38 : -1);
        if (!r.plays) continue;
        finish();
        EXPECT_EQ(event(38).done[1], 1);
        clickOnView("m59");
        EXPECT_EQ(Plot::now_plot, -1) << "once";
    }
}

TEST_F(MiddleStory, TheSecurityRoomNeedsNode30AnywhereOnThePath) {
    at({1, 6, 7, 9}, {1, 4, 5, 6}, 80, -2, 1);
    click();
    EXPECT_EQ(Plot::now_plot, -1);
    // Node 30 stands before 9 here, so a check of the last node alone would not find it.
    Line::arr = {1, 6, 7, 30, 9};
    click();
    ASSERT_EQ(Plot::now_plot, 33);
    finish();
    click();
    EXPECT_EQ(Plot::now_plot, -1);
}

TEST_F(MiddleStory, TheTerraceComesOnlyAfterTheCellarAndTheCellarOnlyWithCharacter6) {
    // The path and party suit the terrace, but passage 1 of event 35 has not played yet, so the
    // terrace must stay silent.
    at({4, 8, 10, 11, 16, 19}, {1, 6}, 58, 4, 2);
    click();
    EXPECT_EQ(Plot::now_plot, -1) << "the terrace waits for the cellar";
    for (int c : {6}) Plot::setParty(c, false);
    // Character 8 takes the place of 6, and the cellar click then starts event 30 instead of 35.
    Plot::setParty(8, true);
    moveTo(90, -3, 1);
    click();
    EXPECT_NE(Plot::now_plot, 35) << "not with character 8 instead of 6";
    ASSERT_EQ(Plot::now_plot, 30) << "character 8's trapdoor scene instead";
    finish();
    Plot::setParty(8, false);
    Plot::setParty(6, true);
    // After event 30 has finished and 6 is back, the same spot starts the cellar scene: the party
    // decided it, not the place.
    click();
    ASSERT_EQ(Plot::now_plot, 35);
    finish();
    EXPECT_EQ(gameMap()->aim->aim, 23);
    moveTo(58, 4, 2);
    click();
    ASSERT_EQ(Plot::now_plot, 35);
    EXPECT_EQ(event(35).index, 2);
    finish();
    // The terrace scene begins in view 2 and turns to view 3, so the test must go back to view 2
    // before it can show that the scene does not repeat.
    EXPECT_EQ(Room::cam, 3);
    EXPECT_EQ(gameMap()->aim->aim, 24);
    moveTo(58, 4, 2);
    click();
    EXPECT_EQ(Plot::now_plot, -1);
}

}  // namespace
}  // namespace veskora::testing
