// In-scene puzzles played through the headless runner: the cloud tiles by the numbers on their
// fronts, and the screen switch of room 71.
#include <gtest/gtest.h>

#include "game/item/item.h"
#include "scenario_reading.h"

namespace veskora::testing {
namespace {

constexpr int kFirstTile = 11;

TEST(ScenePuzzlesScenario, TheTilesInTheOrderOfTheirNumbersOpenTheCloudPicture) {
    TempDir dir;
    const RunResult run = runPlanned(
        "puzzle_clouds.txt", dir,
        [] {
            moveTo(8, 1, 1);
            for (int id = 12; id <= 16; ++id) item(id)->gt();
        },
        [](std::string_view out) {
            // The tile "云k" goes into slot k; each is taken from its bar cell, then its slot clicked.
            const nlohmann::json bar = statesIn(out).back()["bar"];
            std::deque<std::string> clicks;
            for (size_t cell = 0; cell < 10; ++cell) {
                if (bar[cell].is_null()) continue;
                clicks.push_back("click wpl.mc" + std::to_string(cell));
                clicks.push_back("click mc.r.m4.mc.p" + std::to_string(bar[cell].get<int>() - kFirstTile));
                clicks.push_back("wait 400");
            }
            for (const char* line : {"frames 3", "click mc.r.m4.mc1", "state", "shot puzzle_clouds_open.png"})
                clicks.push_back(line);
            return clicks;
        });
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 2u);
    EXPECT_EQ(run.states[0]["held"], -1);
    const nlohmann::json& s = run.last();
    EXPECT_EQ(s["puzzles"][4]["zt"], 1);
    EXPECT_EQ(s["puzzles"][4]["re_arr"][2], nlohmann::json({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(s["items"][74]["get"], 1) << "the plunger taken from the opened picture";
    EXPECT_GT(fs::file_size(dir.path / "puzzle_clouds_open.png"), 2000u);
}

TEST(ScenePuzzlesScenario, TheSwitchLowersAndRaisesTheScreenOfDoors139And140) {
    TempDir dir;
    const RunResult run = runScenarioFrom("puzzle_screen_switch.txt", dir, [] { moveTo(71, -1, 1); });
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 2u);
    ASSERT_EQ(run.prints.size(), 3u);
    EXPECT_NE(run.prints[0].find("frame=2"), std::string::npos) << "the switch starts on";
    EXPECT_EQ(run.states[0]["doors"]["139"], 1);
    EXPECT_EQ(run.states[0]["doors"]["140"], 1);
    EXPECT_EQ(run.states[0]["message"], "电门关闭。");
    EXPECT_NE(run.prints[1].find("alpha=0"), std::string::npos) << "the screen is gone";
    EXPECT_EQ(run.states[1]["doors"]["139"], 8);
    EXPECT_EQ(run.states[1]["message"], "电门开启。");
    EXPECT_NE(run.prints[2].find("frame=2"), std::string::npos);
}

}  // namespace
}  // namespace veskora::testing
