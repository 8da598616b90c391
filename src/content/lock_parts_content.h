#pragma once

namespace veskora::rt {
class Library;
}

namespace veskora {

// The inner parts of the zodiac panel and its clue, the eye sockets and their four pictures,
// the block and coin sockets, the lift panel, the secret door, the glass pane, the moving wall
// with its panel, and the story-gated switches and display clips. Runs after the items'
// content and before the puzzles' outer clips are placed, so that their boxes are drawn
// around these parts.
void buildLockParts(rt::Library& lib);

// Once the outer clips stand: the zodiac clue opens over the middle of its view.
void fitLockParts(rt::Library& lib);

}  // namespace veskora
