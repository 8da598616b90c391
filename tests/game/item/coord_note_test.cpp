/*
 * Tests the coordinate note: a rectangle of grid lines, two columns then two rows, drawn at random
 * and written as degrees.
 */
#include <gtest/gtest.h>

#include <random>

#include "game/item/coord_note.h"

namespace veskora {
namespace {

TEST(CoordNote, TextOfTheRectangle) {
    EXPECT_EQ(coordinateText({2, 5, 3, 7}), "120°W →   30°W ←   45°N ↓   15°S ↑");
    EXPECT_EQ(coordinateText({6, 11, 6, 11}), "0°E →   150°E ←   0°S ↓   75°S ↑");  // zero reads east and south
}

TEST(CoordNote, DrawsStayInsideTheGridAndSpanACell) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int k = 0; k < 2000; ++k) {
        NoteRect r = drawNoteRect([&] { return unit(rng); });
        EXPECT_TRUE(r[0] >= 0 && r[0] < r[1] && r[1] <= 11) << r[0] << " " << r[1];
        EXPECT_TRUE(r[2] >= 0 && r[2] < r[3] && r[3] <= 11) << r[2] << " " << r[3];
    }
    // The largest draws: a random just below 1 everywhere.
    EXPECT_EQ(drawNoteRect([] { return 0.999999; }), (NoteRect{10, 11, 10, 11}));
}

}  // namespace
}  // namespace veskora
