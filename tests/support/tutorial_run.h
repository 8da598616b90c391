#pragma once
// The tutorial played through the headless runner from the menu to its score screen, by clicks
// only. The library's shelves are drawn at random, so the runner is fed one line at a time: the
// clicks on the green shelf are chosen from the state it printed just before them.
#include <utility>

#include "support/title_harness.h"

namespace veskora::testing {

inline bool isMouseCommand(const std::string& line) {
    for (const char* command : {"click ", "press ", "release ", "move "})
        if (line.rfind(command, 0) == 0) return true;
    return false;
}

// The green shelf's books whose pulled state differs from where the two shelves differ.
inline std::deque<std::string> pullClicks(const nlohmann::json& state) {
    const nlohmann::json& books = state["puzzles"][39]["re_arr"];
    std::deque<std::string> clicks;
    for (size_t k = 0; k < books[2].size(); ++k)
        if (books[2][k] != books[3][k]) clicks.push_back("click mc.r.m39.book" + std::to_string(k));
    return clicks;
}

struct TutorialRun {
    RunResult run;
    size_t shelf = 0;  // the state before the green shelf's books are pulled; a state follows the clicks
};

// The three scripts in one run, with the clicks on the green shelf and a state between the
// second script and the third; the data directory is the working directory, where the shots go.
// With `statePerClick`, a state also follows every mouse command.
inline TutorialRun playTutorial(const TempDir& dir, bool statePerClick = false, const GameHooks& hooks = gameHooks()) {
    TutorialRun t;
    std::deque<std::string> lines = linesOf(scenario("story_tutorial.txt") + scenario("story_tutorial_library.txt"));
    bool pulled = false, stateDue = false;
    t.run = runFed(hooks, dir, [&](std::string_view out) -> std::optional<std::string> {
        if (std::exchange(stateDue, false)) return "state";
        if (lines.empty() && !pulled) {
            pulled = true;
            const std::vector<nlohmann::json> shown = statesIn(out);
            if (shown.empty()) return std::nullopt;
            t.shelf = shown.size() - 1;
            lines = pullClicks(shown.back());
            lines.push_back("state");
            for (const std::string& line : linesOf(scenario("story_tutorial_exit.txt"))) lines.push_back(line);
        }
        if (lines.empty()) return std::nullopt;
        std::string line = lines.front();
        lines.pop_front();
        stateDue = statePerClick && isMouseCommand(line);
        return line;
    });
    return t;
}

}  // namespace veskora::testing
