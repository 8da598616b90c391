#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// The door help: at a locked door the hint button asks a companion in the party to open it
// (character 4 picks a classroom lock with the paperclip, character 6 climbs in through a
// small window, character 5 keys in a Morse code). Also the coin scene, which plays once by
// itself when its conditions hold and turns the story line towards node 30.
class _0_Door : public Plot {
protected:
    int trigger(const PlotContext& context) override;
    int jump() override;

private:
    bool doorHelp(const PlotContext& context) const;
    bool coinScene(const PlotContext& context) const;
    int menu() const;  // the module the menu's option leads to
    bool listed(int companion) const;  // d_js(k): the chosen door is on companion k's list
    bool f_return() const;             // the current module leads back to the menu
};

}  // namespace veskora
