#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_hooks.h"
#include "game/common/states.h"
#include "game/juqing/line.h"
#include "game/juqing/movie/movie.h"
#include "support/title_harness.h"

namespace veskora::testing {
namespace {

// How a test starts a cut-scene: the story line it needs, and what its starter hands it.
struct Start {
    const char* scene;
    std::vector<int> path;
    MovieArgs args;
};

// The game's hooks, and once play has begun, the cut-scene starts as its starter would.
GameHooks startingHooks(const Start& start) {
    GameHooks hooks = gameHooks();
    hooks.boot = [boot = hooks.boot, start](rt::Runtime& rt, const LaunchOptions& opts) {
        boot(rt, opts);
        static const char key = 0;
        rt.stage().addFrameListener(&key, [start, &rt] {
            if (!GameFlags::begin || !noCutScene()) return;  // the opening out of the way first
            rt.stage().removeFrameListener(&key);
            skipFirstEvent();
            Line::arr = start.path;
            Movie::play(start.scene, start.args);
        });
    };
    return hooks;
}

const Start kStarts[] = {
    {"KaiChangBai", {}, {}},
    {"ChuanSong", {}, {}},
    {"DiZhen", {4, 8}, {}},
    {"DiZhen2", {}, {}},
    {"XianJing", {}, {}},
    {"Zhang_1", {}, {}},
    {"Zhang_2", {}, {}},
    {"Zhang_3", {}, {}},
    {"HelpLingZi", {}, {}},
    {"XuerLeave", {}, {}},
    {"BadEnding", {1, 6, 7, 9, 50, 51, 24}, {}},
    {"LingZiDie_1", {4, 8, 10, 11, 16, 19, 27, 53}, {}},
    {"ZhenGongXian", {1, 6, 7, 9, 12, 13, 14, 17, 18, 20, 21}, {}},
    {"LingZiXian", {52}, {}},
    {"SuSuXian", {80}, {}},
    {"XinShouXian", {100}, {}},
    {"Change", {}, {.puzzle = 21}},
    {"DoorControlSystem", {}, {.place = {1, 18, 1}, .side = 139}},
    {"LadderDown", {}, {}},
    {"LadderUp", {}, {}},
    {"WallGo", {}, {}},
    {"WallBack", {}, {}},
    {"WaterDown", {}, {}},
    {"WaterUp", {}, {}},
};

void PrintTo(const Start& start, std::ostream* os) { *os << start.scene; }

class MovieRunner : public ::testing::TestWithParam<Start> {};

// A main game from the menu; the cut-scene starts with play, once the opening is over. Each line is waited for, read
// from the state and clicked on; then the scene ends.
TEST_P(MovieRunner, EachCutScenePlaysToItsEndByClicks) {
    const Start& start = GetParam();
    std::string script = std::string(kToMenu) + "click t_newGame\nclick no\nclick ID.ok\nuntil begin true\nframes 2\nstate\n";
    const auto& table = movieLines(start.scene);  // DiZhen: the variant of its path
    const size_t count = table.empty() ? 0 : table.size() - 1;
    for (size_t n = 1; n <= count; ++n) script += "until movie.waiting true\nstate\nclick 602 440\n";
    script += "until movie null\nstate\n";

    TempDir dir;
    const RunResult run = runWith(startingHooks(start), script, dir);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<nlohmann::json>& states = run.states;
    ASSERT_EQ(states.size(), count + 2);
    EXPECT_EQ(states.front()["movie"]["name"], start.scene);
    for (size_t n = 1; n <= count; ++n) {
        const nlohmann::json& movie = states[n]["movie"];
        const std::string line = movie["line"];
        if (n == size_t(endingLine(start.scene))) {
            EXPECT_NE(line.find("”达成！"), std::string::npos) << line;
        } else {
            EXPECT_EQ(line, table[n]) << "line " << n;
        }
        EXPECT_EQ(movie["label"], std::to_string(n));
    }
    const nlohmann::json& last = states.back();
    EXPECT_TRUE(last["movie"].is_null());
    EXPECT_EQ(last["begin"], endingLine(start.scene) == 0) << "only an ending ends the game";
    if (std::string(start.scene) == "ChuanSong") {
        EXPECT_EQ(last["place"], (nlohmann::json{{"floor", 1}, {"room", 19}, {"cam", 1}, {"s_cam", last["place"]["s_cam"]}}));
        EXPECT_EQ(last["line"], nlohmann::json::array({5})) << "no picture chosen: the fifth line";
    }
}

INSTANTIATE_TEST_SUITE_P(All, MovieRunner, ::testing::ValuesIn(kStarts),
                         [](const ::testing::TestParamInfo<Start>& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace veskora::testing
