/*
 * Checks which passage of event 3 a free click starts, by story line, companions, place and what
 * has already played. Each test sets the path and party, marks items, puzzles or finished passages
 * by hand, and clicks through sceneIn, whose result is the passage or 0. It then steps with
 * next(), toPassage() or toEnd() and reads the items, doors, aim and party left behind. Scenes
 * played in one step change what the next click may start, so the order of the calls is part of
 * each case.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/juqing/events/story_steps.h"
#include "game/juqing/line.h"
#include "game/miti/miti.h"
#include "game/world/door.h"
#include "game/world/map.h"

namespace veskora::testing {
namespace {

class LineScenes : public StorySteps {
protected:
    // googletest calls this once per test; tests that loop over cases call it again themselves, so
    // that passages played and items given in one round do not reach the next.
    void SetUp() override { mainGame(); }
    void onLine(std::vector<int> path, std::initializer_list<int> companions) {
        Line::arr = std::move(path);
        party(companions);
    }
    // A free click in room:view; the passage of event 3 it starts, 0 for none.
    int sceneIn(int room, int view) { return clickIn(room, view) == 3 ? event(3).index : 0; }
    // The picture piece placed in the eye sockets: the wood key lies in the picture's clip.
    void piecePlaced() {
        miti(13)->zt = 4;
        item(60)->p = rt::Value::Array{"m13_1", 1};
    }
    // Exactly one copy must be in the bar, so an item given twice fails just like one never given.
    static bool inBar(int id) { return std::count(Wpl::get.begin(), Wpl::get.end(), id) == 1; }
};

TEST_F(LineScenes, OnLines3And5TheKeySceneGivesTheWoodKeyAndLeavesThroughDoor81) {
    for (int line : {3, 5}) {
        SCOPED_TRACE(line);
        SetUp();
        onLine({line, 8}, {4, 6});
        EXPECT_EQ(sceneIn(32, 2), 1);
        toEnd();
        piecePlaced();
        ASSERT_EQ(sceneIn(32, 2), 2);
        next();
        // The first step must not give the key yet; it arrives with the second. This pins the
        // order of the two entries.
        EXPECT_EQ(item(60)->get, 0);
        next();
        EXPECT_TRUE(inBar(60)) << "given by the entry after the set-value entry";
        int lastView = -1;
        // Stops when the room changes and also when the event ends, so a scene that never leaves
        // fails the checks below instead of looping for ever. lastView keeps the view shown just
        // before each step.
        while (Plot::now_plot == 3 && Room::room == 32) {
            lastView = Room::cam;
            next();
        }
        EXPECT_EQ(lastView, 1) << "the crossing starts in view 1, where door 81 stands";
        EXPECT_EQ(Room::room, 56);
        EXPECT_EQ(Room::cam, 2);
        toEnd();
        EXPECT_EQ(gameDoors()->state(81), kOpen);
        EXPECT_EQ(gameDoors()->state(82), kOpen);
        EXPECT_EQ(gameMap()->aim->aim, 13);
    }
}

TEST_F(LineScenes, OnLine3TheArtRoomHandsOverTheWhiteBlockThenRumbles) {
    onLine({3, 8}, {4, 6});
    // Passage 2 is marked as played without going through the classroom. Even so 3 comes first,
    // and 11 follows only on the next click, after 3 has ended.
    plot(3)->done[2] = 1;
    ASSERT_EQ(sceneIn(51, 1), 3);
    ASSERT_TRUE(toPassage(16));
    toEnd();
    EXPECT_TRUE(inBar(51));
    EXPECT_EQ(gameMap()->aim->aim, 14);
    EXPECT_EQ(sceneIn(51, 1), 11);
    toEnd();
    EXPECT_EQ(sceneIn(51, 1), 0);
}

TEST_F(LineScenes, OnLine5TheArtRoomEndsAfterItsJumpWithoutTheBlock) {
    onLine({5, 8}, {4, 6});
    ASSERT_EQ(sceneIn(51, 1), 3);
    toEnd();
    EXPECT_EQ(event(3).doneCount(16), 0);
    EXPECT_EQ(item(51)->get, 0);
    plot(3)->done[2] = 1;
    EXPECT_EQ(sceneIn(51, 1), 0) << "no rumble on line 5";
}

TEST_F(LineScenes, OnLine5WithCharacter8NoneOfItsScenesPlays) {
    onLine({5, 8}, {4, 6, 8});
    // Both keys are held, so the two-keys scene is among those that character 8's presence has to
    // keep out.
    item(59)->get = item(61)->get = 1;
    for (auto [room, view] : {std::pair{32, 2}, {51, 1}, {88, 6}, {20, 1}}) EXPECT_EQ(sceneIn(room, view), 0) << room;
}

TEST_F(LineScenes, TheTwoKeysSceneStartsAnywhereButInTheClassroomOrBeforeTheArtRoom) {
    onLine({3, 8}, {4, 6});
    item(59)->get = item(61)->get = 1;
    // With passage 1 out of the way, the classroom could only offer another scene; the 0 shows
    // that the two-keys scene does not start there.
    plot(3)->done[1] = 1;
    EXPECT_EQ(sceneIn(32, 2), 0);
    EXPECT_EQ(sceneIn(51, 1), 3) << "the art room's own scene first";
    toEnd();
    plot(3)->done[16] = 1;
    EXPECT_EQ(sceneIn(20, 1), 14);
}

TEST_F(LineScenes, OnLine4TheCodeScenesStartAnywhereButWhereTheirPlacesScenesComeFirst) {
    const struct {
        double state;
        int passage;
    } rows[] = {{1, 7}, {2, 8}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.passage);
        SetUp();
        onLine({4, 8}, {6});
        // Takes the classroom's first scene out of play. Its second needs the finished picture,
        // which is not set, so the click there gives 0 although the code's state is ready.
        plot(3)->done[4] = 1;
        miti(48)->zt = r.state;
        EXPECT_EQ(sceneIn(32, 2), 0) << "the classroom's own cases only";
        EXPECT_EQ(sceneIn(51, 1), 6);
        toEnd();
        EXPECT_EQ(sceneIn(1, 1), 9);
        toEnd();
        // Clicked last, after the scenes of rooms 51 and 1 have been used up: state 1 gives
        // passage 7 and state 2 gives 8.
        EXPECT_EQ(sceneIn(20, 1), r.passage);
    }
}

TEST_F(LineScenes, OnLine4TheCorridorRumblesOnlyAfterTheEyeball) {
    onLine({4, 8}, {6});
    EXPECT_EQ(sceneIn(1, 1), 9);
    toEnd();
    EXPECT_EQ(sceneIn(1, 1), 0);
    // Until this mark the corridor gave 0 on its second click, so passage 8 is what lets the
    // rumble start.
    plot(3)->done[8] = 1;
    EXPECT_EQ(sceneIn(1, 1), 12);
}

TEST_F(LineScenes, OnLine4TheClassroomSceneLeavesThroughDoor81FromTheViewEnteredBy) {
    onLine({4, 8}, {6});
    ASSERT_EQ(sceneIn(32, 2), 4) << "entered through door 80 into view 2";
    int lastView = -1;
    while (Plot::now_plot == 3 && Room::room == 32) {
        lastView = Room::cam;
        next();
    }
    EXPECT_EQ(lastView, 1);
    EXPECT_EQ(Room::room, 56);
    EXPECT_EQ(Room::cam, 2);
    toEnd();
    EXPECT_EQ(gameDoors()->state(81), kOpen);
    piecePlaced();
    ASSERT_EQ(sceneIn(32, 1), 5);
    toEnd();
    EXPECT_TRUE(inBar(60));
    EXPECT_EQ(gameMap()->aim->aim, 25);
}

TEST_F(LineScenes, OnLine4CharacterFourFoundDrownedLeavesThePartyFirstAndTheBlockIsGiven) {
    for (bool joined : {true, false}) {
        SCOPED_TRACE(joined);
        SetUp();
        onLine({4, 8}, {6});
        // Set after onLine(), which puts in the party of 6 alone, so the two rounds differ just in
        // whether character 4 is there to leave.
        Plot::setParty(4, joined);
        EXPECT_EQ(sceneIn(17, 4), 0) << "views 1 to 3 only";
        ASSERT_EQ(sceneIn(17, 2), 10);
        next();
        EXPECT_FALSE(Plot::inParty(4));
        // Compares two truth values: the message about leaving the party must appear if character
        // 4 had joined, and must be absent if not.
        EXPECT_EQ(message().find("离开了队伍") != std::string::npos, joined);
        toEnd();
        EXPECT_TRUE(Plot::inParty(6));
        EXPECT_TRUE(inBar(51));
    }
}

}  // namespace
}  // namespace veskora::testing
