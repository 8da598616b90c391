#pragma once
#include <array>
#include <functional>
#include <string>

namespace veskora {

// The values a, b, c, d of the coordinate note: the grid lock wants columns a to b - 1 and
// rows c to d - 1 filled.
using NoteRect = std::array<int, 4>;

// Draws a rectangle of at least one column and one row inside the 12 × 12 grid; `random`
// answers [0, 1).
NoteRect drawNoteRect(const std::function<double()>& random);

// The note's text: the two longitudes and two latitudes of the rectangle with their arrows.
std::string coordinateText(const NoteRect& r);

}  // namespace veskora
