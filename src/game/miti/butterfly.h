#pragma once
#include "game/miti/miti.h"

namespace veskora {

// Ten butterfly paintings in the showers of rooms 20 and 38, each shown or hidden by its two
// buttons; the sum of the shown paintings' numbers is the one cabinet of the changing rooms
// 19 and 37 that opens. Three cabinets, drawn when the game is built, hold the items waiting
// for this puzzle (22 to 24).
class _11_Butterfly : public Miti {
public:
    static constexpr int kPaintings = 10, kCabinets = 30;
    explicit _11_Butterfly(ItemArray& items);
    // The painting hung in view `view` of room `room`: 1 to 5 in room 20, 6 to 10 in room 38.
    static int painting(int room, int view);
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;

private:
    bool holdsItem(int cabinet) const;
    void showPainting(rt::DisplayObject* clip, int number) const;
    void turnPainting(const Click& click);
    void openCabinet(const Click& click);
};

}  // namespace veskora
