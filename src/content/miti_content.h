#pragma once
#include <string>

namespace veskora::rt {
class Library;
}

namespace veskora {

// The puzzles' outer clips in the view layers of the scene clip, where the placement table
// puts them: labelled boxes with the puzzle's title, a close-up hidden over its view.
// Runs after the world's and the game screen's builders, whose symbols it adds to.
void buildMitiContent(rt::Library& lib);

// The library symbol of the outer clip `clip` in room:view: as a rule the instance name.
std::string mitiClipSymbol(const std::string& clip, int room, int view);

}  // namespace veskora
