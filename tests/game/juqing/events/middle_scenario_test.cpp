// The middle story played through the headless runner, by clicks, from saves made on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/common/catalogue.h"
#include "game/item/item.h"
#include "game/juqing/line.h"
#include "game/juqing/plot.h"
#include "game/juqing/story_tables.h"
#include "game/sl/sl.h"
#include "game/sl/sl_data.h"
#include "game/world/door.h"
#include "game/world/map.h"
#include "support/title_harness.h"

namespace veskora::testing {
namespace {

constexpr const char* kNewGame = "click t_chinese\nclick ok\nframes 10\nclick t_newGame\nclick ID.ok\nuntil begin true\nframes 2\n";

// What a road of the story has left when it reaches a place: the path, the party and the names
// it made known, the rooms it walked through, where it stands.
struct Road {
    std::vector<int> path, party;
    std::vector<int> visited;
    int room, floor, cam;
    std::function<void()> more = [] {};
};

// Slot `n` holds the game a road left, written by a game of its own.
void writeSlot(const TempDir& dir, int n, const Road& road) {
    const RunResult run = runFreePlay(kNewGame, dir, [&] {
        Line::arr = road.path;
        for (int c = 1; c < kCharacters; ++c) Plot::setParty(c, false);
        for (int c : road.party) {
            Plot::setParty(c, true);
            Plot::learnName(c);
        }
        Plot::showRanks();
        for (int r : road.visited) GameObjects::_map->visit(r);
        road.more();
        moveTo(road.room, road.floor, road.cam);
        SL_data::write(*SL::slot(n));
    });
    ASSERT_EQ(run.status, 0) << run.err;
}

// Slot `to` holds the game of slot `from` as another road changes it.
void carrySlot(const TempDir& dir, int from, int to, const std::function<void()>& change) {
    const RunResult run = runFreePlay(kNewGame, dir, [&] {
        SL_data::load(SL::slot(from)->data);
        change();
        SL_data::write(*SL::slot(to));
    });
    ASSERT_EQ(run.status, 0) << run.err;
}

rt::Value firstPlayDone() {
    rt::Value p = rt::Value::record();
    p["saved"] = 1;
    p["firstTime"] = false;
    p["ID"] = "小明";
    return p;
}

// The lines of a scenario, played through the fed runner. A line "# @play" (a comment to the
// runner) has the harness click the story on, one click each time the story or a cut-scene
// waits for one, until no event runs, a choice is shown or the game has ended. The states the
// harness reads on the way are not in the result.
RunResult playScenario(const std::string& name, const TempDir& dir) {
    std::deque<std::string> lines = linesOf(scenario(name));
    bool probing = false;  // the last line asked for the state the harness reads
    int steps = 0;
    size_t read = 0;             // the output read so far
    size_t states = 0;           // the states printed so far
    std::vector<size_t> probes;  // which of them the harness asked for
    RunResult run = runFed(gameHooks(), dir, [&](std::string_view out) -> std::optional<std::string> {
        const std::vector<nlohmann::json> fresh = statesIn(out.substr(read));
        read = out.size();
        states += fresh.size();
        if (probing) {
            if (fresh.empty()) return std::nullopt;  // the run failed on the way
            probes.push_back(states - 1);
            const nlohmann::json& s = fresh.back();
            const bool waits = s["movie"].is_object() ? s["movie"]["waiting"] == true : s["story"]["state"] == 1;
            const bool choice = s["choices"].is_array() && !s["choices"].empty() && s["choices"][0] != "";
            const bool over = s["story"]["event"] == -1 && s["movie"].is_null();
            probing = !(s["begin"] != true || choice || over || ++steps > 3000);
            if (!probing) return std::string("frames 2");
            return std::string(waits ? "click 602 440\nstate" : "frames 5\nstate");
        }
        if (lines.empty()) return std::nullopt;
        const std::string line = lines.front();
        lines.pop_front();
        probing = line == "# @play";
        return probing ? std::string("state") : line;
    });
    std::vector<nlohmann::json> kept;
    for (size_t k = 0; k < run.states.size(); ++k)
        if (std::find(probes.begin(), probes.end(), k) == probes.end()) kept.push_back(run.states[k]);
    run.states = std::move(kept);
    return run;
}

bool inBar(const nlohmann::json& state, int id) {
    for (const auto& cell : state["bar"])
        if (cell == id) return true;
    return false;
}

void expectShot(const TempDir& dir, const char* name) { EXPECT_GT(fs::file_size(dir.path / name), 2000u) << name; }

// The first stretch of line 1 is i30's events 1 and 2 (the pool, character 7 joining) and the
// door help that opens room 11: the games those roads leave are written into the slots.
TEST(MiddleScenario, Line1FromTheEarthquakeToTheSportsStoreFollowingAndDeclining) {
    TempDir dir;
    writeProfile(dir, firstPlayDone());
    writeSlot(dir, 2, {{1, 6, 7}, {1, 4, 6, 7}, {41, 17, 26, 1}, 1, 1, 2});
    const RunResult quake = playScenario("story_middle_quake.txt", dir);
    ASSERT_EQ(quake.status, 0) << quake.err;
    ASSERT_EQ(quake.states.size(), 5u);
    EXPECT_EQ(quake.states[1]["place"]["room"], 21);
    EXPECT_EQ(quake.states[1]["story"]["event"], -1) << "the crossing click starts nothing";
    const auto& started = quake.states[2];
    EXPECT_EQ(started["story"]["event"], 10);
    EXPECT_EQ(started["story"]["passage"], 2);
    EXPECT_EQ(started["line"], (nlohmann::json{1, 6, 7, 9}));
    const auto& after = quake.states[3];
    EXPECT_EQ(after["story"]["event"], -1);
    EXPECT_EQ(after["place"], (nlohmann::json{{"cam", 1}, {"floor", 2}, {"room", 21}, {"s_cam", 2}}));
    EXPECT_EQ(after["knowName"][2], 1);
    EXPECT_EQ(after["aim"]["title"], "寻找地图");
    EXPECT_EQ(quake.states[4]["slots"][2]["room"], 21) << "saved to slot 3";
    expectShot(dir, "story_middle_quake_after.png");

    carrySlot(dir, 3, 4, [] {
        for (int side : {25, 26, 27, 28}) GameObjects::_door->setState(side, kOpen);
    });
    const RunResult store = playScenario("story_middle_follow.txt", dir);
    ASSERT_EQ(store.status, 0) << store.err;
    ASSERT_EQ(store.states.size(), 7u);
    EXPECT_EQ(store.states[0]["place"]["room"], 2);
    const auto& meeting = store.states[1];
    EXPECT_EQ(meeting["story"]["event"], 12);
    EXPECT_EQ(meeting["story"]["passage"], 2);
    EXPECT_EQ(meeting["line"], (nlohmann::json{1, 6, 7, 9})) << "nothing appended before the choice";
    EXPECT_EQ(store.states[2]["choices"][0], "跟踪凌紫");
    EXPECT_EQ(store.states[2]["choices"][1], "毫无头绪");
    const auto& followed = store.states[3];
    EXPECT_EQ(followed["story"]["event"], -1);
    EXPECT_EQ(followed["line"], (nlohmann::json{1, 6, 7, 9, 50, 51}));
    EXPECT_EQ(followed["place"]["room"], 18);
    EXPECT_EQ(followed["place"]["cam"], 2);
    EXPECT_EQ(followed["party"], (nlohmann::json{0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}));
    for (const char* side : {"91", "92", "123", "124"}) EXPECT_EQ(followed["doors"][side], kPicked) << side;
    EXPECT_EQ(followed["items"][51]["get"], 1);
    EXPECT_FALSE(inBar(followed, 51));
    EXPECT_FALSE(inBar(followed, 5));
    EXPECT_EQ(store.states[4]["story"]["event"], 13);
    EXPECT_EQ(store.states[4]["story"]["passage"], 2);
    EXPECT_EQ(store.states[5]["aim"]["title"], "前往地下区域");
    const auto& declined = store.states[6];
    EXPECT_EQ(declined["story"]["event"], -1);
    EXPECT_EQ(declined["line"], (nlohmann::json{1, 6, 7, 9, 12}));
    EXPECT_EQ(declined["place"]["room"], 17);
    EXPECT_EQ(declined["place"]["cam"], 1);
    EXPECT_EQ(declined["party"], (nlohmann::json{0, 1, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(inBar(declined, 5));
    EXPECT_EQ(declined["aim"]["title"], "奇怪的轰鸣");
    for (const char* shot : {"story_middle_follow_choice.png", "story_middle_follow_drop.png", "story_middle_decline.png"})
        expectShot(dir, shot);
}

// After the drop trap (its road to room 18 runs through the painting and socket puzzles) and
// with the doors of the third floor open (puzzle 36 opens 123/124).
TEST(MiddleScenario, TheMusicRoomOnLine1WithCharacter5Joining) {
    TempDir dir;
    writeProfile(dir, firstPlayDone());
    writeSlot(dir, 6, {{1, 6, 7, 9, 12, 13}, {1, 4, 6}, {41, 42}, 41, 3, 1, [] {
        for (int side : {91, 92, 123, 124}) GameObjects::_door->setState(side, kOpen);
    }});
    const RunResult run = playScenario("story_middle_music.txt", dir);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 4u);
    const int rooms[] = {41, 42, 50};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(run.states[size_t(k)]["story"]["event"], 14);
        EXPECT_EQ(run.states[size_t(k)]["story"]["passage"], k + 1);
        EXPECT_EQ(run.states[size_t(k)]["place"]["room"], rooms[k]);
    }
    EXPECT_EQ(run.states[2]["line"].back(), 14);
    const auto& joined = run.states[3];
    EXPECT_EQ(joined["party"], (nlohmann::json{0, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(joined["knowName"][5], 1);
    EXPECT_EQ(joined["aim"]["title"], "解开电视机关");
    expectShot(dir, "story_middle_music.png");
}

// Node 20 comes from the fire scene of the control room, a later part of the story.
TEST(MiddleScenario, TheChestOnLine5LeadsToTreasureEndingBAndItsScore) {
    TempDir dir;
    writeProfile(dir, firstPlayDone());
    writeSlot(dir, 7, {{5, 8, 9, 25, 19, 20}, {1, 4}, {77}, 77, -2, 2});
    const RunResult run = playScenario("story_middle_treasure.txt", dir);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 5u);
    EXPECT_EQ(run.states[0]["place"]["cam"], 2);
    EXPECT_EQ(run.states[1]["story"]["event"], -1) << "not in view 2, nor on the turn to view 1";
    const auto& chest = run.states[2];
    EXPECT_EQ(chest["story"]["event"], 19);
    EXPECT_EQ(chest["story"]["passage"], 2);
    EXPECT_EQ(chest["line"], (nlohmann::json{5, 8, 9, 25, 19, 20, 26}));
    EXPECT_EQ(run.states[3]["title"], 3) << "the credits";
    EXPECT_EQ(run.states[3]["profile"]["endingGot"][6], 1) << "宝藏结局B";
    EXPECT_EQ(run.states[4]["title"], 4) << "the score";
    expectShot(dir, "story_middle_treasure_credits.png");
    expectShot(dir, "story_middle_treasure_score.png");
}

// Node 30 comes from the door help's coin scene, which also gives the gold coin; the copper coin
// is the opening's.
TEST(MiddleScenario, TheGoldCoinsRoadThroughTheSecurityRoomToTreasureEndingA) {
    TempDir dir;
    writeProfile(dir, firstPlayDone());
    writeSlot(dir, 8, {{1, 6, 7, 9, 12, 13, 14, 30}, {1, 4, 5, 6}, {81}, 81, -2, 1, [] {
        for (int coin : {71, 73}) item(coin)->gt();
    }});
    const RunResult run = playScenario("story_middle_treasure_a.txt", dir);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 12u);
    EXPECT_EQ(run.states[0]["bar"][0], 71);
    EXPECT_EQ(run.states[0]["bar"][1], 73);
    EXPECT_EQ(run.states[1]["story"]["event"], 6) << "the first click in a lift hall";
    EXPECT_EQ(run.states[2]["story"]["event"], -1);
    EXPECT_EQ(run.states[3]["doors"]["273"], kOpen);
    EXPECT_EQ(run.states[4]["place"]["room"], 80);
    EXPECT_EQ(run.states[4]["story"]["event"], -1) << "the crossing click starts nothing";
    EXPECT_EQ(run.states[5]["story"]["event"], 33);
    EXPECT_EQ(run.states[6]["story"]["event"], -1);
    EXPECT_TRUE(inBar(run.states[7], 73)) << "the gold coin taken back";
    EXPECT_EQ(run.states[8]["doors"]["153"], kOpen);
    const auto& chest = run.states[9];
    EXPECT_EQ(chest["place"]["room"], 78);
    EXPECT_EQ(chest["story"]["event"], 19);
    EXPECT_EQ(chest["story"]["passage"], 3);
    EXPECT_EQ(chest["line"], (nlohmann::json{1, 6, 7, 9, 12, 13, 14, 30})) << "nothing appended after 30";
    EXPECT_EQ(run.states[10]["title"], 3) << "the credits";
    EXPECT_EQ(run.states[10]["profile"]["endingGot"][5], 1) << "宝藏结局A";
    EXPECT_EQ(run.states[11]["title"], 4) << "the score";
    expectShot(dir, "story_middle_treasure_a_credits.png");
}

// The passage behind the disc is puzzle 31's; the statue itself moves with puzzle 59. Both roads
// first reached this classroom with characters 4 and 6, where character 7 joined them.
TEST(MiddleScenario, TheStatueOnLine1AndThePlatformAfterTheMusicRoom) {
    TempDir dir;
    writeProfile(dir, firstPlayDone());
    const auto joined = [] { plot(2)->done[2] = 1; };
    writeSlot(dir, 2, {{1, 6, 7, 9, 12}, {1, 4, 6, 7}, {26}, 26, 2, 2, joined});
    writeSlot(dir, 3, {{1, 6, 7, 9, 12, 13, 14}, {1, 4, 5, 6}, {26}, 26, 2, 2, [&] {
        joined();
        for (int side : {261, 262}) GameObjects::_door->setState(side, kOpen);
    }});
    const RunResult run = playScenario("story_middle_platform.txt", dir);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 5u);
    const auto& statue = run.states[0];
    EXPECT_EQ(statue["place"]["cam"], 1);
    EXPECT_EQ(statue["story"]["event"], 38) << "on the click on the statue";
    EXPECT_EQ(run.states[1]["story"]["event"], -1);
    EXPECT_EQ(run.states[2]["place"]["room"], 27);
    EXPECT_EQ(run.states[2]["story"]["event"], -1) << "the crossing click starts nothing";
    const auto& platform = run.states[3];
    EXPECT_EQ(platform["story"]["event"], 16);
    EXPECT_EQ(platform["story"]["passage"], 1);
    EXPECT_EQ(platform["line"], (nlohmann::json{1, 6, 7, 9, 12, 13, 14, 17})) << "appended at the start";
    const auto& after = run.states[4];
    EXPECT_EQ(after["story"]["event"], -1);
    EXPECT_EQ(after["place"]["cam"], 1) << "the scene turned to view 1";
    EXPECT_EQ(after["party"], (nlohmann::json{0, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0})) << "character 5 fell";
    EXPECT_TRUE(inBar(after, 6)) << "the basement plan";
    expectShot(dir, "story_middle_platform.png");
}

// The shaft door is puzzle 45's; the cellar's game is carried to the fourth floor by hand, as
// the roads between are other scenes'.
TEST(MiddleScenario, TheCellarOfLine4AndThenTheTerrace) {
    TempDir dir;
    writeProfile(dir, firstPlayDone());
    writeSlot(dir, 4, {{4, 8, 10, 80}, {1, 6}, {81}, 81, -2, 1, [] {
        for (int side : {265, 266}) GameObjects::_door->setState(side, kOpen);
    }});
    const RunResult cellar = playScenario("story_middle_cellar.txt", dir);
    ASSERT_EQ(cellar.status, 0) << cellar.err;
    ASSERT_EQ(cellar.states.size(), 4u);
    EXPECT_EQ(cellar.states[0]["story"]["event"], 6) << "the first click in a lift hall";
    EXPECT_EQ(cellar.states[0]["story"]["passage"], 1);
    EXPECT_EQ(cellar.states[1]["place"]["room"], 90);
    EXPECT_EQ(cellar.states[1]["story"]["event"], -1);
    EXPECT_EQ(cellar.states[2]["story"]["event"], 35);
    EXPECT_EQ(cellar.states[2]["story"]["passage"], 1);
    EXPECT_EQ(cellar.states[3]["story"]["event"], -1);
    EXPECT_EQ(cellar.states[3]["aim"]["title"], "调查四楼");

    carrySlot(dir, 5, 6, [] { moveTo(58, 4, 1); });
    const RunResult terrace = playScenario("story_middle_terrace.txt", dir);
    ASSERT_EQ(terrace.status, 0) << terrace.err;
    ASSERT_EQ(terrace.states.size(), 3u);
    EXPECT_EQ(terrace.states[0]["place"]["cam"], 2);
    EXPECT_EQ(terrace.states[0]["story"]["event"], -1) << "not on the turn";
    EXPECT_EQ(terrace.states[1]["story"]["event"], 35);
    EXPECT_EQ(terrace.states[1]["story"]["passage"], 2);
    EXPECT_EQ(terrace.states[2]["place"]["cam"], 3);
    EXPECT_EQ(terrace.states[2]["aim"]["title"], "进入露台");
    expectShot(dir, "story_middle_terrace.png");
}

}  // namespace
}  // namespace veskora::testing
