/*
 * Plays a script in which the combining help moves from step to step as the player follows it, and
 * then a portrait's card is opened and closed. The hook prepares the items and the first help
 * step, and the recorded states are checked in script order.
 */
#include <gtest/gtest.h>

#include "game/common/catalogue.h"
#include "game/common/services.h"
#include "game/item/item.h"
#include "game/juqing/plot.h"
#include "support/title_harness.h"

namespace veskora::testing {
namespace {

TEST(HintScenario, TheCombiningBoxFollowsThePlayerAndAPortraitOpensItsCard) {
    TempDir dir;
    const auto cwd = fs::current_path();
    fs::current_path(dir.path);  // where the shots go
    const GameHooks hooks = freePlayHooks([] {
        // Item 26 starts in state 1 so that there is something left to combine; joined with 27 it
        // reaches state 2, as the fourth recorded state shows.
        item(26)->zt = 1;
        item(26)->gt();
        item(27)->gt();
        Services::tips(6);
    });
    RunResult run = runWith(hooks, scenario("tips_and_card.txt"), dir);
    fs::current_path(cwd);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 6u);
    using json = nlohmann::json;
    // Builds a list of exactly one visible box, so a leftover box from the previous step would
    // fail the comparison.
    auto box = [](int state, const char* text) { return json::array({{{"state", state}, {"text", text}, {"visible", true}}}); };
    EXPECT_EQ(run.states[0]["tips"], box(6, "物品组合方法：1.双击一个物品"));
    EXPECT_EQ(run.states[1]["tips"], box(7, "2.点击或拖动另一个物品"));
    EXPECT_EQ(run.states[2]["tips"], box(8, "3.点击或拖动到此处，完成组合"));
    EXPECT_EQ(run.states[3]["tips"], json::array());
    EXPECT_EQ(run.states[3]["items"][26]["zt"], 2);
    EXPECT_EQ(run.states[4]["card"], 1);
    EXPECT_EQ(run.states[4]["input"], 0);
    EXPECT_EQ(run.states[5]["card"], nullptr);
    EXPECT_EQ(run.states[5]["input"], 1);
    ASSERT_EQ(run.prints.size(), 1u);
    EXPECT_NE(run.prints[0].find("星座：白羊座"), std::string::npos) << run.prints[0];
    for (const char* shot : {"tips_box_inspect.png", "card.png"}) EXPECT_GT(fs::file_size(dir.path / shot), 2000u) << shot;
}

}  // namespace
}  // namespace veskora::testing
