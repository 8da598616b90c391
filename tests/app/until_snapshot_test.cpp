// `until` builds only the part of the state its path lies in: for every path the scenarios wait
// on, that part must hold what the whole state holds, on every frame they wait.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "game/shell/snapshot.h"
#include "support/tutorial_run.h"

namespace veskora::testing {
namespace {

const char* const kWaiting[] = {"puzzle_butterflies.txt",      "puzzle_climbing_wall.txt", "story_epilogue.txt",
                                "story_main_opening.txt",      "story_passage.txt",        "story_tutorial.txt",
                                "story_tutorial_library.txt", "story_tutorial_exit.txt"};

// The top-level keys the scenarios' `until` commands wait on.
std::set<std::string> waitedOn() {
    std::set<std::string> keys;
    const std::regex until(R"(^until ([^ .]+))");
    for (const char* name : kWaiting)
        for (const std::string& line : linesOf(scenario(name)))
            if (std::smatch m; std::regex_search(line, m, until)) keys.insert(m[1]);
    return keys;
}

TEST(UntilSnapshot, ThePartBuiltForAPathHoldsWhatTheWholeStateHolds) {
    std::set<std::string> checked;
    std::vector<std::string> faults;
    GameHooks hooks = gameHooks();
    hooks.snapshotFor = [&](const std::string& key) {
        const std::string text = snapshotFor(key);
        const nlohmann::json part = nlohmann::json::parse(text);
        const nlohmann::json whole = snapshot();
        if (part.value(key, nlohmann::json()) != whole.value(key, nlohmann::json()))
            faults.push_back(key + ": " + part.value(key, nlohmann::json()).dump() + " against " + whole[key].dump());
        checked.insert(key);
        return text;
    };
    // The tutorial's scenarios in one run, as they are played; the others alone (those that need
    // their harness's set-up end early, having waited on what they could).
    {
        TempDir dir;
        EXPECT_EQ(playTutorial(dir, false, hooks).run.status, 0);
    }
    for (const char* name : kWaiting) {
        TempDir dir;
        InDataDir here(dir);
        runWith(hooks, scenario(name), dir);
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_EQ(checked, waitedOn());
}

TEST(UntilSnapshot, AKeyNoSubsystemWritesGivesTheWholeState) {
    TempDir dir;
    LiveGame game(dir);
    const nlohmann::json part = nlohmann::json::parse(snapshotFor("no such key"));
    EXPECT_FALSE(part.contains("no such key"));
    EXPECT_EQ(part, snapshot());
}

}  // namespace
}  // namespace veskora::testing
