// The music lock and the nine-button lock solved through the headless runner from what the
// screen shows: the tune on the loudspeaker of room 1, and the number each block shows in the
// music lock's grooves.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "game/item/assembly.h"
#include "game/item/item.h"
#include "scenario_reading.h"

namespace veskora::testing {
namespace {

const std::vector<std::string> kNoteNames = {"do", "re", "mi", "fa", "sol", "la", "si"};

// The sixteen note names read off the loudspeaker, in order.
std::vector<std::string> tuneRead(const std::string& clue) {
    std::vector<std::string> notes;
    std::istringstream lines(std::regex_replace(clue, std::regex("\\\\n"), "\n"));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line.substr(line.find("：") + std::string("：").size()));
        for (std::string note; words >> note;) notes.push_back(note);
    }
    return notes;
}

int numberOf(const std::string& name) {
    return int(std::find(kNoteNames.begin(), kNoteNames.end(), name) - kNoteNames.begin()) + 1;
}

// Plays the loudspeaker of room 1 and gives the tune it shows.
std::vector<std::string> readTheLoudspeaker() {
    TempDir dir;
    const RunResult run = runScenarioFrom("puzzle_music_clue.txt", dir, [] { moveTo(1, 1, 1); });
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.last()["message"], "某处喇叭放出了声音……");
    EXPECT_EQ(run.last()["ambience"], "xiaoxingxing");
    std::string clue;
    for (const std::string& line : run.prints)
        if (line.find("t_m36.tune") != std::string::npos) clue = printedText(line);
    return tuneRead(clue);
}

void carry(std::initializer_list<int> ids) {
    for (int id : ids) item(id)->gt();
}

TEST(BlockNumbersScenario, TheTuneOnTheLoudspeakerOpensTheMusicLock) {
    const std::vector<std::string> tune = readTheLoudspeaker();
    ASSERT_EQ(tune.size(), 16u) << "the loudspeaker shows the sixteen notes";
    TempDir dir;
    std::vector<std::string> numbers;
    const RunResult run = runPlanned(
        "puzzle_music_lock.txt", dir,
        [] {
            moveTo(42, 3, 1);
            carry({44, 49, 54, 47});
        },
        [&](std::string_view out) {
            numbers = printedTexts(out);
            std::deque<std::string> clicks;
            for (size_t k = 0; k < numbers.size() && k < 4; ++k) {
                const int wanted = numberOf(tune.at(size_t(std::stoi(numbers[k]) - 1)));
                for (int n = 1; n < wanted; ++n) clicks.push_back("click mc.r.m36.btn" + std::to_string(k));
            }
            for (const char* line : {"state", "shot puzzle_music_lock_open.png"}) clicks.push_back(line);
            return clicks;
        });
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(numbers.size(), 4u) << "each placed block shows its number";
    const nlohmann::json& s = run.last();
    EXPECT_EQ(s["puzzles"][36]["zt"], 1);
    EXPECT_EQ(s["doors"]["123"], 1);
    EXPECT_EQ(s["doors"]["124"], 1);
    EXPECT_EQ(s["message"], "门锁解除。");
    EXPECT_GT(fs::file_size(dir.path / "puzzle_music_lock_open.png"), 2000u);
}

constexpr int kAssemblies[3][3] = {{44, 48, 52}, {45, 49, 53}, {46, 50, 54}};

// The nine blocks carried single, into the bar cells 0 to 8 in this order.
void carryNineBlocks() {
    for (const auto& assembly : kAssemblies)
        for (int id : assembly) item(id)->gt();
}

TEST(BlockNumbersScenario, TheNumbersReadInTheMusicLockOpenTheNineButtonLock) {
    // First the player reads each block's number in the music lock.
    std::map<int, int> numberOfBlock;
    {
        TempDir dir;
        const RunResult run = runScenarioFrom("puzzle_block_numbers.txt", dir, [] {
            moveTo(42, 3, 1);
            carryNineBlocks();
        });
        ASSERT_EQ(run.status, 0) << run.err;
        const nlohmann::json& bar = run.states.front()["bar"];
        std::string out;
        for (const std::string& line : run.prints) out += line + "\n";
        const std::vector<std::string> numbers = printedTexts(out);
        ASSERT_EQ(numbers.size(), 9u);
        for (size_t cell = 0; cell < 9; ++cell) numberOfBlock[bar[cell].get<int>()] = std::stoi(numbers[cell]);
    }
    // Then, with the three assemblies, at the nine-button lock.
    TempDir dir;
    std::map<int, int> dealt;
    const RunResult run = runPlanned(
        "puzzle_nine_buttons.txt", dir,
        [&] {
            moveTo(42, 3, 1);  // passing the music lock, whose first drawing dealt the numbers
            for (int id = 44; id <= 55; ++id) dealt[id] = item(id)->re.asInt();
            for (const auto& assembly : kAssemblies) {
                Item& first = *item(assembly[0]);
                first.zuheArr = slotsValue({assembly[0], assembly[1], assembly[2]});
                first.zt = 3;
                for (int id : assembly) item(id)->get = 1;
                first.get = 0;
                first.gt();
            }
            moveTo(76, -2, 2);
        },
        [&](std::string_view) {
            // Button g + 3c stands for the block in slot c of groove g.
            std::vector<std::pair<int, int>> buttons;
            for (int g = 0; g < 3; ++g)
                for (int c = 0; c < 3; ++c) buttons.push_back({numberOfBlock.at(kAssemblies[g][c]), g + 3 * c});
            std::sort(buttons.begin(), buttons.end());
            std::deque<std::string> clicks;
            for (auto [number, button] : buttons) clicks.push_back("click mc.r.m41.b" + std::to_string(button));
            for (const char* line : {"state", "shot puzzle_nine_buttons_open.png"}) clicks.push_back(line);
            return clicks;
        });
    ASSERT_EQ(run.status, 0) << run.err;
    for (const auto& [block, number] : numberOfBlock) EXPECT_EQ(dealt.at(block), number) << "one deal in both runs";
    const nlohmann::json& s = run.last();
    EXPECT_EQ(s["puzzles"][41]["zt"], 1);
    EXPECT_EQ(s["doors"]["149"], 1);
    EXPECT_EQ(s["doors"]["150"], 1);
    EXPECT_EQ(s["message"], "门锁解除。");
    EXPECT_GT(fs::file_size(dir.path / "puzzle_nine_buttons_open.png"), 2000u);
}

}  // namespace
}  // namespace veskora::testing
