/*
 * Plays one scripted session of the whole game and checks the states it recorded along the way:
 * item 69 lies in room 32, is taken into the bar, is inspected and goes back. The checks index
 * those states by position, so they depend on the order in which the script records them.
 * Screenshots are checked by size alone, not by content.
 */
#include <gtest/gtest.h>

#include "support/title_harness.h"

namespace veskora::testing {
namespace {

void expectShot(const TempDir& dir, const char* file) {
    EXPECT_GT(fs::file_size(dir.path / file), 2000u) << file;
}

TEST(ItemScenario, TheStartRoomsEyeIsTakenInspectedAndPutBack) {
    TempDir dir;
    const auto cwd = fs::current_path();
    // The working directory belongs to the whole process, so it is restored before the first
    // ASSERT, which would leave the test early.
    fs::current_path(dir.path);  // where the shots go
    RunResult run = runWith(freePlayHooks(), scenario("items_start_room.txt"), dir);
    fs::current_path(cwd);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 5u);
    const auto& start = run.states[0];
    EXPECT_EQ(start["bar"].size(), 50u);
    EXPECT_EQ(start["bar"][0], nullptr);
    EXPECT_EQ(start["held"], -1);
    EXPECT_EQ(start["items"][69]["get"], 0);
    EXPECT_EQ(start["items"][69]["p"], nlohmann::json::array({32, 2}));

    const auto& taken = run.states[2];
    EXPECT_EQ(taken["items"][69]["get"], 1);
    EXPECT_EQ(taken["bar"][0], 69);
    EXPECT_EQ(taken["message"], "得到“小眼球”。");
    EXPECT_EQ(taken["effect"], "on");

    const auto& inspected = run.states[3];
    EXPECT_EQ(inspected["input"], 2);
    EXPECT_EQ(inspected["inspected"], 69);
    EXPECT_EQ(inspected["held"], 69);
    EXPECT_EQ(inspected["message"], "一只布满血丝的小眼球。");

    const auto& back = run.states[4];
    EXPECT_EQ(back["input"], 1);
    EXPECT_EQ(back["inspected"], -1);
    EXPECT_EQ(back["held"], -1);
    EXPECT_EQ(back["bar"][0], 69);
    for (const char* shot : {"items_room32_view2.png", "items_eye_in_bar.png", "items_inspect.png"}) expectShot(dir, shot);
}

}  // namespace
}  // namespace veskora::testing
