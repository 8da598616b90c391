#pragma once
#include <deque>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/title_harness.h"

namespace veskora::testing {

// A story scenario fed to the runner line by line, from the data directory (where its shots
// go), with `setUp` putting the world in place once play begins. A line "#play o1 o2 …" (a
// comment to the runner) plays the running story event to its end by clicks only: a click on
// the text box while it waits, and at each choice a click on the next option listed; a line
// "#steps N" takes N such clicks on the text box. The states the walk asks for on its way are
// left out of the result.
inline RunResult walkStory(const std::string& name, const TempDir& dir, std::function<void()> setUp) {
    std::deque<std::string> lines = linesOf(scenario(name));
    std::deque<int> picks;
    bool playing = false, asked = false;
    int clicks = 0;
    std::set<size_t> walkStates;
    auto play = [&](std::string_view out) -> std::optional<std::string> {
        const std::vector<nlohmann::json> states = statesIn(out);
        if (!asked) {
            walkStates.insert(states.size());
            asked = true;
            return "state";
        }
        asked = false;
        const nlohmann::json& now = states.back();
        if (now["story"]["event"] == -1 || ++clicks > 600) {
            playing = false;
            return "frames 2";
        }
        for (size_t k = 0; k < now["choices"].size(); ++k)
            if (now["choices"][k].is_string() && !now["choices"][k].get<std::string>().empty()) {
                const int pick = picks.empty() ? int(k) + 1 : picks.front();
                if (!picks.empty()) picks.pop_front();
                return "click s" + std::to_string(pick) + "\nwait 1500";
            }
        return std::string("click 602 440\nwait 1500");
    };
    std::deque<std::string> pending;
    RunResult run = runFed(freePlayHooks(std::move(setUp)), dir, [&](std::string_view out) -> std::optional<std::string> {
        if (!pending.empty()) {
            std::string line = pending.front();
            pending.pop_front();
            return line;
        }
        if (playing) {
            std::optional<std::string> step = play(out);
            if (!step) return step;
            std::istringstream parts(*step);
            for (std::string part; std::getline(parts, part);) pending.push_back(part);
            std::string first = pending.front();
            pending.pop_front();
            return first;
        }
        if (lines.empty()) return std::nullopt;
        std::string line = lines.front();
        lines.pop_front();
        if (line.rfind("#steps", 0) == 0) {
            for (int k = std::stoi(line.substr(6)); k > 0; --k) {
                pending.push_back("click 602 440");
                pending.push_back("wait 1500");
            }
            return std::string("frames 1");
        }
        if (line.rfind("#play", 0) == 0) {
            std::istringstream options(line.substr(5));
            for (int k; options >> k;) picks.push_back(k);
            playing = true;
            return std::string("frames 1");
        }
        return line;
    });
    std::vector<nlohmann::json> kept;
    for (size_t k = 0; k < run.states.size(); ++k)
        if (!walkStates.count(k)) kept.push_back(run.states[k]);
    run.states = std::move(kept);
    return run;
}

}  // namespace veskora::testing
