#pragma once

namespace veskora::rt {
class Library;
}

namespace veskora {

// The key rack and its slots and lamps, the hexagram with its base and key slots (and its
// colour order on view 1 of room 7), the three hand-wheel sockets and the pool's water in rooms
// 17 and 86. Runs before the puzzles' outer clips are placed around these parts.
void buildKeysAndWheels(rt::Library& lib);

}  // namespace veskora
