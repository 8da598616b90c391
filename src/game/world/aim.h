#pragma once
#include <functional>
#include <memory>

#include "game/world/aim_table.h"

namespace veskora {
namespace rt {
class DisplayObject;
}

// The objectives: the current row of the table, the one announced last, and the per-frame
// announcement of a new one. One object per game, made by the map.
class Aim {
public:
    // Listens for frames on `owner` (the big map clip) while the game lasts; null listens nowhere.
    explicit Aim(std::shared_ptr<rt::DisplayObject> owner);
    ~Aim();
    Aim(const Aim&) = delete;
    Aim& operator=(const Aim&) = delete;

    int aim = 0;         // the current objective: a row of aimTable()
    bool newAim = true;  // the next opening of the big map shows the objective's floor
    int s_aim = -1;      // the objective announced last

    const AimRow& row() const;
    // The end of `passage` of story event `plot` may choose a new objective.
    void f_newAim(int plot, int passage);
    // On the first frame of free play after a change: the notice, the message, the redraw.
    void announce();

private:
    std::weak_ptr<rt::DisplayObject> owner_;
};

}  // namespace veskora
