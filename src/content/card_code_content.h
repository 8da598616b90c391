#pragma once

namespace veskora::rt {
class Library;
}

namespace veskora {

// The inner parts of the reasoning locks: the poker cards, the card slot with its digits and
// the equation clue, the shape classes' columns and buttons, and the world grid. Runs before
// the puzzles' outer clips are placed around them.
void buildCardCodeParts(rt::Library& lib);

}  // namespace veskora
