// The story played end to end through the headless runner, by clicks only.
#include <gtest/gtest.h>

#include "support/title_harness.h"

namespace veskora::testing {
namespace {

// The list given here is moved into the record, and the epilogue's test compares the profile with
// the same list after the run to show that no ending was added.
rt::Value profileWithEndings(rt::Value::Array endingGot) {
    rt::Value p = rt::Value::record();
    p["saved"] = 1;
    p["firstTime"] = false;
    p["ID"] = "阿明";
    p["endingGot"] = rt::Value(std::move(endingGot));
    return p;
}

// A scenario run inside its data directory, where its shots go.
RunResult runStory(const std::string& name, const TempDir& dir) {
    // The working directory belongs to the whole process, so it is put back after the run; later
    // tests would otherwise inherit this one's.
    const fs::path cwd = fs::current_path();
    fs::current_path(dir.path);
    RunResult run = runScript(scenario(name), dir);
    fs::current_path(cwd);
    return run;
}

TEST(StoryScenario, TheEpiloguePlaysInTheParkAndTheTestGroundThenReturnsToTheMenu) {
    TempDir dir;
    writeProfile(dir, profileWithEndings({1, 1, 1}));
    const RunResult run = runStory("story_epilogue.txt", dir);
    ASSERT_EQ(run.status, 0) << run.err;
    // The states are those the scenario took, in order; their number is asserted first because the
    // checks below index them.
    ASSERT_EQ(run.states.size(), 3u);
    const nlohmann::json& park = run.states[0];
    EXPECT_EQ(park["story"]["event"], 40);
    EXPECT_EQ(park["place"]["room"], 103);
    const nlohmann::json& ground = run.states[1];
    EXPECT_EQ(ground["story"]["passage"], 2);
    EXPECT_EQ(ground["place"]["room"], 104);
    const nlohmann::json& menu = run.states[2];
    EXPECT_EQ(menu["title"], 0);
    EXPECT_EQ(menu["profile"]["endingGot"], (nlohmann::json{1, 1, 1}));
    std::ostringstream err;
    const auto slot1 = platform::FileStoreBackend(dir.path, err).load("veskora1");
    // Having no slot 1 at all is as good as having one without a saved entry: either shows that no
    // game was saved there.
    EXPECT_TRUE(!slot1 || !slot1->has("saved")) << "nothing saved";
    ASSERT_EQ(run.prints.size(), 4u);
    for (const std::string& hidden : run.prints) EXPECT_NE(hidden.find(" alpha=0"), std::string::npos) << hidden;
    EXPECT_GT(fs::file_size(dir.path / "story_epilogue_test_ground.png"), 2000u);
}

TEST(StoryScenario, AMainGameOpensWithItsCutSceneFreesThePlayerInRoom32AndAPictureChoosesTheLine) {
    TempDir dir;
    const RunResult run = runStory("story_main_opening.txt", dir);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 9u);
    const nlohmann::json& opening = run.states[0];
    EXPECT_EQ(opening["story"]["event"], 41);
    EXPECT_EQ(opening["movie"]["name"], "KaiChangBai");
    // Both states lie between the end of the cut-scene and the end of event 41: no movie plays any
    // more, yet the clock stands at 0 and no autosave has been asked for. State 3, in free play,
    // then has 2 and 1.
    for (size_t k : {1, 2}) {
        const nlohmann::json& after = run.states[k];
        EXPECT_TRUE(after["movie"].is_null());
        EXPECT_EQ(after["story"]["event"], 41) << "the click after the cut-scene ends it";
        EXPECT_EQ(after["clock"], 0);
        EXPECT_EQ(after["autosaves"], 0);
    }
    const nlohmann::json& free = run.states[3];
    EXPECT_EQ(free["story"]["event"], -1);
    EXPECT_EQ(free["input"], 1);
    EXPECT_EQ(free["place"]["room"], 32);
    EXPECT_EQ(free["clock"], 2);
    EXPECT_EQ(free["autosaves"], 1);
    std::ostringstream err;
    const auto slot1 = platform::FileStoreBackend(dir.path, err).load("veskora1");
    // Asserted because the next check dereferences the slot. The autosave must have reached the
    // store, not only been counted.
    ASSERT_TRUE(slot1);
    EXPECT_EQ((*slot1)["saved"].asInt(), 1);
    EXPECT_GT(fs::file_size(dir.path / "story_main_free_play.png"), 2000u);

