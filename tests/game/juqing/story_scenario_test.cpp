/*
 * Plays a two-passage story event in the headless game from a scenario text and checks the
 * snapshots it prints. The boot hook runs the game's own boot, then a frame listener waits until
 * the game has begun and no cut scene plays before it puts the event into a fresh plot list.
 * Output lines that start with a brace become the states, the rest one string. The checks go by
 * position, so a snapshot added to the scenario shifts those after it.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "game/common/catalogue.h"
#include "game/shell/main.h"
#include "support/story_fixture.h"
#include "support/title_harness.h"

namespace veskora::testing {
namespace {

using namespace note;

// The passages of the scenario's test event.
Script scenarioScript() {
    Script s;
    // The run takes the first option, so play goes on in passage 2 and the line after the jump is
    // never checked. The option with 6 comes out as an empty choice; 6 joins the party only in
    // passage 2.
    s.passages = {
        {layout({{4}, {6, "忧"}}), say(4, "这里是哪里？"), cmd("知道名字", 6), say(6, "我也不知道……"),
         cmd("select", "跟上去", "留下来", option("问素素", 6), ""), kJump, say(4, "那就留下吧。")},
        {clear(), cmd("crossTheDoor", 81), "到了走廊。", 63, cmd("addMan", 4, 6), cmd("move", "", "", 1)},
    };
    s.jumps = {{1, {1, 2}}};
    return s;
}

TEST(StoryScenario, ATestPassagePlaysThroughTheScreenToItsEnd) {
    TempDir dir;
    // Static because the event keeps a pointer to it, and the global plot list may still hold that
    // event when the test body returns.
    static const Script script = scenarioScript();
    GameHooks base = gameHooks();
    GameHooks hooks = base;
    hooks.boot = [base](rt::Runtime& rt, const LaunchOptions& opts) {
        base.boot(rt, opts);
        // Shared with the listener so that the flag outlives this hook; its address also serves as
        // the listener's key. Once set, later frames do not start the event again.
        auto started = std::make_shared<bool>(false);
        rt.stage().addFrameListener(started.get(), [started] {
            if (*started || !Main::begin || !noCutScene()) return;
            *started = true;
            skipFirstEvent();
            GameObjects::_plot = std::make_shared<PlotArray>();
            auto event = std::make_unique<TestEvent>(0, 2);
            event->branch = [](TestEvent& e) { return e.select == 1 ? 2 : e.index; };
            event->script = &script;
            event->start(1);
            GameObjects::_plot->push(std::move(event));
        });
    };
    std::istringstream in(scenario("story_passage.txt"));
    std::ostringstream out, err;
    ASSERT_EQ(runHeadless(options(dir, {}), hooks, in, out, err), 0) << err.str();
    std::vector<nlohmann::json> states;
    std::string printed;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line.front() == '{') states.push_back(nlohmann::json::parse(line));
        else printed += line;
    ASSERT_EQ(states.size(), 12u);
    using json = nlohmann::json;
    const json portraits = json::array({{{"character", 4}, {"expression", "一般"}}, {{"character", 6}, {"expression", "忧"}}});
    EXPECT_EQ(states[0]["portraits"], portraits);
    EXPECT_EQ(states[0]["story"]["passage"], 1);
    EXPECT_EQ(states[1]["dialogue"], "???：这里是哪里？");
    EXPECT_EQ(states[1]["speaker"], 4);
    EXPECT_EQ(states[2]["dialogue"], "素素：我也不知道……");
    EXPECT_EQ(states[2]["knowName"][6], 1);
    EXPECT_EQ(states[3]["choices"], json({"跟上去", "留下来", "", ""}));
    EXPECT_EQ(states[3]["story"]["state"], 2);
    EXPECT_EQ(states[4]["story"]["passage"], 2);
    EXPECT_EQ(states[4]["choices"], json({"", "", "", ""}));
    EXPECT_EQ(states[4]["portraits"], json::array());
    EXPECT_EQ(states[5]["place"]["room"], 56);
    EXPECT_EQ(states[5]["input"], 0) << "the story keeps the input over the crossing";
    EXPECT_EQ(states[6]["message"], "到了走廊。");
    // A match at position 0 is a prefix test, which leaves the item's name open.
    EXPECT_EQ(states[7]["message"].get<std::string>().rfind("得到“", 0), 0u);
    EXPECT_EQ(states[8]["message"], "珍弓和素素加入了队伍。");
    // Indexed by character: 4 and 6 come from addMan, 1 was there before.
    EXPECT_EQ(states[8]["party"], json({0, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(states[9]["place"]["cam"], 1);
    const json& end = states[10];
    EXPECT_EQ(end["story"]["event"], -1);
    EXPECT_EQ(end["input"], 0.9);
    EXPECT_EQ(end["autosaves"], 1);
    EXPECT_EQ(end["music"], "m_bgm");
    EXPECT_EQ(end["dialogue"], "");
    EXPECT_EQ(end["profile"]["plot_done"][0][1], 1) << "left for passage 2";
    EXPECT_EQ(end["profile"]["plot_done"][0][2], 1);
    EXPECT_EQ(states[11]["input"], 1);
    EXPECT_NE(printed.find("jq frame=1"), std::string::npos) << printed;
}

}  // namespace
}  // namespace veskora::testing
