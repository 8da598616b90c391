#pragma once
#include <vector>

#include "game/juqing/common/hint_rule.h"
#include "game/juqing/plot.h"

namespace veskora {

// The companions' hints: the first time the player selects certain puzzles, or closes the
// inspect view of certain items, with the right companion in the party, that companion
// comments. Each hint given is recorded; the puzzle hint button replays a recorded hint when
// the same puzzle (in the same place and state) or the same item (in the same state) comes up.
class _7_MitiPlot : public Plot {
public:
    // The hints given in this game, in order: [room, view, puzzle, its state, passage] for a
    // puzzle, [item, its state, passage] for an item. They only grow during a game.
    std::vector<HintRecord> arr;
    // The item whose inspect view the current click closed, -1 for none: set by the inventory,
    // cleared by the hint buttons after every click.
    int ck_item = -1;
protected:
    int trigger(const PlotContext& context) override;
    // The grid hint goes on to the note of longitudes and latitudes while it was not taken.
    int jump() override;

private:
    int chosenHint() const;
    HintRecord record(int passage) const;
};

// Story event 7 of the running game, or null.
_7_MitiPlot* hintEvent();

}  // namespace veskora
