#pragma once
#include <vector>

#include "game/miti/miti.h"

namespace veskora {

// The tile path `m43` of room 8: six rows of three tiles, crossed out to row 5 and back, one
// tile per click. `re_arr` the safe tile of each row (3r + c); `re` true on the way back;
// `zt` 1 once crossed out and back; a wrong tile sets `gameover`. The clue `t_m43` shows the
// safe tiles. The route lives only while the view stands.
class _43_TolietPlunge : public Miti {
public:
    static constexpr int kRows = 6, kColumns = 3;

    _43_TolietPlunge();
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;

private:
    std::vector<int> step;  // the rows still to be stepped on, in order
    int line = 0;           // the row whose tiles take the next click

    bool back() const { return re.asBool(); }
    int safe(int row) const { return re_arr[size_t(row)].asInt(); }
    void restart(rt::DisplayObject* path);
    void stepOn(rt::DisplayObject* path, int tile);
};

}  // namespace veskora
