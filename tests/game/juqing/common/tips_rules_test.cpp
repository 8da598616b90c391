/*
 * Tests the rules of the tutorial boxes as plain functions, without a game or a screen. A TipsSees
 * holds what a box can observe; tipsClick and tipsFrame turn a state number and such a view into a
 * TipsStep, the next state with the spots to stand on. Whether a box is drawn (tipsVisible) and
 * whether it is on the screen at all (tipsOnScreen) are separate questions with separate rules.
 */
#include <gtest/gtest.h>

#include "game/juqing/common/tips_rules.h"

namespace veskora {
namespace {

using S = TipsSpot;

// State 5 lies inside the range but does not exist. Like -1 and 16 it gives an empty text, not a
// failure.
TEST(TipsRules, ThirteenStatesWithTheirTexts) {
    EXPECT_EQ(tipsStates(), (std::vector<int>{2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(tipsText(2), "双击打开地图使用快捷移动功能");
    EXPECT_EQ(tipsText(8), "3.点击或拖动到此处，完成组合");
    EXPECT_EQ(tipsText(15), "进入相册可查看拍下的照片");
    EXPECT_EQ(tipsText(5), "");
    EXPECT_EQ(tipsText(-1), "");
    EXPECT_EQ(tipsText(16), "");
}

// Each sequence of the tutorial, one click (or frame) after another, as the player follows it.
TEST(TipsRules, TheTutorialSequencesInOrder) {
    struct Step {
        TipsSees sees;
        TipsStep expect;
        bool frame = false;  // the frame rule rather than the click rule
    };
    // The views below are built by copying and changing one another, so a field set here also
    // holds in roomPicked. The input is 0 because the open map blocks it.
    TipsSees mapOpen;
    mapOpen.bigMapOpen = true;
    mapOpen.input = 0;
    TipsSees roomPicked = mapOpen;
    roomPicked.visitedRoomHit = true;
    TipsSees walking;
    walking.input = 3;
    TipsSees part26Inspected;
    part26Inspected.inspectOpen = true;
    part26Inspected.inspected = 26;
    part26Inspected.input = 2;
    TipsSees holding27 = part26Inspected;
    holding27.held = 27;
    // Copied from the view before 27 was held, so nothing is held once the parts are joined.
    TipsSees joined = part26Inspected;
    joined.inspectedState = 2;
    TipsSees taken;
    taken.part26Taken = true;
    TipsSees holding26;
    holding26.held = 26;
    TipsSees mechanismMoved;
    mechanismMoved.puzzle13 = 3;
    TipsSees camera;
    camera.cameraHit = true;
    TipsSees album;
    album.albumOpen = true;

    // From 6, inspecting part 26 gives 7 and names two spots in order, the last being the other
    // part. Holding 27 then gives 8 by the frame rule, without a click, and the joined part closes
    // the box.
    struct Sequence {
        int start;
        std::vector<Step> steps;
    } sequences[] = {
        {2, {{mapOpen, {3}}, {roomPicked, {4}}, {walking, {kTipsClosed}}}},
        {6,
         {{part26Inspected, {7, S::Part26, S::OtherPart}},
          {holding27, {8, S::Origin}, true},
          {joined, {kTipsClosed}}}},
        {9, {{TipsSees{}, {9}}, {taken, {kTipsClosed}}}},
        {10, {{TipsSees{}, {10, S::UsePart}}, {holding26, {11, S::Origin}, true}, {mechanismMoved, {kTipsClosed}}}},
        {12, {{TipsSees{}, {12}}, {mapOpen, {kTipsClosed}}}},
        {13, {{TipsSees{}, {kTipsClosed}}}},
        {14, {{TipsSees{}, {14}}, {camera, {15}}, {TipsSees{}, {15}}, {album, {kTipsClosed}}}},
    };
    for (const Sequence& seq : sequences) {
        int zt = seq.start;
        for (const Step& step : seq.steps) {
            const TipsStep got = step.frame ? tipsFrame(zt, step.sees) : tipsClick(zt, step.sees);
            EXPECT_EQ(got, step.expect) << "from " << zt;
            // The actual result is carried on, not the expected one, so one wrong step can make
            // later steps of its sequence fail too.
            zt = got.zt;
        }
        EXPECT_EQ(zt, kTipsClosed) << "sequence from " << seq.start;
    }
}

// With the map closed, the input decides: 3 means the walk has begun and closes the box, while
// free play sends states 3 and 4 back to 2.
TEST(TipsRules, TheQuickMoveBoxClosesOnAWalkAndFallsBackWhenTheMapClosesWithoutOne) {
    TipsSees closedInFreePlay;
    TipsSees closedOnAWalk;
    closedOnAWalk.input = 3;
    EXPECT_EQ(tipsClick(4, closedInFreePlay).zt, 2);
    EXPECT_EQ(tipsClick(4, closedOnAWalk).zt, kTipsClosed);
    EXPECT_EQ(tipsClick(3, closedInFreePlay).zt, 2);
    TipsSees open;
    open.bigMapOpen = true;
    EXPECT_EQ(tipsClick(4, open).zt, 3);  // another room may be picked
    EXPECT_EQ(tipsClick(3, open).zt, 3);  // a click that picks no visited room
}

TEST(TipsRules, TheCombiningBoxGoesBackWhenThePartsAreLeft) {
    TipsSees other;
    other.inspectOpen = true;
    other.inspected = 5;
    other.held = 26;
    EXPECT_EQ(tipsClick(7, other), (TipsStep{6, S::Part26}));  // inspecting another item
    EXPECT_EQ(tipsClick(7, TipsSees{}), (TipsStep{6, S::Part26}));
    // The halves may be taken the other way round: with 27 inspected and 26 held, state 7 still
    // advances to 8.
    TipsSees part27 = other;
    part27.inspected = 27;
    part27.held = 26;
    EXPECT_EQ(tipsClick(7, part27), (TipsStep{8, S::OtherPart, S::Origin}));
    part27.held = -1;
    EXPECT_EQ(tipsClick(7, part27), (TipsStep{7, S::OtherPart}));
    EXPECT_EQ(tipsClick(8, part27), (TipsStep{7, S::OtherPart}));
    // Blocked input freezes state 8 and names no spot. The same view with free input falls back to
    // 6, since no part is inspected.
    TipsSees blocked;
    blocked.input = 0;
    EXPECT_EQ(tipsClick(8, blocked), (TipsStep{8}));
    EXPECT_EQ(tipsClick(8, TipsSees{}), (TipsStep{6, S::Part26}));
    EXPECT_EQ(tipsClick(11, TipsSees{}), (TipsStep{10, S::UsePart}));
}

TEST(TipsRules, WhenABoxIsDrawnAndWhenItStandsOnTheScreen) {
    // The rows differ by one condition where they can: dragging hides state 6 but not 7, state 9
    // depends on view 2 and not on room 32, and state 14 needs both room 24 and a late enough
    // view.
    struct Row {
        int zt;
        int room, cam;
        bool switchOn, dragging;
        bool visible;
    } rows[] = {
        {2, 1, 1, true, false, true},    {2, 1, 1, false, false, false}, {10, 32, 4, true, false, true},
        {11, 32, 3, true, false, false}, {6, 32, 1, true, true, false},  {7, 32, 1, true, true, true},
        {9, 40, 2, true, false, true},   {9, 32, 1, true, false, false}, {14, 24, 4, true, false, true},
        {14, 24, 3, true, false, false}, {14, 23, 5, true, false, false},
    };
    for (const Row& r : rows) {
        TipsSees s;
        s.room = r.room;
        s.cam = r.cam;
        s.switchOn = r.switchOn;
        s.dragging = r.dragging;
        EXPECT_EQ(tipsVisible(r.zt, s), r.visible) << r.zt << " in " << r.room << "/" << r.cam;
    }
    // This view is changed step by step, so the order of the checks matters. Blocked input removes
    // a box unless it belongs to what is open: 4 and 13 stay over the big map, 8 over the inspect
    // view.
    TipsSees blocked;
    blocked.input = 0;
    EXPECT_TRUE(tipsOnScreen(2, TipsSees{}));
    EXPECT_FALSE(tipsOnScreen(2, blocked));
    blocked.bigMapOpen = true;
    EXPECT_TRUE(tipsOnScreen(4, blocked));
    EXPECT_TRUE(tipsOnScreen(13, blocked));
    EXPECT_FALSE(tipsOnScreen(12, blocked));
    blocked.input = 2;
    blocked.bigMapOpen = false;
    blocked.inspectOpen = true;
    EXPECT_TRUE(tipsOnScreen(8, blocked));
    EXPECT_FALSE(tipsOnScreen(9, blocked));
}

}  // namespace
}  // namespace veskora
