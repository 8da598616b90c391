#include "game/miti/zodiac_panel.h"

#include "game/world/door.h"

namespace veskora {

rt::Value drawTrapPairs(const std::function<double()>& random) {
    rt::Value rest = rt::Value::array(), trap = rt::Value::array();
    for (const auto& pair : kZodiacPairs) {
        const int kept = random() < 0.5 ? 0 : 1;
        rest.push(pair[size_t(kept)]);
        trap.push(pair[size_t(1 - kept)]);
    }
    return rt::Value::Array{rest, trap};
}

bool trapCombination(const std::vector<Sign>& letter, const rt::Value& trap) {
    auto flag = [&](int k) { return k >= 0 && size_t(k) < letter.size() ? letter[size_t(k)].active : -1; };
    auto lit = [&](int k) { return flag(k) == 1; };
    auto unlit = [&](int k) { return flag(k) == 0; };
    const int a = trap[0].asInt(-1), b = trap[1].asInt(-1);
    return (lit(13) && (lit(1) || lit(12) || unlit(7))) ||
           (lit(13) && (lit(2) || lit(a) || lit(b))) ||
           (unlit(4) && lit(7) && (lit(2) || lit(9)));
}

}  // namespace veskora
