#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/juqing/plot.h"

namespace veskora {

// One row of the story-event catalogue, in id order: its passage slots, for an event with
// behaviour of its own its class's factory (every other event is a plain Plot, whose trigger
// never holds), its rules and its script.
struct PlotRow {
    int id;
    const char* className;
    int passages;  // m_total
    std::unique_ptr<Plot> (*make)() = nullptr;
    PlotRules rules = {};                    // how it counts, marks replays and opens its gate
    const Script& (*script)() = nullptr;     // its passages as data; none yet
};

// The 44 rows, index = id.
const std::vector<PlotRow>& plotRows();

// Appends the 44 story events to `plots`, in id order.
void createPlots(PlotArray& plots);

// What is wrong with the scripts the game holds, one message a fault (see checkScript).
std::vector<std::string> checkStoryScripts();

}  // namespace veskora
