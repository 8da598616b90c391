// The chair board of room 26 solved through the headless runner by clicks only. The board and
// its target are drawn at random, so the runner is fed one line at a time: the moves are chosen
// from the state it printed after the board opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>

#include "game/miti/chair_board.h"
#include "game/world/map.h"
#include "support/title_harness.h"

namespace veskora::testing {
namespace {

using Board = std::array<int, _31_Chair::kPictures>;  // the layout at each position

// The three clicks of a move, and the move on `board`: the picture, the panel below the
// pictures for the choices, the choice line.
void move(std::deque<std::string>& clicks, Board& board, int at, int line, int to) {
    clicks.push_back("click mc.r.m31.pic" + std::to_string(at));
    clicks.push_back("click mc.r.m31.panel");
    clicks.push_back("click s" + std::to_string(line));
    std::swap(board[size_t(at)], board[size_t(to)]);
}

// The moves that bring the target's layouts 0 to 7 to positions 0 to 7, one position after
// the other: each layout goes along its row to its column, then up, so the positions already
// set stay where they are. The last move is the one that puts the board right.
std::deque<std::string> solvingClicks(const nlohmann::json& state) {
    const nlohmann::json& arr = state["puzzles"][31]["re_arr"];
    Board board{};
    for (size_t k = 0; k < board.size(); ++k) board[k] = arr[0][k];
    std::deque<std::string> clicks;
    constexpr int w = _31_Chair::kColumns;
    for (int k = 0; k < _31_Chair::kClassrooms; ++k) {
        int at = int(std::find(board.begin(), board.end(), int(arr[1][size_t(k)])) - board.begin());
        for (; at % w > k % w; --at) move(clicks, board, at, 3, at - 1);
        for (; at % w < k % w; ++at) move(clicks, board, at, 4, at + 1);
        for (; at > k; at -= w) move(clicks, board, at, 1, at - w);
    }
    return clicks;
}

TEST(ChairBoardScenario, APlayerMovesThePicturesToTheClassroomsLayoutsAndTheSecretDoorOpens) {
    TempDir dir;
    std::deque<std::string> lines = linesOf(scenario("puzzle_chair_board.txt"));
    bool planned = false;
    size_t moves = 0;
    const GameHooks hooks = freePlayHooks([] {
        for (int r : _31_Chair::room) gameMap()->room[size_t(r)] = 1;
        moveTo(26, 2, 2);
    });
    const RunResult run = runFed(hooks, dir, [&](std::string_view out) -> std::optional<std::string> {
        if (lines.empty() && !planned) {
            planned = true;
            const std::vector<nlohmann::json> shown = statesIn(out);
            if (shown.empty()) return std::nullopt;
            lines = solvingClicks(shown.back());
            moves = lines.size() / 3;
            // The input comes back a frame before the opening stops on its last, open frame.
            for (const char* line : {"state", "print mc.r.m31", "until input 0", "until input 1", "state", "frames 1",
                                     "print mc.r.m31_anmen.mc", "shot chair_board_door.png"})
                lines.push_back(line);
        }
        if (lines.empty()) return std::nullopt;
        std::string line = lines.front();
        lines.pop_front();
        return line;
    });
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 3u);
    ASSERT_GT(moves, 0u);
    const nlohmann::json& refused = run.states[0];
    EXPECT_EQ(refused["message"], "已到最上端。") << "picture 0 cannot go up";
    EXPECT_EQ(refused["effect"], "off");
    EXPECT_EQ(refused["input"], 4) << "the board stays open";
    EXPECT_EQ(refused["choices"][0], "");

    const nlohmann::json& solved = run.states[1];
    const nlohmann::json& board = solved["puzzles"][31];
    EXPECT_EQ(board["zt"], 1) << "right after the last of " << moves << " moves";
    for (size_t k = 0; k < 8; ++k) EXPECT_EQ(board["re_arr"][0][k], board["re_arr"][1][k]) << k;
    EXPECT_EQ(solved["doors"]["261"], 1);
    EXPECT_EQ(solved["doors"]["262"], 1);
    EXPECT_EQ(solved["effect"], "on");
    ASSERT_EQ(run.prints.size(), 2u);
    EXPECT_NE(run.prints[0].find("alpha=0"), std::string::npos) << "the board is hidden: " << run.prints[0];

    EXPECT_EQ(run.states[2]["input"], 1) << "free play once the door has opened";
    EXPECT_NE(run.prints[1].find("label=\"end\""), std::string::npos) << run.prints[1];
    EXPECT_GT(fs::file_size(dir.path / "chair_board_choices.png"), 2000u);
    EXPECT_GT(fs::file_size(dir.path / "chair_board_door.png"), 2000u);
}

}  // namespace
}  // namespace veskora::testing