    const nlohmann::json& eye = run.states[4];
    EXPECT_EQ(eye["puzzles"][13]["zt"], 2);
    EXPECT_EQ(eye["story"]["event"], 43) << "on the click that placed the eye";
    // The two things are taken one after the other: state 5 has item 28 but not yet 71, which
    // comes in state 6. The prints follow the same order, with the piece already hidden while the
    // coin is still drawn.
    const auto& first = run.states[5];
    const auto& second = run.states[6];
    EXPECT_EQ(first["items"][28]["get"], 1);
    EXPECT_EQ(first["items"][71]["get"], 0);
    EXPECT_EQ(first["message"], "得到“拼图”。");
    EXPECT_EQ(second["items"][71]["get"], 1);
    EXPECT_EQ(second["message"], "得到“铜币”。");
    ASSERT_EQ(run.prints.size(), 3u);
    EXPECT_NE(run.prints[0].find(" alpha=0"), std::string::npos) << "the piece leaves the compartment with its line";
    EXPECT_NE(run.prints[1].find(" alpha=1"), std::string::npos) << "the coin waits for its own";
    EXPECT_NE(run.prints[2].find(" alpha=0"), std::string::npos);

    // The chosen picture starts event 25 with its cut-scene; the last state, taken after it, is
    // back in free play with the line's path, place and aim set.
    const nlohmann::json& chosen = run.states[7];
    EXPECT_EQ(chosen["story"]["event"], 25);
    EXPECT_EQ(chosen["movie"]["name"], "ChuanSong");
    const nlohmann::json& landed = run.states[8];
    EXPECT_EQ(landed["story"]["event"], -1);
    EXPECT_EQ(landed["input"], 1);
    EXPECT_EQ(landed["line"], nlohmann::json{2}) << "the second picture";
    EXPECT_EQ(landed["place"]["floor"], 3);
    EXPECT_EQ(landed["place"]["room"], 45);
    EXPECT_EQ(landed["place"]["cam"], 1);
    EXPECT_EQ(landed["aim"]["aim"], 1);
    EXPECT_GT(fs::file_size(dir.path / "story_main_line_start.png"), 2000u);
}

// The tips boxes a state shows, by state.
std::vector<int> boxes(const nlohmann::json& state) {
    // Keeps the order and number of the boxes, so one comparison also catches a box too many, and
    // an empty result means that none is shown.
    std::vector<int> out;
    for (const auto& box : state["tips"]) out.push_back(box["state"]);
    return out;
}

TEST(StoryScenario, TheTutorialWakesThenItsGuideLeadsThroughPickingUpAndJoiningToTheSockets) {
    TempDir dir;
    const RunResult run = runStory("story_tutorial.txt", dir);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 11u);
    // The states follow a single run: 0 and 1 are the wake-up's event 37 and free play after it,
    // and 2 has the guide's event 36 started. The later ones check the guide by its message,
    // passage or open boxes.
    const auto& s = run.states;
    EXPECT_EQ(s[0]["story"]["event"], 37);
    EXPECT_EQ(s[0]["line"], nlohmann::json{100});
    EXPECT_EQ(s[1]["story"]["event"], -1);
    EXPECT_EQ(s[1]["autosaves"], 1) << "the wake-up's end";
    EXPECT_EQ(s[2]["story"]["event"], 36);  // room 32 view 2
    EXPECT_EQ(s[3]["message"], "拾取场景中的物品。");
    EXPECT_EQ(boxes(s[4]), std::vector<int>{9});
    EXPECT_EQ(s[5]["story"]["passage"], 2) << "on the click that took the second part";
    EXPECT_EQ(boxes(s[6]), std::vector<int>{6});
    EXPECT_EQ(boxes(s[7]), std::vector<int>{7}) << "the box follows the inspected part";
    EXPECT_EQ(s[8]["items"][26]["zt"], 2);
    EXPECT_EQ(boxes(s[8]), std::vector<int>{}) << "closed with the join";
    EXPECT_EQ(s[9]["place"]["cam"], 4);
    EXPECT_EQ(boxes(s[10]), std::vector<int>{10});
    EXPECT_GT(fs::file_size(dir.path / "story_tutorial_socket.png"), 2000u);
}

}  // namespace
}  // namespace veskora::testing
