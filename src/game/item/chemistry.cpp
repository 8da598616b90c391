/*
 * Decides what happens when one beaker is poured into another. A liquid is a number and a mixture
 * is the sum of two, so pour() looks for equal numbers and repeated components before it adds, and
 * for the upper limit afterwards. The table of descriptions doubles as the list of possible
 * states, since beakerStates() picks the entries that have a text.
 */
#include "game/item/chemistry.h"

#include <algorithm>

namespace veskora {

int reagentOfBottle(int item) {
    if (item == kBottle3) return 3;
    if (item == kBottle7) return 7;
    return 0;
}

namespace {

bool holds(const std::vector<int>& mix, int n) { return std::find(mix.begin(), mix.end(), n) != mix.end(); }

constexpr int kMaxReagent = 20;

}  // namespace

Pour pour(Liquid& inspected, Liquid& held) {
    const Liquid poured = held;
    // The copy above keeps the content, so each return below leaves the held beaker empty.
    held = Liquid{};
    if (inspected.zt == poured.zt) return Pour::Same;
    // With 5 made from 2 and 3, adding 3 to it explodes, and so does pouring that 5 onto a 3.
    if (holds(inspected.mix, poured.zt) || holds(poured.mix, inspected.zt)) return Pour::Explosion;
    // Only the last two numbers are remembered: 10 and 5 give 15 with {10, 5}, so a 3 that went
    // into the 10 no longer counts and another 3 makes 18.
    inspected.mix = {inspected.zt, poured.zt};
    inspected.zt += poured.zt;
    return inspected.zt > kMaxReagent ? Pour::Explosion : Pour::Mixed;
}

const std::vector<std::string>& beakerInfos() {
    static const std::vector<std::string> table = {
        "一只空烧杯。",                              // 0: empty
        "",                                          // 1: never occurs
        "烧杯里盛有不知名液体。",                    // 2: the laboratory tap
        "烧杯里盛有3号试剂。",                       // 3: bottle 19
        "",                                          // 4: never occurs
        "配制成功，得到5号试剂。",                   // 5
        "",                                          // 6: never occurs
        "烧杯里盛有不知名试剂。",                    // 7: bottle 20
        "配制成功，得到8号试剂，一股臭蒜味。",       // 8
        "配制成功，得到9号试剂。",                   // 9
        "配制成功，得到10号试剂，稍带苦杏仁味。",    // 10
        "配制成功，得到11号试剂。",                  // 11
        "配制成功，得到12号试剂，发烟液体。",        // 12
        "配制成功，得到13号试剂，这是血么？",        // 13
        "配制成功，得到14号试剂。",                  // 14
        "配制成功，得到15号试剂。",                  // 15
        "配制成功，得到16号试剂，拥有令人愉悦的香气。",  // 16
        "配制成功，得到17号试剂，拥有水果香气。",    // 17
        "配制成功，得到18号试剂，拥有刺激性气味。",  // 18
        "配制成功，得到19号试剂，这玩意又黑又黏。",  // 19
        "配制成功，得到20号试剂，半固态物质。",      // 20
        "烧杯里盛有水，带有杂质。",                  // 21: pool and basins
        "烧杯里盛有不知名液体。",                    // 22: the balcony water
    };
    return table;
}

// State 0 comes first, and the Item constructor starts with the first state of the row, so a
// beaker begins empty.
std::vector<int> beakerStates() {
    std::vector<int> states;
    const auto& table = beakerInfos();
    for (size_t s = 0; s < table.size(); ++s)
        if (!table[s].empty()) states.push_back(int(s));
    return states;
}

}  // namespace veskora
