#pragma once
#include "support/line5_roads.h"

namespace veskora::testing {

// The fall ending's road on line 5 after the flower walk, each stretch played by clicks from
// where the one before left the player: the metal key of the art room, the plunger of the shower
// toilets, the last tile in the physics lab, the cloud puzzle's plunger and the plunger path.

namespace line5 {

// Through `door`, whose first click may only draw a bolt or find a picked lock.
inline void cross(Driver& d, const std::string& door) {
    const nlohmann::json before = d.look()["place"];
    through(d, door);
    if (d.look()["place"] == before) through(d, door);
    EXPECT_NE(d.look()["place"], before) << "through " << door << d.where();
}

// Key `id` into `door` of this view, and through it, with the key on whichever page it is.
inline void crossWith(Driver& d, int id, const std::string& door) {
    const nlohmann::json before = d.look()["place"];
    d.click(barSlot(d, id));
    act(d, "mc.r." + door);
    if (d.look()["place"] == before) through(d, door);
}

// Each digit field `<field>0`, `<field>1`, … clicked on until it shows its digit of `code`.
inline void dialIn(Driver& d, const std::string& field, const std::string& code) {
    for (size_t k = 0; k < code.size(); ++k) {
        const std::string wheel = field + std::to_string(k);
        for (int turns = 0; turns < 10 && d.textOf(wheel) != code.substr(k, 1); ++turns) d.click(wheel);
        EXPECT_EQ(d.textOf(wheel), code.substr(k, 1)) << wheel << d.where();
    }
}

// The items of bar `after` that bar `before` did not hold.
inline std::vector<int> newItems(const nlohmann::json& before, const nlohmann::json& after) {
    std::vector<int> added;
    for (const nlohmann::json& id : after)
        if (!id.is_null() && std::find(before.begin(), before.end(), id) == before.end()) added.push_back(id);
    return added;
}

// A click on the room view beside a close-up, which shuts it.
inline void shutCloseUp(Driver& d) {
    d.click("20 440");
    d.frames(2);
}

// The grooves of the art room's plaque take single blocks: a left block (44 to 47) shows two
// bumps, the others three, as the plaque's legend says.
inline int bumps(int block) { return block <= 47 ? 2 : 3; }
}  // namespace line5

// From the flower walk (8:1) to the art room (51) for the metal key (item 59): by the pool's
// passage to the e-reading room, whose control panel (31:5) lowers the screen of door 163 with
// the code "5093", drawn behind picture 2 of the empty classroom once the piece completed it;
// door 90, 162 and 163 up to floor 3's east corridor, the wood key into door 128. In view 2 the
// colour grooves hold three assemblies, which are taken out and split; four of their blocks go
// into the plaque's grooves of view 1 (puzzle 26), whose answer is worked from the number and
// the formula drawn on the plaque. Leaves the player in 51:1 with the close-up shut.
inline void line5TheMetalKey(Driver& d) {
    using namespace line5;
    d.step("fall: to the e-reading room's control panel");
    through(d, "d264");
    turn(d, "fx.f1");
    turn(d, "mc.r.h6");
    through(d, "d237");
    turn(d, "fx.f4");
    turn(d, "mc.r.h2");
    d.step("fall: the screen of door 163 lowered");
    act(d, "mc.r.m35.pic1");
    dialIn(d, "mc.r.m35.mm.t", "5093");
    act(d, "mc.r.m35.mm.ok");
    d.frames(5);
    d.playStory();
    d.until("input", "1");
    turn(d, "fx.f1");
    d.step("fall: up to floor 3's east corridor and into the art room");
    through(d, "d90");
    turn(d, "fx.f1");
    through(d, "d162");
    turn(d, "fx.f1");
    through(d, "d163");
    turn(d, "fx.f4");
    crossWith(d, 60, "d128");
    d.step("fall: the assemblies of the colour grooves, split");
    turn(d, "fx.f4");
    act(d, "mc.r.s_m25");
    const nlohmann::json held = d.look()["bar"];
    for (int k = 0; k < 3; ++k) act(d, "mc.r.m25.ge" + std::to_string(k));
    const std::vector<int> assemblies = newItems(held, d.look()["bar"]);
    ASSERT_EQ(assemblies.size(), 3u) << "three assemblies taken out of the grooves" << d.where();
    shutCloseUp(d);
    std::vector<int> blocks;
    for (int id : assemblies) {
        const nlohmann::json before = d.look()["bar"];
        splitAssembly(d, id);
        blocks.push_back(id);
        for (int part : newItems(before, d.look()["bar"])) blocks.push_back(part);
    }
    ASSERT_GE(blocks.size(), 4u) << "the split gives single blocks" << d.where();
    d.step("fall: the plaque's grooves and its answer");
    turn(d, "fx.f3");
    act(d, "mc.r.s_m26");
    EXPECT_EQ(d.textOf("mc.r.m26.mc.legend"), "凸点：左块2个，中块、右块3个") << d.where();
    const int r = std::stoi(d.textOf("mc.r.m26.pic.mc.t0"));
    int v[4];
    for (int k = 0; k < 4; ++k) {
        v[k] = bumps(blocks[size_t(k)]);
        d.click(barSlot(d, blocks[size_t(k)]));
        act(d, "mc.r.m26.mc.ge" + std::to_string(k));
    }
    // The plaque: r ×（槽1 + r ×槽2×槽3 − 槽4）.
    const int answer = r * v[0] + r * r * v[1] * v[2] - r * v[3];
    const std::string digits = std::string(answer < 100 ? "0" : "") + std::to_string(answer);
    dialIn(d, "mc.r.m26.mc.t", digits);
    act(d, "mc.r.m26.pic");
    d.until("input", "4");  // the picture slides away from the key, the close-up still open
    act(d, "mc.r.m26.mc1");
    shutCloseUp(d);
}

// From the art room (51:1) down to the changing-room corridor of floor 2 (36) by the lowered
// screen and the sports store, the pool and door 45; the picked lock of door 218 into the boys'
// changing room and on to the boys' showers (38:2), where the metal key opens door 210 to the
// shower toilets: the plunger (item 65) stands in a stall. Back by door 217 to 36:2.
inline void line5TheShowerToiletsPlunger(Driver& d) {
    using namespace line5;
    d.step("fall: from the art room down to the pool");
    cross(d, "d127");
    turn(d, "fx.f1");
    through(d, "d164");
    through(d, "d160");
    through(d, "d194");
    turn(d, "fx.f1");
    turn(d, "fx.f3");
    turn(d, "mc.r.h2");
    through(d, "d187");
    turn(d, "fx.f3");
    through(d, "d32");
    turn(d, "fx.f1");
    turn(d, "mc.r.h1");
    d.step("fall: door 45 and up to the changing-room corridor of floor 2");
    through(d, "d45");
    turn(d, "fx.f1");
    through(d, "d52");
    turn(d, "fx.f4");
    d.step("fall: the picked door 218, the boys' showers");
    through(d, "d218");
    EXPECT_EQ(d.look()["message"], "门锁有被撬开过的痕迹。") << "character 8 picked it on her way" << d.where();
    through(d, "d218");
    through(d, "d215");
    turn(d, "fx.f1");
    d.step("fall: the metal key into door 210, the plunger");
    crossWith(d, 59, "d210");
    // Room 88: view 1 reaches the stalls 2 to 5 (h1 to h4), each back by a1.
    findAndTake(d, 65, {{"mc.r.h1", "fx.f1"}, {"mc.r.h2", "fx.f1"}, {"mc.r.h3", "fx.f1"}, {"mc.r.h4", "fx.f1"}});
    d.step("fall: back to the changing-room corridor");
    through(d, "d209");
    turn(d, "fx.f1");
    through(d, "d216");
    cross(d, "d217");
}

// From the changing-room corridor of floor 2 (36:2) down past the pool and the way character 8
// came back (3:2, 7, the lift hall 9) up in the lift to floor 3, through the chemistry lab to the
// west corridor (43:1), where the picked door 99 leads into the physics lab: tile 13 lies in view
// 2. Back the same way, the lift down to floor 1, round to the pool and by door 263 to the flower
// walk (8:1).
inline void line5ThePhysicsLabsTile(Driver& d) {
    using namespace line5;
    d.step("fall: down to the pool and by the west corridor to the lift");
    turn(d, "fx.f1");
    through(d, "d51");
    turn(d, "fx.f4");
    cross(d, "d46");
    turn(d, "fx.f1");
    through(d, "d40");
    through(d, "d17");
    turn(d, "fx.f4");
    through(d, "d20");
    d.step("fall: the lift up to floor 3, the chemistry lab");
    walk(d, "mc.r.h1");
    through(d, "d257");
    turn(d, "fx.f1");
    through(d, "d105");
    turn(d, "fx.f3");
    through(d, "d104");
    turn(d, "fx.f1");
    d.step("fall: the picked door 99, tile 13");
    cross(d, "d99");
    findAndTake(d, 13, {{"", ""}, {"fx.f4", "fx.f3"}});
    d.step("fall: back down to the flower walk");
    cross(d, "d100");
    turn(d, "fx.f1");
    cross(d, "d103");
    turn(d, "fx.f4");
    through(d, "d106");
    walk(d, "mc.r.h1");
    through(d, "d258");
    turn(d, "fx.f1");
    through(d, "d19");
    turn(d, "fx.f3");
    through(d, "d18");
    through(d, "d39");
    through(d, "d263");
}

// At the flower walk (8:1): the cloud puzzle's first tile taken out of the slot it starts in,
// then into each slot the tile of the number written above it; the plunger (item 74) shows in
// the solved puzzle and is taken.
inline void line5TheCloudTiles(Driver& d) {
    using namespace line5;
    d.step("fall: the cloud puzzle");
    for (int k = 0; k < 6; ++k) {
        const std::string slot = "mc.r.m4.mc.p" + std::to_string(k);
        if (d.frameOf(slot) != 1) act(d, slot);
    }
    for (int k = 0; k < 6; ++k) {
        const int number = std::stoi(d.textOf("mc.r.m4.mc.n" + std::to_string(k)));
        d.click(barSlot(d, 10 + number));
        act(d, "mc.r.m4.mc.p" + std::to_string(k));
    }
    d.frames(30);
    act(d, "mc.r.m4.mc1");
}

namespace line5 {
// The safe tile of each row of the plunger path, as the clue of the flower walk (8:1) marks it:
// its tiles `m<3r + c>` show frame 2 where the path is safe.
inline std::vector<int> safeTiles(Driver& d) {
    std::vector<int> safe;
    for (int k = 0; k < 18; ++k)
        if (d.frameOf("mc.r.t_m43.m" + std::to_string(k)) == 2) safe.push_back(k);
    EXPECT_EQ(safe.size(), 6u) << "one safe tile a row" << d.where();
    return safe;
}
}  // namespace line5

// From the flower walk (8:1) with both plungers into view 2, where the first click plays event
// 27: character 8 borrows the plungers and the player takes her place under the ceiling, at the
// plunger path (8:3).
inline void line5UnderTheCeiling(Driver& d) {
    using namespace line5;
    d.step("fall: event 27, character 8 borrows the plungers");
    turn(d, "fx.f4");
    act(d, "400 200");
}

}  // namespace veskora::testing
