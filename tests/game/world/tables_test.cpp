/*
 * Checks that the room table and the door table agree with themselves and with each other. The
 * first tests look at numbering, view links and door pairs row by row; the last joins both tables
 * into a graph and walks it from room 32. The tables are only read, so the tests can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <set>

#include "game/world/door.h"
#include "game/world/door_table.h"
#include "game/world/room_table.h"

namespace veskora {
namespace {

// Holds pointers into the table's rows. A repeated side number would overwrite the earlier row, so
// the size check below also catches duplicates.
std::map<int, const DoorRow*> sidesById() {
    std::map<int, const DoorRow*> m;
    for (const DoorRow& s : doorTable()) m[s.side] = &s;
    return m;
}

// A room without view rows still has view 1, as room 74 shows.
bool viewExists(int room, int view) { return view >= 1 && view <= roomViewCount(room); }

TEST(WorldTables, RoomsAreNumberedOnceWithNamesAndFloors) {
    ASSERT_EQ(roomTable().size(), 89u);
    std::set<int> seen;
    for (const RoomInfo& r : roomTable()) {
        EXPECT_TRUE(seen.insert(r.room).second) << r.room;
        EXPECT_FALSE(r.name.empty()) << r.room;
        // Checked both ways: a room above 100 must have floor 0, and any other room must not.
        EXPECT_EQ(r.floor == 0, r.room > 100) << r.room;
    }
    EXPECT_EQ(roomInfo(39), nullptr);
    EXPECT_EQ(roomInfo(74)->views.size(), 0u);
    EXPECT_EQ(roomViewCount(74), 1);
}

TEST(WorldTables, ArrowsAndHotspotsLeadToViewsOfTheirRoom) {
    for (const RoomInfo& r : roomTable())
        for (const ViewNav& v : r.views) {
            for (const NavPair& p : v.arrows) {
                EXPECT_TRUE(p.n >= 1 && p.n <= 4) << r.room;
                // An arrow may lead back instead of to a fixed view; a hotspot may not.
                EXPECT_TRUE(p.target == kBackView || viewExists(r.room, p.target)) << r.room;
            }
            for (const NavPair& p : v.hotspots) EXPECT_TRUE(viewExists(r.room, p.target)) << r.room;
        }
}

TEST(WorldTables, SomeRowsAsWritten) {
    const ViewNav& v = roomInfo(17)->views[0];
    // Index 0 is view 1, and {1, 2} means that arrow 1 leads to view 2.
    EXPECT_EQ(v.arrows, (std::vector<NavPair>{{1, 2}}));
    EXPECT_EQ(v.hotspots, (std::vector<NavPair>{{1, 3}, {2, 4}, {7, 7}}));
    EXPECT_EQ(roomInfo(44)->views[5].arrows, (std::vector<NavPair>{{1, kBackView}}));
    EXPECT_TRUE(roomInfo(8)->views[2].arrows.empty());
    EXPECT_EQ(roomViewCount(46), 17);
}

TEST(WorldTables, EverySideIsPairedWithTheSameSoundKind) {
    auto sides = sidesById();
    EXPECT_EQ(sides.size(), 268u);
    // Seven of these numbers lie below 275, and 275 - 7 = 268, the size expected above.
    for (int unused : {0, 195, 196, 235, 236, 269, 270, 275}) EXPECT_FALSE(sides.count(unused)) << unused;
    for (auto [id, s] : sides) {
        int partner = Door::partner(id);
        // Stops the test before the lookup below, which would insert a null row for a missing
        // partner and then read through it.
        ASSERT_TRUE(sides.count(partner)) << id;
        EXPECT_EQ(s->kind, sides[partner]->kind) << id;
        EXPECT_LT(id, 275);
    }
}

TEST(WorldTables, EverySideLeadsToAnExistingRoomAndView) {
    for (const DoorRow& s : doorTable()) {
        ASSERT_NE(roomInfo(s.room), nullptr) << s.side;
        EXPECT_TRUE(viewExists(s.room, s.view)) << s.side;
        EXPECT_NE(roomInfo(s.room)->floor, 0) << s.side;
    }
}

TEST(WorldTables, EveryRoomOfTheBuildingIsReachableFromTheStartRoom) {
    auto sides = sidesById();
    std::multimap<int, int> edges;  // room where the clip stands -> room the side leads to
    // A row tells where its side leads, not where it stands; that is the room its partner leads
    // to.
    for (auto [id, s] : sides) edges.emplace(sides[Door::partner(id)]->room, s->room);
    std::set<int> reached{32};
    std::queue<int> todo;
    todo.push(32);
    while (!todo.empty()) {
        auto [from, to] = edges.equal_range(todo.front());
        todo.pop();
        for (auto it = from; it != to; ++it)
            if (reached.insert(it->second).second) todo.push(it->second);
    }
    for (const RoomInfo& r : roomTable()) {
        if (r.floor != 0) {
            EXPECT_TRUE(reached.count(r.room)) << r.room;
        }
    }
}

}  // namespace
}  // namespace veskora
