#pragma once
#include <string>
#include <vector>

#include "game/shell/score.h"
#include "support/line3_blocks_roads.h"

namespace veskora::testing {

// At the chair board of classroom 2-4 (26:2) on line 3, with all eight classrooms seen, put
// right; the secret door to the platform (27), where event 16 plays at the first click (the
// arrow trap, character 2's apparition and the basement map).
inline void line3ChairBoard(Driver& d, const ChairLayouts& layouts) {
    using namespace line3;
    d.step("line 3: to the chair board");
    walkTo(d, 2, 26);
    act(d, "mc.r.s_m31");
    d.step("line 3: the chair board put right");
    arrangeChairBoard(d, layouts);
    EXPECT_EQ(d.look()["doors"]["261"], 1) << d.where();
    d.step("line 3: the secret door to the platform");
    through(d, "d261");
    d.step("line 3: event 16 on the platform");
    act(d, "602 440");
}

namespace line3 {
// The stepper prompt of a wheel socket: the question, the choices, then choice line `choice`
// (1 "转动手轮", 2 "取出手轮").
inline void turnSocket(Driver& d, const std::string& socket, int choice) {
    d.click(socket);
    d.click(socket);
    act(d, "s" + std::to_string(choice), 30);
    d.until("input", "1");
}
}  // namespace line3

// From the platform (27:2) on line 3 down to the control room of the first basement (72): the
// green wheel taken out of the platform's compartment; at the pool (17:7) it replaces the red
// wheel in the pool's socket and drains the pool, which opens the pool's lower views; the red
// wheel in the socket of door 201 (17:4) opens it and crosses into the front corridor (73); the
// water key opens the control room's door there.
inline void line3PlatformToTheControlRoom(Driver& d) {
    using namespace line3;
    constexpr int kGreenWheel = 75, kRedWheel = 56;
    d.step("line 3: the green wheel out of the platform's compartment");
    act(d, "fx.f1", 30);
    turnSocket(d, "mc.r.m58.mc.sl", 2);
    ASSERT_TRUE(carried(d).count(kGreenWheel)) << d.where();
    d.step("line 3: the pool drained with the green wheel");
    walkTo(d, 1, 17);
    for (int turn = 0; turn < 2 && d.look()["place"]["cam"] != 1; ++turn) act(d, "fx.f1", 30);
    act(d, "mc.r.h7", 30);
    hold(d, kGreenWheel);
    act(d, "mc.r.m28");
    EXPECT_TRUE(carried(d).count(kRedWheel)) << "the red wheel given back" << d.where();
    turnSocket(d, "mc.r.m28", 1);
    EXPECT_EQ(d.look()["puzzles"][28]["zt"], 1) << "the pool drained" << d.where();
    d.step("line 3: door 201 with the red wheel");
    act(d, "fx.f1", 30);
    act(d, "mc.r.h2", 30);
    hold(d, kRedWheel);
    act(d, "mc.r.m29");
    turnSocket(d, "mc.r.m29", 1);
    EXPECT_EQ(d.look()["place"]["room"], 73) << d.where();
    d.step("line 3: the control room's door with the water key");
    act(d, "fx.f1", 30);
    hold(d, 61);
    act(d, "mc.r.d146");
    EXPECT_EQ(d.look()["message"], "门锁解除。") << d.where();
    through(d, "d146");
}

// After event 18's desperate rescue on line 3, character 1 alone in the back corridor of the
// first basement (71:2), where the map's walk is refused: the switch beside the electric screen
// turned off, up into the changing-room corridor (18), its bolted door to the pool (17:3), and by
// the passage of the pool's view 6 and the e-reading room to the corridor corner (22:1).
inline void line3AloneToTheCorridorCorner(Driver& d) {
    using namespace line3;
    d.step("line 3: alone, the electric screen switched off");
    act(d, "fx.f1", 30);
    act(d, "mc.r.m53.mc");
    EXPECT_EQ(d.look()["message"], "电门关闭。") << d.where();
    through(d, "d140");
    d.step("line 3: alone, by the pool");
    act(d, "fx.f4", 30);
    act(d, "mc.r.d46");
    through(d, "d46");
    act(d, "fx.f1", 30);
    act(d, "fx.f1", 30);
    act(d, "mc.r.h6", 30);
    through(d, "d237");
    d.step("line 3: alone, to the corridor corner");
    act(d, "fx.f4", 30);
    through(d, "d90");
}

// After event 18's hesitation on line 3, with character 4 and the silver coin in the back
// corridor of the first basement (71:2): down the stairs to the second basement's back corridor,
// the water key on the door to the coin room (79), whose lock of two coins takes the copper and
// the silver coin and opens the secret room (78).
inline void line3ToTheSecretRoom(Driver& d) {
    using namespace line3;
    d.step("line 3: down to the coin room");
    act(d, "fx.f1", 30);
    through(d, "d141");
    act(d, "fx.f4", 30);
    hold(d, 61);
    act(d, "mc.r.d149");
    EXPECT_EQ(d.look()["message"], "门锁解除。") << d.where();
    through(d, "d149");
    d.step("line 3: the two coins");
    act(d, "mc.r.s_m56");
    hold(d, 71);
    act(d, "m56.mc0");
    hold(d, 72);
    act(d, "m56.mc1");
    EXPECT_EQ(d.look()["doors"]["153"], 1) << d.where();
    through(d, "d153");
}

// A click that starts the ending's scene, played to its end by clicks; a shot of the screen is
// taken when it names the ending reached (`shot` empty: none).
inline void playEndingScene(Driver& d, const std::string& shot) {
    d.click("602 440");
    d.frames(2);
    for (int k = 0; k < 400; ++k) {
        const nlohmann::json now = d.look();
        if (now["dialogue"].is_string() && now["dialogue"].get<std::string>().find("达成") != std::string::npos) break;
        if (now["story"]["event"] == -1 && now["movie"].is_null()) break;
        d.click("602 440");
        d.send("wait 1500");
    }
    if (!shot.empty()) d.send("shot " + shot);
    d.playStory();
}


}  // namespace veskora::testing
