#pragma once
#include <array>
#include <functional>
#include <vector>

#include "game/miti/miti.h"
#include "runtime/value.h"

namespace veskora {

struct Sign;
namespace rt {
class Clip;
}

// The panel's two sign pairs: a game hides one member of each in its trap.
inline constexpr std::array<std::array<int, 2>, 2> kZodiacPairs = {{{3, 5}, {8, 10}}};

// Draws the panel's set-up: [[the members left over], [the trap pair]], one member of each
// pair going to each list with equal chance.
rt::Value drawTrapPairs(const std::function<double()>& random);

// Whether the lit signs form the deadly combination. `letter` holds signs 1..13 (entry 0
// unused): lit is an active flag of 1, unlit one of 0; `trap` is the trap pair.
bool trapCombination(const std::vector<Sign>& letter, const rt::Value& trap);

// The zodiac panel: twelve sign buttons d1..d12 that switch signs 1 to 12, one switch per coin
// put into its slot `toubikou`, each asked first. Its clue t_m52 (opened by b_t_m52) shows the
// trap rule with this game's trap pair.
class _52_XingZuo : public Miti {
public:
    _52_XingZuo();

    int s = -1;         // the sign whose button waits for the answer
    bool tips = false;  // the clue stands open
    std::array<std::array<int, 2>, 2> arr = kZodiacPairs;

    // Whether the lit signs form the trap; changes nothing.
    bool f_boom() const;

    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;

private:
    void clue(const Click& click);
    void answer(const Click& click, rt::Clip& panel);
    void press(const Click& click, rt::Clip& panel);
};

}  // namespace veskora
