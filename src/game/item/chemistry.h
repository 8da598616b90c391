#pragma once
#include <string>
#include <vector>

namespace veskora {

// What a beaker holds: 0 empty, a reagent 2 to 20, or 21 and 22 for two kinds of water; and the
// two numbers last poured together into it (empty while it holds no mixture).
struct Liquid {
    int zt = 0;
    std::vector<int> mix;
    bool operator==(const Liquid&) const = default;
};

// The reagent bottles and what a fill from each puts into an empty beaker.
constexpr int kBottle3 = 19, kBottle7 = 20;
int reagentOfBottle(int item);  // 3, 7, or 0 for any other item

enum class Pour {
    Same,       // the same number twice: the inspected beaker keeps its content
    Explosion,  // a component poured back, or more than 20
    Mixed,      // the inspected beaker holds the sum
};

// Pours `held` into `inspected`, both filled. The held beaker is empty afterwards whatever
// happens; an explosion by a component leaves the inspected content as it was, one by the sum
// leaves the sum (both are beyond saving).
Pour pour(Liquid& inspected, Liquid& held);

// The beaker's description by state 0 to 22 ("" for the states that never occur).
const std::vector<std::string>& beakerInfos();
// The states a beaker can be in, in order.
std::vector<int> beakerStates();

}  // namespace veskora
