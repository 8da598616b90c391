#pragma once
#include <array>

#include "game/miti/miti.h"

namespace veskora {

// Three puzzles that no view of the building carries; they stand in the catalogue and work
// wherever a view holds their clips.

// Wants item 3 used on its clip m1.
class Miti1 : public Miti {
public:
    Miti1();
    void solve(const Click& click, bool third = true) override;
};

// Shows in the colour of its text field `t` the button puzzle 6 wants pressed twice.
class Miti5 : public Miti {
public:
    void showMiti(const ViewDraw& drawing) override;
};

// Eight colour buttons b0..b7 and `ok`: pressed as puzzle 5 says, `ok` answers.
class Miti6 : public Miti {
public:
    static constexpr int kButtons = 8;
    Miti6();
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;
    void mouseMove(double x, double y) override;

private:
    std::array<int, kButtons> counts_{};  // presses since the last `ok`; not saved
};

}  // namespace veskora
