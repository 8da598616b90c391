/*
 * Checks that an autosave writes slot 1, shows a passing notice and is set off by a puzzle that
 * changes in free play. The tests move a live game on by milliseconds or frames and look for the
 * notice by its name among the children of Game::MC.
 */
#include "game/sl/auto_save.h"

#include <gtest/gtest.h>

#include "game/sl/sl_data.h"
#include "game/sl/slot_fixture.h"

namespace veskora::testing {
namespace {

using AutoSaveTest = SlotGame;

// Null when Game::MC is missing as well as when no notice is shown. The pointer is not owned, so
// it is fetched anew after time has moved on.
rt::DisplayObject* notice() { return Game::MC ? Game::MC->child("autoSave").get() : nullptr; }

TEST_F(AutoSaveTest, WritesSlotOneToDiskQuietlyAndShowsItsNotice) {
    startPlaying(Mode::MainGame);
    dress();
    Time::startTime();
    // Taken before the autosave, to be compared with the state after slot 1 is loaded at the end.
    const rt::Value before = GameState::save();
    AutoSave::create();
    EXPECT_TRUE(SL_data::fits(*SL::slot(1)));
    EXPECT_EQ(std::as_const(SL::slot(1)->data)["room"], rt::Value(31));
    std::ostringstream quiet;  // a second instance beside the running game
    platform::FileStoreBackend files(dir_.path, quiet);
    EXPECT_EQ(*files.load("veskora1"), SL::slot(1)->data) << "an autosave survives a crash";
    EXPECT_EQ(snapshot()["effect"], nullptr) << "silent";
    EXPECT_EQ(Main::zt, 1);
    EXPECT_TRUE(Time::running());
    EXPECT_EQ(snapshot()["slots"][0]["room"], 31);
    EXPECT_EQ(snapshot()["slots"][0]["letter"], "B");

    // 17 ms lie just past one sixtieth of a second, and the later steps add whole frames. The
    // checks thus fall after frames 1, 5, 84, 85 and 96: sliding in, at rest, still opaque,
    // fading, gone.
    rt().advanceMs(17);
    ASSERT_TRUE(notice());
    EXPECT_EQ(notice()->x, -80);
    EXPECT_EQ(notice()->scaleX, 0.5);
    EXPECT_FALSE(notice()->mouseEnabled);
    rt().advanceMs(4 * 1000.0 / 60);
    EXPECT_EQ(notice()->x, 0);
    rt().advanceMs(79 * 1000.0 / 60);
    EXPECT_EQ(notice()->alpha, 1);
    rt().advanceMs(1000.0 / 60);
    EXPECT_LT(notice()->alpha, 1) << "fading";
    rt().advanceMs(11 * 1000.0 / 60);
    EXPECT_FALSE(notice());
    EXPECT_EQ(AutoSave::notices(), 0u);

    // Any room but the saved 31 will do, so that loading has something to restore.
    Room::room = 12;  // then slot 1 loads like any other
    clickOn("b_option");
    clickOn("Option.t_load");
    loadSlot(1);
    EXPECT_EQ(GameState::save(), before);
}

// Two autosaves in a row: the second notice takes the place of the first, which would
// otherwise stand under it, the texts sliding over each other.
TEST_F(AutoSaveTest, ANewNoticeTakesThePlaceOfOneStillShown) {
    startPlaying(Mode::MainGame);
    AutoSave::create();
    rt().advanceMs(200);
    ASSERT_TRUE(notice());
    AutoSave::create();
    rt().advanceMs(17);
    EXPECT_EQ(AutoSave::notices(), 1u);
    int shown = 0;
    // child() returns a single object, so a second notice of the same name shows up just by
    // counting.
    for (size_t i = 0; i < Game::MC->numChildren(); ++i) shown += Game::MC->childAt(i)->name == "autoSave";
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(notice()->x, -80) << "the new one, sliding in";
    const rt::Rect at = notice()->bounds();
    rt().advanceMs(100);
    EXPECT_GE(notice()->bounds().x, 4) << "at rest, clear of the screen's edge";
    EXPECT_EQ(at.y, notice()->bounds().y);
}

TEST_F(AutoSaveTest, AGameThatEndsTakesTheNoticeAway) {
    startPlaying(Mode::MainGame);
    AutoSave::create();
    rt().advanceMs(40);
    EXPECT_EQ(AutoSave::notices(), 1u);
    Main::begin = false;
    // One more frame is enough, long before the notice would run out by itself.
    rt().advanceMs(20);
    EXPECT_FALSE(notice());
    EXPECT_EQ(AutoSave::notices(), 0u);
}

TEST_F(AutoSaveTest, APuzzleChangingInFreePlaySavesOnlyThere) {
    startPlaying(Mode::MainGame);
    Miti::now_miti = 3;
    // A frame with the old value has to pass first, since a change is seen against the frame
    // before.
    rt().runFrames(1);
    miti(3)->zt = 1;
    rt().runFrames(1);
    EXPECT_EQ(std::as_const(SL::slot(1)->data)["m_zt"][3], rt::Value(1));
    // Emptying the slot makes a "saved" key the sign of a new write.
    SL::slot(1)->data = rt::Value::record();
    Main::zt = 4;  // in its close-up
    miti(3)->zt = 2;
    rt().runFrames(2);
    EXPECT_FALSE(std::as_const(SL::slot(1)->data).has("saved"));
    Main::zt = 1;
    // The value became 2 during the close-up, so back in free play it no longer differs from one
    // frame to the next.
    rt().runFrames(2);
    EXPECT_FALSE(std::as_const(SL::slot(1)->data).has("saved")) << "the change was not seen from frame to frame";
}

}  // namespace
}  // namespace veskora::testing
