#pragma once

namespace veskora::rt {
class Library;
}

namespace veskora {

// The laboratory's reagent shelf, container, compartment and tap, and the kitchen stove's
// knob, flame and pan. Runs before the puzzles' outer clips are placed around these parts.
void buildChemistry(rt::Library& lib);

}  // namespace veskora
