#pragma once
#include <array>
#include <functional>

#include "game/miti/miti.h"

namespace veskora {

// Draws the wall's clue from `random` (uniform in [0, 1)): [the 25 digits, row by row, never
// all 0; the marked cell 5r + c of each row r].
rt::Value drawWallClue(const std::function<double()>& random);

// The climbing wall of room 29, usable once Aries is lit: each hold clicked as often as its
// digit on the clue says opens the way up to room 48 (doors 233/234). The clue, five rows of
// five digits 0 to 3 with one digit per row enlarged, is drawn at its first sight; the
// enlarged digits are the code of the wheels beside the wall.
class _7_Wall : public Miti {
public:
    static constexpr int kHolds = 25, kRows = 5;
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;

private:
    void showClue(rt::DisplayObject* clue) const;
    bool climbed() const;  // every hold clicked exactly its digit's number of times
    std::array<int, kHolds> arr{};  // clicks per hold since the wall was last shown
};

}  // namespace veskora
