#pragma once
#include <string>
#include <vector>

#include "game/miti/miti.h"

namespace veskora {

// One class of the shape puzzles: the digits and the letters it holds.
struct ShapeClass {
    std::vector<int> num;
    std::string zm;
};

// The room-58 lock behind its lid: six columns of a digit and a letter, each to be sorted into
// one of four classes on the buttons `b0`..`b5`; `b0` is set from the start. Block 55 opens
// the lid `gai` through its socket `ao`.
class _23_TuXingTuiLi : public Miti {
public:
    static constexpr int kGreyBlock = 55;
    static constexpr int kLong = 6;  // columns
    static const std::vector<ShapeClass>& classes();

    _23_TuXingTuiLi();
    const std::string answer() const { return re_arr[3].asText(); }
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;
    void mouseMove(double x, double y) override;

private:
    void setUp();
    void lidClick();
};

// The room-1 lock: the classes of puzzle 23's columns again on `b0`..`b5`, and each class's
// two-digit number on the wheels `t0`..`t11`.
class _47_TuXingTuiLi : public Miti {
public:
    static const char* const arr[4];  // each class's number

    _47_TuXingTuiLi();
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;
    void mouseMove(double x, double y) override;
};

}  // namespace veskora
