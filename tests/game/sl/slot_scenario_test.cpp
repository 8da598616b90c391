/*
 * Plays scripted runs of the game and checks the states, printed lines and screenshots they leave.
 * The slot test gives two runs the same temporary directory and reads the stored file in between,
 * so what the second run shows can come only from what the first wrote. The score test plants the
 * end of the tutorial through a setup callback instead of playing up to it.
 */
#include <gtest/gtest.h>

#include "game/common/game_state.h"
#include "game/juqing/line.h"
#include "game/shell/time.h"
#include "game/sl/sl.h"
#include "support/title_harness.h"

namespace veskora::testing {
namespace {

TEST(SlotScenario, ASlotSavedInOneRunLoadsInTheNext) {
    TempDir dir;
    const RunResult saved = runFreePlay(scenario("save_slot.txt"), dir);
    ASSERT_EQ(saved.status, 0) << saved.err;
    ASSERT_EQ(saved.states.size(), 2u);
    // Cuts the line at "text=", so whatever is printed before it does not matter.
    EXPECT_EQ(saved.prints.front().substr(saved.prints.front().find("text=")), "text=\"确定存档到档案3？\"");
    // Index 2 is the slot the prompt calls 3, and its file below is veskora3.
    const auto slot = saved.states[0]["slots"][2];
    EXPECT_EQ(slot, (nlohmann::json{{"room", 32}, {"date", "2026.1.1  00:00:03"}, {"letter", ""}, {"damaged", false}}));
    EXPECT_EQ(saved.states[0]["photos"], 1);
    EXPECT_EQ(saved.states[1]["place"]["cam"], 1) << "played on after the save";
    EXPECT_GT(fs::file_size(dir.path / "save_dialog.png"), 2000u);

    platform::FileStoreBackend files(dir.path);
    const auto onDisk = files.load("veskora3");
    ASSERT_TRUE(onDisk);
    // The record holds view 2, while the run went on to view 1 after saving; the loaded game must
    // show 2.
    EXPECT_EQ((*onDisk)["cam"], rt::Value(2));
    EXPECT_TRUE((*onDisk)["p"][0].isBytes());

    const RunResult loaded = runScript(scenario("load_slot.txt"), dir);
    ASSERT_EQ(loaded.status, 0) << loaded.err;
    EXPECT_EQ(loaded.prints.front().substr(loaded.prints.front().find("text=")), "text=\"确定读取档案3?\"");
    EXPECT_EQ(loaded.states[0]["title"], 1);
    EXPECT_EQ(loaded.states[0]["place"]["cam"], 2);
    EXPECT_EQ(loaded.states[0]["photos"], 1);
    EXPECT_EQ(loaded.states[0]["dialog"], nullptr);
    EXPECT_EQ(loaded.states[0]["begin"], false);
    EXPECT_EQ(loaded.states[1]["begin"], true);
    EXPECT_EQ(loaded.states[1]["input"], 1) << "a loaded game is in free play";
}

TEST(SlotScenario, TheScoreScreenAndTheGalleryAfterTheTutorial) {
    TempDir dir;
    const RunResult run = runFreePlay(scenario("score_screen.txt"), dir, [] {
        // What the tutorial's last cut-scene leaves: the ending recorded, play over.
        Time::s = 150;
        Line::arr = {100};
        // Index 8 of the profile is what the gallery must list as 8 further down.
        SL::profile()["endingGot"][8] = 1;
        Main::ending = "结局达成";
        Main::begin = false;
    });
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.states[0]["title"], 4);
    EXPECT_EQ(run.states[0]["score"], (nlohmann::json{{"score", 1005}, {"grade", "S"}, {"total", 1005}, {"best", true}}));
    EXPECT_EQ(run.states[1]["title"], 2);
    EXPECT_EQ(run.states[1]["gallery"], nlohmann::json::array({8}));
    EXPECT_GT(fs::file_size(dir.path / "score_screen.png"), 2000u);
}

}  // namespace
}  // namespace veskora::testing
