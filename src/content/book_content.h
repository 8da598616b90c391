#pragma once

namespace veskora::rt {
class Library;
}

namespace veskora {

// The inner parts of the books puzzle: the ten books of the library's shelves, the keys of
// the music room's keyboard and the bookcase that moves aside. Runs after the items' content
// (the bookcase holds an item spot) and before the puzzles' outer clips are drawn around them.
void buildBookParts(rt::Library& lib);

}  // namespace veskora
