#pragma once

namespace veskora::rt {
class Library;
}

namespace veskora {

// The inner parts of the climbing wall (its holds, its clue rows, the top of the wall) and of
// the chair board (its twelve pictures of thirty seats, the classrooms' layouts, the secret
// door). Runs before the puzzles' outer clips are placed, which make room for them.
void buildWallAndBoard(rt::Library& lib);

}  // namespace veskora
