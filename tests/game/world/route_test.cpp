#include <gtest/gtest.h>

#include "game/world/door.h"
#include "game/world/route.h"

namespace veskora {
namespace {

// A door table holding only the doors a test links.
class RouteTest : public ::testing::Test {
protected:
    RouteTest() {
        door.d.assign(Door::kSides, DoorSide{});
        for (Sign& sign : door.letter) sign.sides.clear();
    }
    // Odd side `id` stands in room `a` and leads to `b`; side id + 1 stands in `b`.
    void link(int id, int a, int b, DoorState stateInA, DoorState stateInB) {
        door.d[size_t(id)] = {true, stateInA, -1, 1, b, 1, DoorKind::Door1};
        door.d[size_t(id + 1)] = {true, stateInB, -1, 1, a, 1, DoorKind::Door1};
        door.f_room();
    }
    // The sides the walker crosses, in order.
    std::vector<int> sidesCrossed(const RouteSearch& s) const {
        std::vector<int> out;
        for (int e = s.path; e > 0; e = s.note[size_t(e)].parent) out.push_back(s.note[size_t(e)].side);
        return out;
    }
    Door door;
};

TEST_F(RouteTest, UsesADoorOpenOnTheWalkersSideWhateverTheFarSide) {
    link(1, 1, 2, kOpen, kBolted);
    link(3, 2, 3, kOpen, kLocked);
    RouteSearch there = searchRoute(door, 1, 3);
    EXPECT_EQ(there.rooms(there.path), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(sidesCrossed(there), (std::vector<int>{1, 3}));
}

TEST_F(RouteTest, AWalkerSideThatAClickWouldOpenStillBlocks) {
    for (DoorState state : {kBolted, kPicked, kLocked, kBrokenHandle}) {
        link(1, 1, 2, kOpen, state);
        RouteSearch back = searchRoute(door, 2, 1);
        EXPECT_EQ(back.path, -1) << state;
        EXPECT_TRUE(back.rooms(back.path).empty());
    }
}

TEST_F(RouteTest, ATieGoesToTheLowerSideOnTheDestinationsSide) {
    link(11, 1, 2, kOpen, kOpen);  // the start's lower door leads through room 2
    link(13, 1, 3, kOpen, kOpen);
    link(21, 2, 4, kOpen, kOpen);  // side 22 stands in the destination
    link(5, 3, 4, kOpen, kOpen);   // side 6 stands in the destination: lower
    RouteSearch s = searchRoute(door, 1, 4);
    EXPECT_EQ(s.rooms(s.path), (std::vector<int>{1, 3, 4}));
}

TEST_F(RouteTest, FewestCrossingsWin) {
    link(1, 1, 2, kOpen, kOpen);
    link(3, 2, 3, kOpen, kOpen);
    link(5, 3, 4, kOpen, kOpen);
    link(7, 1, 4, kOpen, kOpen);
    RouteSearch s = searchRoute(door, 1, 4);
    EXPECT_EQ(sidesCrossed(s), (std::vector<int>{7}));
}

TEST_F(RouteTest, AnUnlitSignsDoorIsAvoidedEvenWhenOpen) {
    link(1, 1, 2, kOpen, kOpen);
    link(3, 1, 3, kOpen, kOpen);
    link(5, 3, 2, kOpen, kOpen);
    door.letter[4].sides = {1, 2};
    EXPECT_EQ(sidesCrossed(searchRoute(door, 1, 2)), (std::vector<int>{3, 5}));
    door.letter[4].active = 1;
    EXPECT_EQ(sidesCrossed(searchRoute(door, 1, 2)), (std::vector<int>{1}));
    link(3, 1, 3, kLocked, kOpen);
    door.letter[4].active = 0;
    EXPECT_EQ(searchRoute(door, 1, 2).path, -1);
}

// With every door open and every sign lit, each step of a route crosses into the next room.
TEST(RouteBuilding, EveryStepOfARouteLeadsIntoTheNextRoom) {
    Door door;
    for (DoorSide& s : door.d) s.state = kOpen;
    for (Sign& sign : door.letter) sign.active = 1;
    RouteSearch s = searchRoute(door, 32, 90);
    ASSERT_NE(s.path, -1);
    std::vector<int> rooms = s.rooms(s.path);
    EXPECT_EQ(rooms.front(), 32);
    EXPECT_EQ(rooms.back(), 90);
    for (int e = s.path; e > 0; e = s.note[size_t(e)].parent)
        EXPECT_EQ(door.side(s.note[size_t(e)].side).room, s.note[size_t(s.note[size_t(e)].parent)].room);
}

}  // namespace
}  // namespace veskora
