// The tutorial and the main opening replayed click by click against the states recorded for
// them: the road a click takes through the game (its order and its passes) must leave the same
// state after every mouse command. A change to the game that is meant to change these states
// records them again with VESKORA_RECORD_REPLAYS=1 (the files under tests/data/click_replay).
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/tutorial_run.h"

namespace veskora::testing {
namespace {

// Each state as the top-level keys whose values changed since the state before, one a line.
std::vector<std::string> changes(const std::vector<nlohmann::json>& states) {
    std::vector<std::string> lines;
    nlohmann::json before = nlohmann::json::object();
    for (const nlohmann::json& state : states) {
        nlohmann::json changed = nlohmann::json::object();
        for (const auto& [key, value] : state.items())
            if (!before.contains(key) || before[key] != value) changed[key] = value;
        lines.push_back(changed.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        before = state;
    }
    return lines;
}

fs::path recording(const std::string& name) {
    return fs::path(VESKORA_SOURCE_DIR) / "tests" / "data" / "click_replay" / (name + ".jsonl");
}

void expectRecorded(const std::string& name, const RunResult& run) {
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> now = changes(run.states);
    if (std::getenv("VESKORA_RECORD_REPLAYS")) {
        std::ofstream out(recording(name));
        for (const std::string& line : now) out << line << "\n";
        return;
    }
    std::ifstream in(recording(name));
    std::vector<std::string> recorded;
    for (std::string line; std::getline(in, line);) recorded.push_back(line);
    ASSERT_FALSE(recorded.empty()) << "no recording at " << recording(name);
    for (size_t i = 0; i < std::min(now.size(), recorded.size()); ++i)
        ASSERT_EQ(now[i], recorded[i]) << name << ": the state after mouse command " << i << " differs";
    EXPECT_EQ(now.size(), recorded.size()) << name;
}

TEST(ClickReplay, TheTutorialLeavesTheRecordedStateAfterEveryClick) {
    TempDir dir;
    expectRecorded("tutorial", playTutorial(dir, true).run);
}

TEST(ClickReplay, TheMainOpeningLeavesTheRecordedStateAfterEveryClick) {
    TempDir dir;
    std::string script;
    for (const std::string& line : linesOf(scenario("story_main_opening.txt")))
        script += line + (isMouseCommand(line) ? "\nstate\n" : "\n");
    InDataDir here(dir);
    expectRecorded("main_opening", runScript(script, dir));
}

}  // namespace
}  // namespace veskora::testing
