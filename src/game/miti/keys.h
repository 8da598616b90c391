#pragma once
#include <array>

#include "game/miti/miti.h"

namespace veskora {

// The key rack `m21`: six slots m0..m5 with their lamps d0..d5. `re_arr[0]` holds the key in
// each slot (0 for none), `re_arr[1]` the key each slot wants, both drawn at the first sight of
// the rack. Once every slot holds its key (`zt` 1), the six washroom doors take those keys.
class _21_Keys : public Miti {
public:
    static constexpr std::array<int, 6> note = {33, 34, 35, 36, 37, 38};  // the keys by slot frame - 2
    static constexpr std::array<int, 6> door = {33, 35, 83, 85, 117, 119};  // the side each slot serves

    _21_Keys();
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;

private:
    int slot(int i) const { return re_arr[0][size_t(i)].asInt(); }
    int target(int i) const { return re_arr[1][size_t(i)].asInt(); }
    void drawSetUp();
    void showRack(rt::DisplayObject* rack) const;
    void matched();
};

// The hexagram `m49` of room 7, the ladder's upper end; its lower end in room 90 has the same
// name. `re` the base `db` (0 empty, 1 white block on it, 2 activated); `re_arr` the six slots
// k0..k5 inside `mc` (0 empty, else the key's id - 32); `zt` 1 once open.
class _49_ColorKey : public Miti {
public:
    _49_ColorKey();
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;

private:
    int base() const { return re.asInt(0); }
    void baseClick(const Click& click);
    bool inColourOrder() const;
    void slotClick(const Click& click);
    void showHexagram(rt::DisplayObject* clip) const;
};

}  // namespace veskora
