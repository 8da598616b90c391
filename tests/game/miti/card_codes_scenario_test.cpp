// The reasoning locks solved through the headless runner from what the screen shows: the
// scenario plays up to the clue, then the harness reads the clue from what the runner printed
// and feeds the answer, click by click.
#include <gtest/gtest.h>

#include <map>

#include "game/item/item.h"
#include "scenario_reading.h"

namespace veskora::testing {
namespace {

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
