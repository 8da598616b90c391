#pragma once
#include <array>
#include <string>
#include <vector>

#include "game/miti/miti.h"

namespace veskora {

// Room 51's colour lock: four panels `c0`..`c3`, each over a groove `ge0`..`ge3` for a
// three-block assembly whose colours mix into the panel's colour; the colour grid of view 3
// names the mixtures. Grooves 0 to 2 start filled where their blocks lie untaken.
class _25_Color : public Miti {
public:
    static constexpr int kGrooves = 4;
    static constexpr int kSetUps = 5;
    static constexpr int kWaterKey = 61;
    static constexpr int kSlotLists = 4, kItems = 10;  // where the grooves' slot lists and items start in re_arr
    // The panel colour of each groove by set-up, and the requirement codes behind it.
    static const std::array<std::array<const char*, kGrooves>, kSetUps> tt;
    static const std::array<std::array<std::array<int, 3>, kGrooves>, kSetUps> arr;
    // The colour grid, cell k at row k / 7, column k % 7; cell 0 has no name.
    static const std::array<const char*, 56> tips;

    _25_Color();
    // Whether the blocks in groove k meet each of its requirement codes.
    bool passes(int k) const;
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;

private:
    void setUp();
    void grooveClick(rt::DisplayObject* m, int k);
    int grooveItem(int k) const;
};

// Room 51's relief lock: four grooves for single blocks (2 for a left-slot block, 3 for the
// others) and three digits; the picture `pic` answers r·a + r²·b·c − r·d, r drawn on it.
class _26_AoTu : public Miti {
public:
    static constexpr int kGrooves = 4;
    static constexpr int kMetalKey = 59;

    _26_AoTu();
    // The answer the grooves call for, or -1 while one is empty.
    int answer() const;
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;

private:
    void grooveClick(int k);
};

}  // namespace veskora
