#pragma once
#include <memory>
#include <vector>

#include "game/juqing/plot.h"

namespace veskora {

// One row of the story-event catalogue, in id order: its passage slots, and for an event with
// behaviour of its own its class's factory; every other event is a plain Plot.
struct PlotRow {
    int id;
    const char* className;
    int passages;  // m_total
    std::unique_ptr<Plot> (*make)() = nullptr;
};

// The 44 rows, index = id.
const std::vector<PlotRow>& plotRows();

// Appends the 44 story events to `plots`, in id order.
void createPlots(PlotArray& plots);

}  // namespace veskora
