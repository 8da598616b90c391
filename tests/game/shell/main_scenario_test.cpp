/*
 * Plays one scripted tutorial start and checks the three snapshots it takes. Two of them fall
 * inside the wait and one after it, so a click during the wait is shown to change nothing, and
 * begin is shown to be true once waiting has ended.
 */
#include <gtest/gtest.h>

#include "support/title_harness.h"

namespace veskora::testing {
namespace {

TEST(MainScenario, ATutorialWaitsSixtyFramesThenBeginsWithTheWholeCatalogue) {
    TempDir dir;
    const auto run = runScript(scenario("controller_start.txt"), dir);
    ASSERT_EQ(run.status, 0) << run.err;
    // Stops here on a wrong count, since the fixed indexes below would read past a shorter list.
    ASSERT_EQ(run.states.size(), 3u);
    const nlohmann::json counts = {{"items", 76}, {"puzzles", 63}, {"events", 44}};
    for (const auto& state : run.states) {
        EXPECT_EQ(state["counts"], counts);
        EXPECT_EQ(state["clock"], 0);
        EXPECT_EQ(state["title"], 1);
    }
    EXPECT_EQ(run.states[0]["waiting"], true);
    EXPECT_EQ(run.states[0]["begin"], false);
    EXPECT_EQ(run.states[0]["input"], 0);
    EXPECT_EQ(run.states[1]["waiting"], true) << "the click during the wait changed nothing";
    EXPECT_EQ(run.states[1]["choices"], nlohmann::json::array({"", "", "", ""}));
    EXPECT_EQ(run.states[2]["waiting"], false);
    EXPECT_EQ(run.states[2]["begin"], true);
}

}  // namespace
}  // namespace veskora::testing
