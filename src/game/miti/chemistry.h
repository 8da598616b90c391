#pragma once

#include "game/miti/miti.h"

namespace veskora {

class Item;

// The chemistry lab of room 46: the reagent shelf `m10` of view 3 (slots gz16..gz25), the
// container `m10` of view 4 that wants two target reagents in order, and every water place of
// the building that fills an empty beaker. `re_arr[0]` the targets, `re_arr[1]` the slot each
// of the items 17 to 21 stands on (entry item - 16, "" for none); `zt` the reagents poured.
class _10_Mix : public Miti {
public:
    _10_Mix();
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;

private:
    int target(int k) const { return re_arr[0][size_t(k)].asInt(); }
    void showShelf(rt::DisplayObject* shelf) const;
    void showContainer(rt::DisplayObject* container);
    void takeFromShelf(rt::DisplayObject* shelf, const Click& click);
    void pour(rt::DisplayObject* container);
    void waterPlaces(const Click& click);
    void labTap(const Click& click);
};

// The gas stove of the kitchen: the knob `m46`, the flame `m46_fire` and the pan's water
// `m46_water`. `re_arr` [flame, pan water]; the flame goes out at every redraw.
class _46_Ga : public Miti {
public:
    _46_Ga();
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;

private:
    bool flame() const { return re_arr[0].asInt() == 1; }
    bool panWater() const { return re_arr[1].asInt() == 1; }
    void knob();
    void pan(Item* beaker);
};

}  // namespace veskora
