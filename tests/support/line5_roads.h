#pragma once
#include "support/roads.h"

namespace veskora::testing {

// Line 5 beyond its first stretch, each stretch played by clicks from where the one before left
// the player.

namespace line5 {
// The item spot of the view that shows item `id`, as the view's display list names it; empty
// when this view shows none.
inline std::string spotShowing(Driver& d, int id) {
    std::string spot;
    for (const std::string& line : d.tree("mc.r")) {
        if (line.find("symbol=ItemSpot") != std::string::npos) {
            const size_t at = line.find("name=") + 5;
            spot = line.substr(at, line.find(' ', at) - at);
        } else if (line.find("symbol=ItemState" + std::to_string(id) + " ") != std::string::npos && !spot.empty()) {
            return "mc.r." + spot;
        }
    }
    return {};
}

// Item `id` looked for in the views of the room reached from here by `roads` (each a list of
// arrows and spots from the view the search started in, and back), taken where it shows.
inline void findAndTake(Driver& d, int id, const std::vector<std::pair<std::string, std::string>>& roads) {
    for (const auto& [there, back] : roads) {
        std::istringstream go(there), come(back);
        for (std::string t; go >> t;) turn(d, t);
        const std::string spot = spotShowing(d, id);
        // A first click in a room can start a remark instead (event 8 in the toilets).
        for (int tries = 0; tries < 2 && !spot.empty() && spotShowing(d, id) == spot; ++tries) act(d, spot);
        for (std::string t; come >> t;) turn(d, t);
        if (!spot.empty()) return;
    }
    ADD_FAILURE() << "item " << id << " shows in none of these views" << d.where();
}
}  // namespace line5

// A detour of line 5's first rooms, from the boys' showers (38:2) where the secret door leads
// and back: three of the cloud puzzle's tiles lie there (16 in 38:1, 12 in the shower toilets
// 87:3, 15 in 20:1), and once door 42 to the pool is crossed these rooms stay shut (door 41's
// handle is broken on the pool's side).
inline void line5TheTilesOfTheFirstRooms(Driver& d) {
    using namespace line5;
    d.step("line 5: tile 16 in the boys' showers");
    turn(d, "fx.f1");
    findAndTake(d, 16, {{"", ""}});
    turn(d, "fx.f1");
    d.step("line 5: tile 12 in the shower toilets");
    through(d, "d212");
    turn(d, "fx.f1");
    through(d, "d208");
    findAndTake(d, 12, {{"mc.r.h2", "fx.f1"}});
    d.step("line 5: tile 15 in the girls' showers");
    through(d, "d207");
    turn(d, "fx.f1");
    findAndTake(d, 15, {{"", ""}});
    d.step("line 5: back to the boys' showers");
    turn(d, "fx.f1");
    turn(d, "mc.r.h6");
    through(d, "d211");
}

// From the pool (17:3) after event 1: the open passage of view 6 up to the e-reading room
// (31:4), key 25 into door 90 to the east corridor corner (22:1), where the first click plays
// event 10, the curse and the earthquake.
inline void line5ToTheEarthquake(Driver& d) {
    using namespace line5;
    d.step("line 5: the passage from the pool to floor 2");
    turn(d, "fx.f1");
    turn(d, "fx.f1");
    turn(d, "mc.r.h6");
    through(d, "d237");
    turn(d, "fx.f4");
    d.step("line 5: key 25 into door 90");
    d.click(barSlot(d, 25));
    act(d, "mc.r.d90");
    through(d, "d90");
    d.step("line 5: event 10 in the east corridor corner");
    act(d, "400 300");
}

// From the east corridor corner (22:1) after the earthquake down to the sports store: the open
// door 162 to floor 2's east corridor, door 160 down to floor 1's, where the first click in view
// 2 plays event 4; the orange key 37 from the boys' toilet (room 14) opens door 194 to the east
// outer walk, and key 25 door 187 at its end (83:4) into the sports store (12:2), where the first
// click starts event 12. Leaves event 12 waiting at its first line.
inline void line5ToTheSportsStore(Driver& d) {
    using namespace line5;
    d.step("line 5: floor 2's east corridor down to floor 1");
    turn(d, "fx.f1");
    through(d, "d162");
    turn(d, "fx.f1");
    through(d, "d160");
    turn(d, "fx.f4");
    d.step("line 5: event 4 in floor 1's east corridor");
    act(d, "400 300");
    d.step("line 5: the orange key in the boys' toilet");
    through(d, "d33");
    // Room 14: view 1 reaches 2 (a1) and 3 (h1), both lead back by a1; the key lies in one.
    findAndTake(d, 37, {{"", ""}, {"fx.f1", "fx.f1"}, {"mc.r.h1", "fx.f1"}});
    through(d, "d34");
    turn(d, "fx.f1");
    d.step("line 5: key 37 into door 194, the east outer walk");
    d.click(barSlot(d, 37));
    act(d, "mc.r.d194");
    through(d, "d194");
    turn(d, "fx.f1");
    turn(d, "fx.f3");
    turn(d, "mc.r.h2");
    d.step("line 5: key 25 into door 187, the sports store");
    d.click(barSlot(d, 25));
    act(d, "mc.r.d187");
    through(d, "d187");
    d.step("line 5: event 12 in the sports store");
    d.click("400 300");
    d.frames(2);
}

// Event 12 from its first line: "跟踪凌紫" (the first option) chosen, character 1 slips away with
// character 8 through door 45 into the changing-room corridor (18:2); the first click there plays
// event 13's scene on her route: the trap found and the companions gone.
inline void line5FollowingCharacter8(Driver& d) {
    d.step("line 5: event 12, following character 8");
    d.playStory({1});
    d.step("line 5: event 13 behind door 45");
    line5::act(d, "400 300");
}

// From a first run's menu to the pool on line 5 (event 1 played), with the cloud puzzle's tiles
// of the first rooms taken on the way while those rooms are still open.
inline void line5FromTheMenuToThePool(Driver& d) {
    newMainGame(d);
    openSockets(d);
    chooseLine(d, 5);
    std::vector<bool> shown(line5::kPaintings + 1, false);
    line5ToTheSecretDoor(d, shown);
    line5TheTilesOfTheFirstRooms(d);
    line5ToThePool(d, shown);
}

// From a first run's menu on line 5 to event 13's scene on character 8's route: the earthquake,
// the sports store where event 12 starts before event 3's search with her ever played, "跟踪凌紫",
// and the changing-room corridor behind door 45 (18:2), with character 8 alone beside the player.
inline void line5FollowingToEvent13(Driver& d) {
    line5FromTheMenuToThePool(d);
    line5ToTheEarthquake(d);
    line5ToTheSportsStore(d);
    line5FollowingCharacter8(d);
}

// From the changing-room corridor (18:2), with character 8, back through the pool and up the
// passage to the e-reading room, where the battery lies in view 2; door 90 to the corner and
// door 162 to floor 2's east corridor, whose code lock (puzzle 60) takes the code event 4 found,
// "0531", each wheel turned until it shows its digit; door 82 into the empty classroom (32:1).
inline void line5ToTheEmptyClassroom(Driver& d) {
    using namespace line5;
    d.step("line 5: back through the pool to the e-reading room");
    through(d, "d46");
    turn(d, "fx.f1");
    turn(d, "fx.f1");
    turn(d, "mc.r.h6");
    through(d, "d237");
    turn(d, "fx.f4");
    d.step("line 5: the battery");
    // Room 31: view 1 reaches 2 (a4), 4 (a3), 3 (h1) and 5 (h2); 2 reaches 6 (h3).
    findAndTake(d, 9, {{"fx.f4", "fx.f3"}, {"mc.r.h1", "fx.f1"}, {"mc.r.h2", "fx.f1"}, {"fx.f3", "fx.f4"},
                       {"fx.f4 mc.r.h3", "fx.f1 fx.f3"}});
    through(d, "d90");
    turn(d, "fx.f1");
    through(d, "d162");
    d.step("line 5: the code lock of door 82");
    act(d, "mc.r.s_m60");
    const std::string code = "0531";
    for (size_t k = 0; k < code.size(); ++k) {
        const std::string wheel = "mc.r.m60.t" + std::to_string(k);
        for (int turns = 0; turns < 10 && d.textOf(wheel) != code.substr(k, 1); ++turns) d.click(wheel);
        EXPECT_EQ(d.textOf(wheel), code.substr(k, 1)) << d.where();
    }
    act(d, "mc.r.m60.ok");
    d.frames(5);
    through(d, "d82");
}

namespace line5 {
// Key `id` from the bar into `door` of this view, and through it (a key's click may already
// cross when the door opens).
inline void unlockAndCross(Driver& d, int id, const std::string& door) {
    const nlohmann::json before = d.look()["place"];
    d.click(barSlot(d, id));
    act(d, "mc.r." + door);
    if (d.look()["place"] == before) through(d, door);
}
}  // namespace line5

// In the empty classroom (32:1): the picture piece into the gap of picture 2 (view 6) reveals
// the wood key 60 in it; the heart key 8 lies in the compartment of view 4. Out by door 81, down
// to floor 1's east corridor, the heart key into door 50 to the infirmary and on to the central
// corridor (1:1) and the west outer walk (84); the battery into the wall panel (84:4) moves the
// wall, and the wood key opens door 189, which now leads into the secret passage (89:1), where
// the chain (puzzle 44) gives event 29's scene: character 8 hands over the ropes (item 66).
inline void line5ToTheSecretPassage(Driver& d) {
    using namespace line5;
    d.step("line 5: the piece into picture 2, the wood key");
    turn(d, "mc.r.h2");
    d.click(barSlot(d, 28));
    act(d, "mc.r.m13_2.pazzle");
    act(d, "mc.r.m13_2.mc1");
    turn(d, "fx.f1");
    d.step("line 5: the heart key in the compartment");
    turn(d, "mc.r.h5");
    act(d, "mc.r.m13.mc1");
    turn(d, "fx.f1");
    d.step("line 5: down to the infirmary with the heart key");
    through(d, "d81");
    turn(d, "fx.f1");
    through(d, "d160");
    turn(d, "fx.f4");
    unlockAndCross(d, 8, "d50");
    turn(d, "fx.f4");
    through(d, "d48");
    d.step("line 5: the wall panel of the west outer walk");
    turn(d, "fx.f1");
    turn(d, "mc.r.h2");
    through(d, "d192");
    turn(d, "fx.f1");
    turn(d, "mc.r.h2");
    d.click(barSlot(d, 9));
    act(d, "mc.r.m30.ao");
    act(d, "mc.r.m30.btn");
    turn(d, "fx.f1");
    d.step("line 5: the wood key into door 189, the secret passage");
    unlockAndCross(d, 60, "d189");
    d.step("line 5: event 29 at the chain");
    act(d, "mc.r.m44");
}

namespace line5 {
// A click on an arrow or spot until the view changes: the first click in a room can start a
// remark instead.
inline void walk(Driver& d, const std::string& target) {
    const nlohmann::json before = d.look()["place"];
    act(d, target);
    if (d.look()["place"] == before) act(d, target);
}
// A bolted side: the first click draws the bolt, the second crosses.
inline void unbolt(Driver& d, const std::string& door) {
    through(d, door);
    through(d, door);
}

// The poker lock of doors 39/40 from the view it stands in: of the lock's two card patterns
// (each the other's complement), the one in which the card that cannot be turned, the only
// one face up at first, is face up; each other card turned to it.
inline void solvePoker(Driver& d) {
    const std::string patterns[] = {"101110010", "010001101"};
    act(d, "mc.r.s_m19");
    std::vector<int> up;
    for (int k = 0; k < 9; ++k)
        if (d.frameOf("mc.r.m19.b" + std::to_string(k)) == 2) up.push_back(k);
    ASSERT_EQ(up.size(), 1u) << "one card face up at first" << d.where();
    const std::string& pattern = patterns[patterns[0][size_t(up[0])] == '1' ? 0 : 1];
    for (int k = 0; k < 9; ++k) {
        const std::string card = "mc.r.m19.b" + std::to_string(k);
        if ((d.frameOf(card) == 2) != (pattern[size_t(k)] == '1')) d.click(card);
    }
    act(d, "mc.r.m19.ok");
    d.frames(5);
}
}  // namespace line5

// From the secret passage (89:1) with the ropes back to the pool: through the copy of door 190
// into the west outer walk, the wall moved back at its panel, door 191 into the central
// corridor, and round by the infirmary, the east corridor, the outer walk and the sports store
// to door 32 (17:2), where event 29 plays: character 8 climbs to floor 3 alone. As her, from the
// west corridor of floor 3 (43:2) through the chemistry lab to the lift hall (47), the lift to
// floor 1 (9), through the classroom (7) to the west corridor (3:2), whose poker lock opens door
// 39 to the pool (17:1), where event 29 brings character 1 back and leads both to the lift hall
// of floor 1 (9:1), where the next click plays event 30: she finds the lift's trapdoor.
inline void line5ToTheLiftHall(Driver& d) {
    using namespace line5;
    d.step("line 5: out of the secret passage, the wall moved back");
    through(d, "d190");
    turn(d, "mc.r.h2");
    act(d, "mc.r.m30.btn");
    turn(d, "fx.f1");
    turn(d, "fx.f1");
    through(d, "d191");
    d.step("line 5: round to the pool by the sports store");
    turn(d, "fx.f1");
    turn(d, "fx.f1");
    through(d, "d47");
    turn(d, "fx.f3");
    through(d, "d49");
    turn(d, "fx.f1");
    through(d, "d194");
    turn(d, "fx.f1");
    turn(d, "fx.f3");
    turn(d, "mc.r.h2");
    through(d, "d187");
    turn(d, "fx.f3");
    through(d, "d32");
    d.step("line 5: event 29 at the pool, character 8 climbs");
    act(d, "400 300");
    d.step("line 5: as character 8, floor 3 to the lift");
    unbolt(d, "d103");
    turn(d, "fx.f4");
    through(d, "d106");
    walk(d, "mc.r.h1");
    through(d, "d258");
    d.step("line 5: as character 8, floor 1's lift hall to the west corridor");
    turn(d, "fx.f1");
    through(d, "d19");
    turn(d, "fx.f3");
    unbolt(d, "d18");
    d.step("line 5: the poker lock of door 39");
    solvePoker(d);
    through(d, "d39");
    d.step("line 5: event 29 brings character 1 back");
    act(d, "400 300");
    d.step("line 5: event 30, the trapdoor in the lift");
    act(d, "400 300");
}

// From the lift hall of floor 1 (9:1) with the trapdoor found: the trapdoor opened (puzzle 45,
// one state for every hall), the lift down to floor -2 (81), door 265 into the cellar (90:1),
// whose first click plays event 30's dead girl and, on this line, the talk back in the lift
// hall of floor -2 (81:1): objective "阻止雪儿". The end of the road the true ending and the fall
// ending share.
inline void line5ThroughTheCellar(Driver& d) {
    using namespace line5;
    d.step("line 5: the trapdoor opened");
    act(d, "mc.r.m45");
    d.step("line 5: the lift down to floor -2");
    walk(d, "mc.r.h1");
    through(d, "d244");
    turn(d, "fx.f1");
    d.step("line 5: event 30 in the cellar");
    through(d, "d265");
    act(d, "400 300");
}

// The fall ending's way on from floor -2's lift hall (81:1): back into the cellar for the key
// lying there (item 58), the lift up to floor 1 and the way character 8 came (7, 3:2, the
// unlocked door 39) to the pool, where key 58 opens door 263 to the flower walk (8:1).
inline void line5ToTheFlowerWalk(Driver& d) {
    using namespace line5;
    d.step("line 5: the key in the cellar");
    through(d, "d265");
    findAndTake(d, 58, {{"", ""}});
    through(d, "d266");
    d.step("line 5: the lift up to floor 1 and round to the pool");
    walk(d, "mc.r.h1");
    through(d, "d243");
    turn(d, "fx.f1");
    through(d, "d19");
    turn(d, "fx.f3");
    through(d, "d18");
    through(d, "d39");
    d.step("line 5: key 58 into door 263, the flower walk");
    unlockAndCross(d, 58, "d263");
}

// From the flower walk (8:1) round by the pool to the sports store (12:1) for tile 14, and back.
inline void line5TheSportsStoresTile(Driver& d) {
    using namespace line5;
    d.step("line 5: tile 14 in the sports store");
    through(d, "d264");
    turn(d, "fx.f1");
    through(d, "d31");
    findAndTake(d, 14, {{"", ""}});
    through(d, "d32");
    turn(d, "fx.f1");
    through(d, "d263");
}

}  // namespace veskora::testing
