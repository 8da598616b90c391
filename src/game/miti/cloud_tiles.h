#pragma once
#include "game/miti/miti.h"

namespace veskora {

// The cloud picture of room 8: six slots for the tiles 11 to 16, the first of them already in
// the fourth slot; in order they open the compartment with plunger 74.
class _4_Cloud : public Miti {
public:
    static constexpr int kSlots = 6;

    _4_Cloud();
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;

private:
    bool inOrder() const;
};

}  // namespace veskora
