/*
 * Drives the options dialog, the Android guide panel and the refusal notice through simulated
 * input in a running game. The fixture brings the game into play first; a test then opens a panel
 * and reads the statics Main::zt, Time and Sounds as well as the stored profile. The dialog and
 * the guide panel pause play by bringing Main::zt to 0 and stopping the clock, while the notice
 * leaves Main::zt at 1.
 */
#include <gtest/gtest.h>

#include "game/common/sounds.h"
#include "game/shell/snapshot.h"
#include "game/shell/tips_un_auto_move.h"
#include "game/sl/sl.h"
#include "runtime/text.h"
#include "support/main_fixture.h"

namespace veskora::testing {
namespace {

class OptionTest : public InGame {
protected:
    void SetUp() override {
        start(1);
        play();
    }
    // The cast to a reference throws std::bad_cast if the object is no check box, so a mismatch
    // fails the test instead of giving a null.
    rt::CheckBox& box(const char* name) { return dynamic_cast<rt::CheckBox&>(screen(std::string("Option.") + name)); }
    bool profileFlag(const char* key) { return std::as_const(SL::profile())[key].asBool(); }
};

TEST_F(OptionTest, OpensOverThePlayWithTheClockStopped) {
    // Started by hand, so that the stopped clock below is the dialog's doing and not the state it
    // found.
    Time::startTime();
    clickOn("b_option");
    EXPECT_EQ(screen("Option").x, 200);
    EXPECT_EQ(screen("Option").y, 75);
    EXPECT_EQ(Main::zt, 0);
    EXPECT_FALSE(Time::running());
    EXPECT_EQ(text("Option.t_option").text(), "选项");
    EXPECT_EQ(text("Option.t_exit").text(), "回主菜单");
    EXPECT_TRUE(box("b_music").selected);
    EXPECT_TRUE(box("b_sound").selected);
    EXPECT_EQ(box("b_tips").selected, profileFlag("showTipsBox"));
    clickOn("Option.t_back");
    EXPECT_FALSE(Main::MC->child("Option"));
    // Closing sets 0.9 and the next frame makes it 1; a check for 1 straight after the click would
    // fail.
    EXPECT_EQ(Main::zt, 0.9);
    rt().runFrames(1);
    EXPECT_EQ(Main::zt, 1);
    EXPECT_TRUE(Time::running());
}

TEST_F(OptionTest, TheSwitchesTurnMusicEffectsAndTipsBoxes) {
    // Silence comes first, so that the 0.5 and the sound found after the click are the switch's
    // own work.
    Sounds::setBgmVol(0);
    Sounds::f_bgm("clear");
    clickOn("b_option");
    EXPECT_FALSE(box("b_music").selected);
    clickOn("Option.b_music");
    EXPECT_TRUE(box("b_music").selected);
    EXPECT_EQ(Sounds::getBgmVol(), 0.5);
    EXPECT_TRUE(Sounds::music() || Sounds::ambience()) << "the room's sound starts at once";
    EXPECT_EQ(std::as_const(SL::profile())["muisc"], rt::Value(0.5));
    clickOn("Option.b_sound");
    EXPECT_FALSE(box("b_sound").selected);
    EXPECT_EQ(Sounds::getBgsVol(), 0);
    EXPECT_EQ(std::as_const(SL::profile())["sound"], rt::Value(0));
    const bool tips = profileFlag("showTipsBox");
    clickOn("Option.b_tips");
    EXPECT_EQ(profileFlag("showTipsBox"), !tips);
    std::ostringstream quiet;  // a second instance beside the running game
    platform::FileStoreBackend files(dir_.path, quiet);
    // Read back from disk while the game still runs, so a flag held just in memory would not pass.
    EXPECT_EQ((*files.load("veskora0"))["showTipsBox"].asBool(), !tips) << "the tips switch holds across runs";
}

TEST_F(OptionTest, ReturnToTheMenuHandsOverToTheExitDialog) {
    clickOn("b_option");
    clickOn("Option.t_exit");
    EXPECT_FALSE(Main::MC->child("Option"));
    EXPECT_EQ(snapshot()["dialog"], "ExitGame");
    // The pause carries over from one dialog to the other; the clock must not start in between.
    EXPECT_FALSE(Time::running());
    EXPECT_EQ(Main::zt, 0);
}

TEST_F(OptionTest, TheGuidePanelOnAndroid) {
    // Starts again over the game from SetUp, this time with the android flag.
    start(1, {.android = true});
    play();
    Time::startTime();
    clickOn("b_ckgl");
    EXPECT_TRUE(Main::MC->child("Ckgl"));
    EXPECT_EQ(Main::zt, 0);
    EXPECT_FALSE(Time::running());
    clickOn("Ckgl.text");
    EXPECT_TRUE(Main::MC->child("Ckgl")) << "only its back button closes it";
    clickOn("Ckgl.t_back");
    EXPECT_FALSE(Main::MC->child("Ckgl"));
    EXPECT_EQ(Main::zt, 0.9);
    EXPECT_TRUE(Time::running());
}

TEST_F(OptionTest, TheRefusalNoticeGoesAtTheNextPress) {
    TipsUnAutoMove::open();
    auto notice = Game::MC->child("TipsUnAutoMove");
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->x, 250);
    EXPECT_EQ(notice->y, 180);
    EXPECT_EQ(Main::zt, 1);
    // The press alone takes the notice away; the release follows so that the button is not left
    // down.
    rt().mouseDown(700, 480);
    EXPECT_FALSE(Game::MC->child("TipsUnAutoMove"));
    rt().mouseUp(700, 480);
}

}  // namespace
}  // namespace veskora::testing
