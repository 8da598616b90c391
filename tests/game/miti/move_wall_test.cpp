/*
 * Checks the two wall operations directly on a Door table, without a running game. moveWallAside
 * writes new side states and re-routes door 189, keeping the old states in stored; moveWallBack
 * needs that same value to undo it. The room's hotspot list is passed along and changes with the
 * wall.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/miti/move_wall.h"
#include "game/world/door.h"

namespace veskora {
namespace {

// Looks through the list of door pairs kept for a room. A door that changes rooms must leave one
// list and enter another, so tests ask about both rooms.
bool reaches(const Door& doors, int room, int side) {
    const auto& here = doors.r[size_t(room)];
    return std::any_of(here.begin(), here.end(), [&](const auto& pair) { return pair.first == side; });
}

class MoveWall : public ::testing::Test {
protected:
    Door doors;
    rt::Value stored;
    std::vector<NavPair> hotspots = roomOneView3Hotspots(false);
};

TEST_F(MoveWall, AsideTheTenSidesTakeTheirMovedStatesAndDoor189LeadsIntoThePassage) {
    ASSERT_EQ(hotspots, (std::vector<NavPair>{{2, 4}}));
    moveWallAside(doors, stored, hotspots);
    // Listed in the order of wallSides(), so a side added there needs its value at the same
    // position here.
    const int moved[] = {6, 4, 6, 6, 6, 6, 4, 6, 1, 1};
    ASSERT_EQ(wallSides().size(), std::size(moved));
    for (size_t k = 0; k < std::size(moved); ++k)
        EXPECT_EQ(doors.state(wallSides()[k].side), moved[k]) << wallSides()[k].side;
    EXPECT_EQ(doors.side(189).room, 89);
    EXPECT_EQ(doors.side(189).view, 1);
    EXPECT_TRUE(reaches(doors, 89, 190)) << "the passage lists the door back to room 84";
    EXPECT_FALSE(reaches(doors, 4, 190));
    EXPECT_TRUE(hotspots.empty());
}

TEST_F(MoveWall, BackRestoresExactlyTheStatesOfBeforeWhateverHappenedMeanwhile) {
    // The sides are given other states before the move, so restoring fixed defaults would fail.
    // Sides 3 and 240 are then changed while the wall is aside, and those changes must be lost.
    doors.setState(10, kOpen);
    doors.setState(239, kLocked);
    std::vector<DoorState> before;
    for (const WallSide& s : wallSides()) before.push_back(doors.state(s.side));
    moveWallAside(doors, stored, hotspots);
    doors.setState(3, kOpen);
    doors.setState(240, kBolted);
    moveWallBack(doors, stored, hotspots);
    for (size_t k = 0; k < before.size(); ++k) EXPECT_EQ(doors.state(wallSides()[k].side), before[k]);
    EXPECT_EQ(doors.side(189).room, 4);
    EXPECT_TRUE(reaches(doors, 4, 190));
    EXPECT_FALSE(reaches(doors, 89, 190));
    EXPECT_EQ(hotspots, (std::vector<NavPair>{{2, 4}}));
}

}  // namespace
}  // namespace veskora
