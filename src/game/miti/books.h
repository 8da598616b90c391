#pragma once
#include <array>

#include "game/miti/miti.h"

namespace veskora {

// The library's two bookshelves and the music room's keyboard, in three stages: book 64 into
// the gap of the cyan shelf, the green shelf's books pulled where the two shelves differ
// (doors 61/62, the bookcase moves aside), then the keys of those positions played once each
// (doors 221/222).
class _39_Books : public Miti {
public:
    static constexpr int kBooks = 10;
    static constexpr std::array<int, kBooks> pic = {0, 1, 2, 0, 1, 2, 0, 1, 2, 3};  // the book kinds
    // re_arr entries: shelf A (view 5), shelf B (view 4), A's pulled states, where A and B
    // differ, and whether the book stands in B's gap.
    enum Slot { kShelfA, kShelfB, kPulled, kDiffers, kPlaced };

    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;
    void mouseDown(double x, double y) override;

private:
    void setUp();
    void showShelf(rt::DisplayObject* shelf, int view) const;
    void placeOrTake(rt::DisplayObject* shelf, const Click& click);
    void pull(rt::DisplayObject* shelf, const Click& click);
    void play(rt::DisplayObject* keyboard);
    bool matches(const std::array<int, kBooks>& states) const;
    std::array<int, kBooks> pulled() const;
    std::array<int, kBooks> qin{};  // key presses since the keyboard was drawn
    int down = -1;                  // the key pressed and not yet released
};

}  // namespace veskora
