#pragma once

namespace veskora::rt {
class Library;
}

namespace veskora {

// The inner parts of the block-assembly puzzles: room 51's colour panels, grooves and colour
// grid and its relief lock with its picture, the music lock and its loudspeaker, the
// nine-button lock and the cloud tiles. Runs before the puzzles' outer clips are placed
// around them.
void buildBlockPuzzleParts(rt::Library& lib);

}  // namespace veskora
