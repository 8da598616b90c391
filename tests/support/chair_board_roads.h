#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/miti/chair_board.h"
#include "support/roads.h"

namespace veskora::testing {

// The chair layouts the classrooms show, by room, each as its seats in order, '1' where a chair
// stands: the targets of the chair board in classroom 2-4 (room 26).
using ChairLayouts = std::map<int, std::string>;

// The layout the classroom's `chair` clip in view draws: its seats, taken or empty.
inline void readChairs(Driver& d, ChairLayouts& layouts) {
    std::string seats;
    for (const std::string& line : d.tree("mc.r.chair")) {
        if (line.find("name=seat") == std::string::npos) continue;
        seats += line.find("symbol=ChairSeatTaken") != std::string::npos ? '1' : '0';
    }
    ASSERT_EQ(seats.size(), size_t(_31_Chair::kSeats)) << "no chair layout in this view" << d.where();
    layouts[d.look()["place"]["room"].get<int>()] = seats;
}

namespace chairs {
// The seats picture `p` of the open board shows, '1' where the seat is tinted red (a chair).
inline std::string boardPicture(Driver& d, int p) {
    std::string seats;
    for (int s = 0; s < _31_Chair::kSeats; ++s) {
        const std::string line = d.read("print mc.r.m31.pic" + std::to_string(p) + ".seat" + std::to_string(s));
        seats += line.find(" tint=#ff0000") != std::string::npos ? '1' : '0';
    }
    return seats;
}

// One move of the picture at `p` by the board's prompt: the picture picked (the question), a
// second click (the choices), then the choice: 1 up, 3 left, 4 right.
inline void movePicture(Driver& d, std::vector<std::string>& board, int p, int choice) {
    const int columns = _31_Chair::kColumns;
    const std::string line = "s" + std::to_string(choice);
    d.click("mc.r.m31.pic" + std::to_string(p));
    d.frames(2);
    d.click(line);
    d.frames(2);
    d.click(line);
    d.frames(2);
    const int q = p + (choice == 1 ? -columns : choice == 3 ? -1 : 1);
    std::swap(board[size_t(p)], board[size_t(q)]);
}
}  // namespace chairs

// The open chair board put right: the first two rows take the layouts of the eight classrooms
// in the order of their classes (1-1 to 1-4 on the first floor, then 2-1 to 2-4 on the second),
// each picture carried along its row and then up its column, which passes no position already
// put right. The board then opens the secret door to the platform.
inline void arrangeChairBoard(Driver& d, const ChairLayouts& layouts) {
    using chairs::movePicture;
    const int columns = _31_Chair::kColumns, pictures = _31_Chair::kPictures;
    std::vector<std::string> board;
    for (int p = 0; p < pictures; ++p) board.push_back(chairs::boardPicture(d, p));
    for (int k = 0; k < _31_Chair::kClassrooms; ++k) {
        const int room = _31_Chair::room[size_t(k)];
        const auto wanted = layouts.find(room);
        ASSERT_NE(wanted, layouts.end()) << "classroom " << room << " not seen" << d.where();
        int at = k;
        while (at < pictures && board[size_t(at)] != wanted->second) ++at;
        ASSERT_LT(at, pictures) << "no picture shows classroom " << room << "'s chairs" << d.where();
        for (; at % columns > k % columns; --at) movePicture(d, board, at, 3);
        for (; at % columns < k % columns; ++at) movePicture(d, board, at, 4);
        for (; at > k; at -= columns) movePicture(d, board, at, 1);
    }
    d.until("input", "1");
}

}  // namespace veskora::testing
