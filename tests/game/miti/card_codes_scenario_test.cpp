// The reasoning locks solved through the headless runner from what the screen shows: the
// scenario plays up to the clue, then the harness reads the clue from what the runner printed
// and feeds the answer, click by click.
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "game/item/item.h"
#include "game/shell/title_harness.h"

namespace veskora::testing {
namespace {

// Plays scenario `name`, then once the lines that `plan` answers from the output so far.
RunResult runPlanned(const std::string& name, const TempDir& dir, std::function<void()> setUp,
                     const std::function<std::deque<std::string>(std::string_view)>& plan) {
    std::deque<std::string> lines = linesOf(scenario(name));
    bool planned = false;
    return runFed(freePlayHooks(std::move(setUp)), dir, [&](std::string_view out) -> std::optional<std::string> {
        if (lines.empty() && !planned) {
            planned = true;
            lines = plan(out);
        }
        if (lines.empty()) return std::nullopt;
        std::string line = lines.front();
        lines.pop_front();
        return line;
    });
}

// The text a `print` of a text field showed last.
std::string printedText(std::string_view out) {
    static const std::regex text("text=\"([^\"]*)\"");
    std::string last;
    const std::string all(out);
    for (auto it = std::sregex_iterator(all.begin(), all.end(), text); it != std::sregex_iterator(); ++it) last = (*it)[1];
    return last;
}

// A player's reading of the card: the three letters below the key of its characters, each
// written as its character code.
std::string codeBelowKey(char key) {
    const std::map<char, std::string> columns = {{'1', "QAZ"}, {'2', "WSX"}, {'3', "EDC"}, {'4', "RFV"},
                                                 {'5', "TGB"}, {'6', "YHN"}, {'7', "UJM"}};
    std::string code;
    for (char letter : columns.at(key)) code += std::to_string(int(letter));
    return code;
}

TEST(CardCodesScenario, TheCardsBackLeadsToTheSixDigitsThatOpenDoors89And90) {
    TempDir dir;
    std::string characters;
    const RunResult run = runPlanned(
        "puzzle_card_lock.txt", dir,
        [] {
            moveTo(31, 2, 3);
            item(39)->gt();
        },
        [&](std::string_view out) {
            characters = printedText(out);
            std::deque<std::string> clicks;
            if (characters.empty()) return clicks;
            const std::string code = codeBelowKey(characters[0]);
            for (size_t k = 0; k < code.size(); ++k)
                for (int n = 0; n < code[k] - '0'; ++n) clicks.push_back("click mc.r.m22.b" + std::to_string(k));
            for (const char* line : {"click mc.r.m22.btn", "state", "shot puzzle_card_lock_open.png"}) clicks.push_back(line);
            return clicks;
        });
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(characters.size(), 2u) << "the card's back shows two characters";
    ASSERT_EQ(run.states.size(), 1u);
    const nlohmann::json& s = run.last();
    EXPECT_EQ(s["puzzles"][22]["zt"], 2);
    EXPECT_EQ(s["doors"]["89"], 1);
    EXPECT_EQ(s["doors"]["90"], 1);
    EXPECT_EQ(s["message"], "密码正确，门锁解除。");
    EXPECT_GT(fs::file_size(dir.path / "puzzle_card_lock_open.png"), 2000u);
}

}  // namespace
}  // namespace veskora::testing
