#pragma once
// What the lock scenarios share: a scenario played up to its clue, then lines planned from what
// the runner printed, as a player answers what the screen shows.
#include <deque>
#include <functional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "support/title_harness.h"

namespace veskora::testing {

// Plays scenario `name`, then the lines `next` answers from the output so far, each time the
// lines before have run out, until it answers none.
inline RunResult runSteps(const std::string& name, const TempDir& dir, std::function<void()> setUp,
                          const std::function<std::deque<std::string>(std::string_view)>& next) {
    std::deque<std::string> lines = linesOf(scenario(name));
    bool done = false;
    return runFed(freePlayHooks(std::move(setUp)), dir, [&](std::string_view out) -> std::optional<std::string> {
        if (lines.empty() && !done) {
            lines = next(out);
            done = lines.empty();
        }
        if (lines.empty()) return std::nullopt;
        std::string line = lines.front();
        lines.pop_front();
        return line;
    });
}

// Plays scenario `name`, then once the lines that `plan` answers from the output so far.
inline RunResult runPlanned(const std::string& name, const TempDir& dir, std::function<void()> setUp,
                            const std::function<std::deque<std::string>(std::string_view)>& plan) {
    bool planned = false;
    return runSteps(name, dir, std::move(setUp), [&](std::string_view out) {
        if (planned) return std::deque<std::string>{};
        planned = true;
        return plan(out);
    });
}

// The texts the `print`s of text fields showed, in order.
inline std::vector<std::string> printedTexts(std::string_view out) {
    static const std::regex text("text=\"([^\"]*)\"");
    std::vector<std::string> texts;
    const std::string all(out);
    for (auto it = std::sregex_iterator(all.begin(), all.end(), text); it != std::sregex_iterator(); ++it)
        texts.push_back((*it)[1]);
    return texts;
}

// The text a `print` of a text field showed last.
inline std::string printedText(std::string_view out) {
    const std::vector<std::string> texts = printedTexts(out);
    return texts.empty() ? "" : texts.back();
}

}  // namespace veskora::testing
