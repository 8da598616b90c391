#pragma once
#include "game/miti/miti.h"

namespace veskora {

// The poker lock at doors 39/40: nine cards to turn until they show the pattern drawn for the
// game; one card of it is fixed from the start.
class _19_Poker : public Miti {
public:
    static constexpr int kCards = 9;
    // The two patterns, flags of cards 0 to 8; each is the other's complement.
    static const char* const note[2];

    _19_Poker();
    // The card that shows its second face from the start and never turns.
    int preset() const;
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;
};

// The card lock of room 31: the magnetic card in its slot `mc`, then six digits `b0`..`b5`
// and `btn`; the code is the row of the clue table drawn for the game.
class _22_ASCII : public Miti {
public:
    static constexpr int kCard = 39;
    _22_ASCII();
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;

private:
    void redraw();
};

}  // namespace veskora
