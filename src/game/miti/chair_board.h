#pragma once
#include <array>
#include <functional>
#include <vector>

#include "game/miti/miti.h"

namespace veskora {

// Draws the board's set-up from `random` (uniform in [0, 1)): [the board order, the target],
// two orders of the layouts 0 to 11 that differ in the first eight positions.
rt::Value drawChairBoard(const std::function<double()>& random);

// The board of room 26: twelve pictures of chair layouts in three rows of four, moved one step
// at a time by a question in the open close-up. Its first eight positions must show, in order,
// the layouts of the eight classrooms, all of them entered; the secret door 261/262 then opens.
class _31_Chair : public Miti {
public:
    static constexpr int kPictures = 12, kSeats = 30, kColumns = 4, kClassrooms = 8;
    // The classrooms in board order: first floor 1 to 4, then second floor 1 to 4.
    static constexpr std::array<int, kClassrooms> room = {10, 11, 6, 7, 29, 30, 25, 26};
    static const std::array<std::vector<int>, kPictures> ch;  // the seats with a chair, per layout
    _31_Chair();
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;

private:
    void showBoard(rt::DisplayObject* board) const;
    void showDoor(rt::DisplayObject* door) const;
    int pictureAt(rt::DisplayObject* board, const Click& click) const;
    void move(int line);
    bool inPlace() const;
    void open(rt::DisplayObject* board);
    int p = -1;  // the position picked for the next move
};

}  // namespace veskora
