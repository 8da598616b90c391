#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/juqing/common/tips_rules.h"
#include "runtime/clip.h"

namespace veskora {

// A tutorial tips box: one line of text next to the control to use, that follows the player
// through a short sequence and closes itself at its end. It runs whether or not the profile's
// switch shows it. Its handlers sit on the in-game screen after the controller's.
class TipsBox : public rt::Clip {
public:
    using rt::Clip::Clip;
    ~TipsBox() override;

    // Every box of this game not yet closed: those the story opens and the map's quick-move
    // box alike, so that none outlives its game.
    static std::vector<std::shared_ptr<TipsBox>> mc_arr;

    // Opens a box of state `zt` on the in-game screen.
    static std::shared_ptr<TipsBox> open(int zt);
    // Every box leaves the screen with its handlers, and the list empties (the end of a game,
    // a load).
    static void clearAll();

    int state() const { return zt; }
    std::string text() const;

private:
    void mouseUp(const rt::Event& e);
    void f();
    void apply(const TipsStep& step);
    void place(TipsSpot spot);
    void refresh();
    void close();
    TipsSees sees(const rt::Event* click) const;

    int zt = 0;
    std::weak_ptr<rt::Container> screen_;
};

}  // namespace veskora
