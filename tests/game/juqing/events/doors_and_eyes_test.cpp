/*
 * Checks the stories that clicks start at a door with an unlit zodiac sign and at puzzle 13. The
 * door starts event 5, where s1 lights the sign and crosses while s2 ends the event at once. The
 * puzzle starts event 43 when its zt is 2 and event 25 when it is 3. The tests set the state
 * directly, click, and let the screen settle before stepping through messages; now_plot is -1 when
 * no story runs.
 */
#include <gtest/gtest.h>

#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/juqing/events/story_fixture.h"
#include "game/miti/miti.h"
#include "game/world/door.h"

namespace veskora::testing {
namespace {

using ZodiacDoor = StoryGame;

constexpr int kVirgo = 6;  // its door 207/208 stands open between rooms 87 and 20

TEST_F(ZodiacDoor, AnOpenDoorOfAnUnlitSignAsksAndDecliningEndsAtOnceWithoutASave) {
    mainGame();
    moveTo(20, 2, 2);
    // Counted after the set-up, so that only save requests made by the door's story would show as
    // a difference.
    const int saves = AutoSaveHook::requests;
    clickOnView("d208");
    EXPECT_EQ(Plot::now_plot, 5);
    EXPECT_EQ(gameDoors()->door, 208);
    settle();
    step();
    EXPECT_EQ(message(), "门上有个符号“室女座”，确定要打开这扇门吗？");
    clickAt(kBlankX, kBlankY);
    EXPECT_EQ(text("s1").text(), "打开");
    EXPECT_EQ(text("s2").text(), "不打开");
    clickOn("s2");
    EXPECT_EQ(Plot::now_plot, -1);
    EXPECT_EQ(AutoSaveHook::requests, saves);
    // Declining leaves the sign unlit, which is why the next click asks again.
    EXPECT_EQ(gameDoors()->letter[kVirgo].active, 0);
    EXPECT_EQ(Room::room, 20);
    rt().runFrames(1);
    clickOnView("d208");
    EXPECT_EQ(Plot::now_plot, 5) << "the next click asks again";
}

TEST_F(ZodiacDoor, OpeningLightsTheSignCrossesAndEndsOnTheNextClickWithoutASave) {
    mainGame();
    moveTo(20, 2, 2);
    const int saves = AutoSaveHook::requests;
    clickOnView("d208");
    settle();
    step();
    clickAt(kBlankX, kBlankY);
    clickOn("s1");
    EXPECT_EQ(gameDoors()->letter[kVirgo].active, 1);
    settle();
    EXPECT_EQ(Room::room, 87);
    // The crossing does not end the story: event 5 holds until one more click.
    EXPECT_EQ(Plot::now_plot, 5);
    step();
    EXPECT_EQ(Plot::now_plot, -1);
    EXPECT_EQ(AutoSaveHook::requests, saves);
    EXPECT_EQ(gameDoors()->state(237), kOpen) << "the sign's own changes";
}

TEST_F(ZodiacDoor, ADoorOfAnUnlitSignUnlockedWithItsKeyAsksInTheSameClick) {
    tutorial();
    moveTo(55, 1, 2);
    item(8)->gt();
    // Owning the key is not enough for the test's click; it is also made the item in use, so that
    // one click both unlocks side 50 and starts the question.
    Wpl::now_item = 8;
    clickOnView("d50");
    EXPECT_EQ(gameDoors()->state(50), kOpen);
    EXPECT_EQ(Plot::now_plot, 5);
    settle();
    step();
    EXPECT_EQ(message(), "门上有个符号“金牛座”，确定要打开这扇门吗？");
    clickAt(kBlankX, kBlankY);
    clickOn("s1");
    settle();
    EXPECT_EQ(Room::room, 13);
    // Signs are numbered in zodiac order from 1, so Taurus is 2, just as Virgo is 6.
    EXPECT_EQ(gameDoors()->letter[2].active, 1);
}

TEST_F(ZodiacDoor, ADoorClickedInTheFirstPassIsTheSelectedDoorWhateverItsState) {
    mainGame();
    moveTo(32, 2, 2);
    clickOnView("d79");  // locked
    EXPECT_EQ(Plot::now_plot, -1);
    // The side is recorded even though the locked door starts no story.
    EXPECT_EQ(gameDoors()->door, 79);
}

using Eyes = StoryGame;

TEST_F(Eyes, TheDarkEyeOpensTheCompartmentOneItemAClick) {
    mainGame();
    miti(13)->zt = 2;
    clickAt(kSceneX, kSceneY);
    ASSERT_EQ(Plot::now_plot, 43);
    settle();
    step();
    step();
    // Two clicks give nothing yet; the third gives item 28 and the fourth item 71, so the checks
    // in between catch both arriving together.
    EXPECT_EQ(item(28)->get, 0);
    step();
    EXPECT_EQ(item(28)->get, 1);
    EXPECT_EQ(item(71)->get, 0);
    EXPECT_EQ(message(), "得到“拼图”。");
    step();
    EXPECT_EQ(item(71)->get, 1);
    EXPECT_EQ(message(), "得到“铜币”。");
    step();
    EXPECT_EQ(Plot::now_plot, -1);
    EXPECT_EQ(event(43).done[1], 1);
}

TEST_F(Eyes, TheTeleportChoosesTheLineByThePictureMarkAndStartsOnce) {
    const struct {
        int mark, line, floor, room;
    } rows[] = {{0, 5, 1, 19}, {1, 1, 3, 41}, {2, 2, 3, 45}, {3, 3, 2, 30}, {4, 4, 2, 34}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.mark);
        // The teleport plays once per game, so each row needs a new one.
        mainGame();
        Miti& eyes = *miti(13);
        eyes.re_arr = rt::Value::Array{"", 0, 0, 0, 0};
        if (r.mark) eyes.re_arr[size_t(r.mark)] = 1;
        eyes.zt = 3;
        clickAt(kSceneX, kSceneY);
        ASSERT_EQ(Plot::now_plot, 25);
        finish();
        EXPECT_EQ(Plot::now_plot, -1);
        // The line is replaced, not extended: the chosen number is its only node.
        EXPECT_EQ(Line::arr, std::vector<int>{r.line});
        EXPECT_EQ(Room::floor, r.floor);
        EXPECT_EQ(Room::room, r.room);
        EXPECT_EQ(Room::cam, 1);
        clickAt(kSceneX, kSceneY);
        EXPECT_EQ(Plot::now_plot, -1) << "once, though the sockets stay at 3";
    }
}

}  // namespace
}  // namespace veskora::testing
