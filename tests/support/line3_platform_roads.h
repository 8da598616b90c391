#pragma once
#include <string>
#include <vector>

#include "support/line3_blocks_roads.h"

namespace veskora::testing {

namespace line3 {
// The board's twelve pictures stand in three rows of four; the first eight positions take the
// layouts of the eight classrooms in the order of their classes, 1-1 to 1-4 on the first floor,
// then 2-1 to 2-4 on the second.
constexpr int kBoardColumns = 4, kBoardPictures = 12;
constexpr int kClassOrder[] = {10, 11, 6, 7, 29, 30, 25, 26};

// The seats picture `p` of the open board shows, '1' where the seat is tinted red (a chair).
inline std::string boardPicture(Driver& d, int p) {
    std::string seats;
    for (int s = 0; s < 30; ++s) {
        const std::string line = d.read("print m31.pic" + std::to_string(p) + ".seat" + std::to_string(s));
        seats += line.find(" tint=#ff0000") != std::string::npos ? '1' : '0';
    }
    return seats;
}

// One move of the picture at `p` by the board's prompt: the picture picked (the question), a
// second click (the choices), then the choice: 1 up, 2 down, 3 left, 4 right.
inline void movePicture(Driver& d, std::vector<std::string>& board, int p, int choice) {
    const std::string line = "s" + std::to_string(choice);
    d.click("m31.pic" + std::to_string(p));
    d.click(line);
    d.click(line);
    d.frames(2);
    const int q = p + (choice == 1 ? -kBoardColumns : choice == 2 ? kBoardColumns : choice == 3 ? -1 : 1);
    std::swap(board[size_t(p)], board[size_t(q)]);
}
}  // namespace line3

// At the chair board of classroom 2-4 (26:2) on line 3, with all eight classrooms seen: each
// position from the first takes its classroom's layout, the picture showing it moved there along
// its row and then up its column, which passes no position already put right. The board opens
// the secret door to the platform (27), where event 16 plays at the first click (the arrow trap,
// character 2's apparition and the basement map).
inline void line3ChairBoard(Driver& d, const line3::ChairLayouts& layouts) {
    using namespace line3;
    d.step("line 3: the chair board read");
    walkTo(d, 2, 26);
    act(d, "mc.r.s_m31");
    std::vector<std::string> board;
    for (int p = 0; p < kBoardPictures; ++p) board.push_back(boardPicture(d, p));
    d.step("line 3: the chair board put right");
    for (int k = 0; k < 8; ++k) {
        const auto wanted = layouts.find(kClassOrder[k]);
        ASSERT_NE(wanted, layouts.end()) << "classroom " << kClassOrder[k] << " not seen" << d.where();
        int at = k;
        while (at < kBoardPictures && board[size_t(at)] != wanted->second) ++at;
        ASSERT_LT(at, kBoardPictures) << "no picture shows classroom " << kClassOrder[k] << "'s chairs" << d.where();
        for (; at % kBoardColumns > k % kBoardColumns; --at) movePicture(d, board, at, 3);
        for (; at % kBoardColumns < k % kBoardColumns; ++at) movePicture(d, board, at, 4);
        for (; at > k; at -= kBoardColumns) movePicture(d, board, at, 1);
    }
    d.until("input", "1");
    EXPECT_EQ(d.look()["doors"]["261"], 1) << d.where();
    d.step("line 3: the secret door to the platform");
    through(d, "d261");
    d.step("line 3: event 16 on the platform");
    act(d, "602 440");
}

}  // namespace veskora::testing
