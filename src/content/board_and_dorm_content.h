#pragma once

namespace veskora::rt {
class Library;
}

namespace veskora {

// The blackboard's cells and highlight (and its figure, drawn where the eraser lies), the tile
// path of room 8 and its clue, the dorm's light switch, glowing pieces, marks and the darkness
// that covers the dorm's views. Runs before the puzzles' outer clips are placed around these.
void buildBoardAndDorm(rt::Library& lib);

// The darkness under everything else of the dark dorm's views, laid once the views are placed.
void coverTheDorm(rt::Library& lib);

}  // namespace veskora
