#pragma once
#include "game/item/item.h"

namespace veskora {

// The three beakers 17, 18 and 21: filled from the reagent bottles or at water places, mixed by
// pouring the held one into the inspected one, emptied with the inspect view's button.
class Beaker : public Item {
public:
    explicit Beaker(const ItemRow& row);
    void special(const Click& click) override;

    bool gameover = false;  // a pour exploded; the laboratory ending reads it

private:
    void pourFrom(Item& held);
};

// Whether a pour made any of the three beakers explode in this game.
bool anyBeakerExploded();

}  // namespace veskora
