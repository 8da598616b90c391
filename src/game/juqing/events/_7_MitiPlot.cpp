#include "game/juqing/events/_7_MitiPlot.h"

#include "game/common/game_state.h"

namespace veskora {
namespace {

constexpr size_t kEntry = 7;  // the slot record keeps the hints as entry 7 of its list

rt::Value saveHints() {
    rt::Value out = rt::Value::array();
    out[kEntry] = rt::Value::array();
    if (const _7_MitiPlot* hints = hintEvent())
        for (const HintRecord& record : hints->arr) out[kEntry].push(toValue(record));
    return out;
}

void loadHints(const rt::Value& v) {
    _7_MitiPlot* hints = hintEvent();
    if (!hints || !v[kEntry].isArray()) return;
    hints->arr.clear();
    for (const rt::Value& row : v[kEntry].arr()) {
        HintRecord record;
        fromValue(row, record);
        hints->arr.push_back(std::move(record));
    }
}

// The hints live in the event itself, which every game builds anew.
const bool registered = GameState::add({"_7_MitiPlot", Lifetime::Game, {{"plot_arr", [] {}, saveHints, loadHints}}, {}, {}});

}  // namespace

_7_MitiPlot* hintEvent() { return dynamic_cast<_7_MitiPlot*>(plot(7)); }

}  // namespace veskora
