#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "game/common/game_state.h"
#include "game/common/states.h"
#include "game/item/wpl.h"
#include "game/juqing/line.h"
#include "game/juqing/plot.h"
#include "game/miti/miti.h"
#include "game/shell/shuangji.h"
#include "game/world/door.h"
#include "game/world/gd.h"
#include "game/world/map.h"
#include "game/world/move_ai.h"
#include "game/world/room.h"
#include "support/main_fixture.h"

namespace veskora::testing {
namespace {

TEST(GameStateRegistry, EveryRecordedFieldHasARecordKeyOfItsOwn) {
    std::set<std::string> keys;
    ASSERT_FALSE(GameState::groups().empty());
    for (const StateGroup& group : GameState::groups()) {
        EXPECT_FALSE(group.owner.empty());
        for (const StateField& field : group.fields) {
            EXPECT_FALSE(field.key.empty()) << "a field of " << group.owner << " has no record key";
            EXPECT_TRUE(keys.insert(field.key).second) << field.key << " twice";
        }
    }
    // The slot record's keys for the class-wide state, as the save and load will use them.
    for (const char* key : {"gameMode", "room", "floor", "cam", "s_cam", "time_s", "autoMove", "w_total", "get",
                            "rw_get", "susu_room", "plot_ranks", "plot_knowName", "plot_line"})
        EXPECT_TRUE(keys.count(key)) << key;
}

TEST(GameStateRegistry, GroupsComeInOneFixedOrder) {
    const auto& groups = GameState::groups();
    for (size_t i = 1; i < groups.size(); ++i) EXPECT_LE(groups[i - 1].owner, groups[i].owner);
}

TEST(GameStateRegistry, ALoadGivesBackWhatASaveTook) {
    GameState::newRun();
    Room::room = 17;
    Wpl::get[3] = 40;
    Plot::ranks = {0, 1};
    Line::arr = {2, 6};
    const rt::Value record = GameState::save();
    GameState::newRun();
    EXPECT_EQ(Room::room, 32);
    GameState::load(record);
    EXPECT_EQ(Room::room, 17);
    EXPECT_EQ(Wpl::get[3], 40);
    EXPECT_EQ(Plot::ranks, (std::vector<int>{0, 1}));
    EXPECT_EQ(Line::arr, (std::vector<int>{2, 6}));
    EXPECT_EQ(GameState::save(), record);
    GameState::newRun();
}

// Everything a played game may leave behind in class-wide state.
void playAbout(int garbage) {
    rt::Value record = GameState::save();
    for (auto& [key, value] : record.rec())
        if (value.isNumber()) value = garbage;
        else if (value.isArray()) value.push(garbage);
    GameState::load(record);
    Main::t_t = Main::mouse_down = Main::keepItem = 1;
    Main::ending = "结局达成";
    Wpl::now_item = Wpl::ck_item = Wpl::s_now_item = garbage;
    Wpl::haveGet = true;
    Miti::now_miti = garbage;
    Miti::showSelect = Plot::showSelect = Plot::auto_ = true;
    Plot::now_plot = garbage;
    Plot::zt = 3;
    Plot::arr_man = {garbage};
    Gd::zt = Move_Ai::zt = 1;
    ShuangJi::open();
    Time::startTime();
}

// What a first game shows right after its build: to the menu, a new game, one frame.
const char* const kFirstGame =
    "click t_chinese\nclick ok\nframes 10\nclick t_newGame\nclick no\nclick ID.ok\nframes 1\nstate\nframes 61\nstate\n";

std::string inFreshProcess(const std::string& script) {
    TempDir dir;
    const fs::path file = dir.path / "script.txt";
    std::ofstream(file) << script;
    const fs::path data = dir.path / "data";
    const std::string command =
        std::string(VESKORA_BINARY) + " --headless --data-dir " + data.string() + " --script " + file.string();
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0);
    return out;
}

using FreshGame = InGame;

TEST_F(FreshGame, StartsFromTheSameStateWhateverRanBefore) {
    // The profile is the one thing meant to outlast a game: leave it out.
    auto state = [] {
        nlohmann::json s = GameState::snapshot();
        s.erase("profile");
        return s;
    };
    // Plays the first moments of a main game: the build, then a door crossed.
    auto firstMoments = [&] {
        start(Mode::MainGame);
        std::pair<rt::Value, nlohmann::json> built{GameState::save(), state()};
        play();
        GameObjects::_door->setState(81, kOpen);
        clickOn("mc.r.d81");
        rt().runFrames(60);
        return std::make_pair(built, state());
    };
    const auto first = firstMoments();

    playAbout(7);
    newGame(Mode::Tutorial);  // another game in the same run
    play();
    playAbout(9);
    Main::begin = false;      // the game ends: back to the menu
    rt().runFrames(70);

    const auto again = firstMoments();  // a new run, the same game as the first
    EXPECT_EQ(again.first.first, first.first.first);
    EXPECT_EQ(again.first.second, first.first.second);
    EXPECT_EQ(again.second, first.second);
    EXPECT_EQ(again.second["place"]["room"], 56) << "the door was crossed";
    playAbout(11);
    live_.reset();

    TempDir dir;
    const RunResult here = runScript(kFirstGame, dir);
    std::string fresh = inFreshProcess(kFirstGame);
    std::string inProcess;
    for (const std::string& line : here.lines) inProcess += line + "\n";
    EXPECT_EQ(inProcess, fresh);
}

}  // namespace
}  // namespace veskora::testing
