#pragma once
#include <array>
#include <functional>
#include <vector>

#include "runtime/value.h"

namespace veskora {

struct Sign;

// The panel's two sign pairs: a game hides one member of each in its trap.
inline constexpr std::array<std::array<int, 2>, 2> kZodiacPairs = {{{3, 5}, {8, 10}}};

// Draws the panel's set-up: [[the members left over], [the trap pair]], one member of each
// pair going to each list with equal chance.
rt::Value drawTrapPairs(const std::function<double()>& random);

// Whether the lit signs form the deadly combination. `letter` holds signs 1..13 (entry 0
// unused): lit is an active flag of 1, unlit one of 0; `trap` is the trap pair.
bool trapCombination(const std::vector<Sign>& letter, const rt::Value& trap);

}  // namespace veskora
