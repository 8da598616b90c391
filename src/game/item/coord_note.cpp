/*
 * Draws a random rectangle for the coordinate note and writes its edges as degrees of longitude
 * and latitude.
 */
#include "game/item/coord_note.h"

#include <cstdlib>

namespace veskora {

NoteRect drawNoteRect(const std::function<double()>& random) {
    const int a = int(random() * 11);
    // a is 0 to 10 and b runs from a + 1 to 11, so the span is never empty: two draws of 0.5 give
    // a = 5 and b = 5 + 1 + 3 = 9.
    const int b = a + 1 + int(random() * (11 - a));
    const int c = int(random() * 11);
    const int d = c + 1 + int(random() * (11 - c));
    return {a, b, c, d};
}

namespace {

// Negative degrees read west (or north), zero and above east (or south).
std::string part(int degrees, const char* negative, const char* positive, const char* arrow) {
    return std::to_string(std::abs(degrees)) + (degrees < 0 ? negative : positive) + arrow;
}

}  // namespace

std::string coordinateText(const NoteRect& r) {
    // A column spans 30 degrees and a row 15: column edge 5 reads 30°W, edge 9 reads 90°E.
    const int l1 = r[0] * 30 - 180, l2 = r[1] * 30 - 180;
    const int t1 = r[2] * 15 - 90, t2 = r[3] * 15 - 90;
    const std::string gap = "  ";
    return part(l1, "°W", "°E", " → ") + gap + part(l2, "°W", "°E", " ← ") + gap + part(t1, "°N", "°S", " ↓ ") + gap +
           part(t2, "°N", "°S", " ↑");
}

}  // namespace veskora
