#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "support/drowning_roads.h"
#include "support/roads.h"

namespace veskora::testing {

namespace line3 {
// A click, then any story event it started (a question at a door, a hint) played to its end.
inline void act(Driver& d, const std::string& target, int frames = 10) {
    d.click(target);
    d.frames(frames);
    d.playStory();
}
inline void through(Driver& d, const std::string& door) { act(d, "mc.r." + door, 20); }

// The wall's clue as drawn in view 2 of the classroom: five rows of five digits, each row with
// one digit drawn larger (the markup `print` reports).
struct WallClue {
    std::vector<int> digits;  // 25, row by row
    std::string code;         // the larger digit of each row, row 0 first
};
inline WallClue readWallClue(Driver& d) {
    WallClue clue;
    const std::string big = "<font size='15'>";
    for (int r = 0; r < 5; ++r) {
        const std::string path = "mc.r.s_m7.t" + std::to_string(r);
        const std::string line = d.read("print " + path);
        const size_t at = line.find(" markup=");
        if (at == std::string::npos) {
            ADD_FAILURE() << "row " << r << " of the clue shows no larger digit" << d.where();
            return clue;
        }
        const std::string markup = nlohmann::json::parse(line.substr(at + 8, line.find(" text=\"") - at - 8)).get<std::string>();
        const size_t marked = markup.find(big);
        if (marked != std::string::npos) clue.code += markup[marked + big.size()];
        for (char c : d.textOf(path))
            if (c >= '0' && c <= '9') clue.digits.push_back(c - '0');
    }
    EXPECT_EQ(clue.digits.size(), 25u) << d.where();
    EXPECT_EQ(clue.code.size(), 5u) << d.where();
    return clue;
}

// The wheels of the open lock `lock` (named `wheel` 0, 1, …) turned to `code`, each read
// before it is clicked.
inline void turnWheels(Driver& d, const std::string& lock, const std::string& code, const std::string& wheels = "b") {
    for (size_t k = 0; k < code.size(); ++k) {
        const std::string wheel = lock + "." + wheels + std::to_string(k);
        for (int turn = 0; turn < 10 && d.textOf(wheel) != std::string(1, code[k]); ++turn) d.click(wheel);
        EXPECT_EQ(d.textOf(wheel), std::string(1, code[k])) << d.where();
    }
}

// The figure drawn on the language lab's wall (48:2), the one the blackboard wants: ten rows of
// ten cells, the drawn columns of each row. It is the same figure in every game.
inline bool targetCell(int k) {
    static const std::vector<std::vector<int>> rows = {
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 9}, {0, 2, 3, 6, 7, 9}, {0, 2, 3, 6, 7, 9}, {0, 4, 9},
        {0, 4, 9}, {0, 4, 5, 7, 9}, {0, 2, 3, 4, 5, 6, 7, 9}, {0, 9}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}};
    const std::vector<int>& row = rows[size_t(k / 10)];
    return std::find(row.begin(), row.end(), k % 10) != row.end();
}
}  // namespace line3

// Line 3's way out of the classroom it lands in (30:1): the clue in view 2 read, the bolted
// door to the corridor corner crossed and back (lighting the lion sign, which the whiteboard
// waits for), the whiteboard's passage into classroom 2-1, where the lock opens with the clue's
// larger digits and lights the ram sign, so that the wall can be climbed, each hold as often as
// its digit says: the passage to the language lab opens.
inline line3::WallClue line3ToTheWall(Driver& d) {
    using namespace line3;
    d.step("line 3: the clue in view 2");
    act(d, "fx.f4");
    const WallClue clue = readWallClue(d);
    d.step("line 3: the bolted door and back");
    through(d, "d78");
    through(d, "d77");
    d.step("line 3: the whiteboard");
    act(d, "fx.f3");
    act(d, "mc.r.h1");
    act(d, "mc.r.m14");
    through(d, "d228");
    d.step("line 3: the five-wheel lock");
    act(d, "fx.f3");
    d.click("mc.r.s_m0");
    d.frames(5);
    turnWheels(d, "m0", clue.code);
    act(d, "m0.ok");
    EXPECT_EQ(d.look()["message"], "密码正确。") << d.where();
    act(d, "20 200");
    d.step("line 3: the climbing wall");
    act(d, "mc.r.h1");
    for (size_t k = 0; k < clue.digits.size(); ++k)
        for (int n = 0; n < clue.digits[k]; ++n) d.click("mc.r.m7.b" + std::to_string(k));
    d.frames(10);
    d.playStory();
    d.send("wait 3000");
    d.until("input", "1");
    return clue;
}

// From the wall (29:3) on line 3: through the opened passage to the language lab for the
// eraser, back to the blackboard (30:4), where each cell that differs from the figure on the
// lab's wall is clicked (with the eraser taken, a click on a drawn cell erases it, on an empty
// one draws); the finished figure lights sign 6, which opens the passage from the e-reading room
// to the pool. Then by the corridor corner and the e-reading room to the pool, where event 1
// plays.
inline void line3ToThePool(Driver& d) {
    using namespace line3;
    d.step("line 3: the eraser in the language lab");
    act(d, "fx.f1");
    through(d, "d233");
    act(d, "mc.r.mc1");
    d.step("line 3: back to the blackboard");
    through(d, "d234");
    act(d, "fx.f4");
    through(d, "d227");
    act(d, "fx.f1");
    act(d, "mc.r.h2");
    d.step("line 3: the blackboard");
    for (int k = 0; k < 100; ++k) {
        const std::string cell = "mc.r.m16.mc.c" + std::to_string(k);
        const std::string line = d.read("print " + cell);
        const bool drawn = line.find(" alpha=1") != std::string::npos;
        if (drawn != targetCell(k)) d.click(cell);
    }
    d.frames(5);
    d.playStory();
    EXPECT_EQ(d.look()["message"], "答案正确。") << d.where();
    d.step("line 3: by the e-reading room to the pool");
    act(d, "fx.f1");
    act(d, "fx.f4");
    through(d, "d78");
    act(d, "mc.r.d89");  // unbolted from this side first
    through(d, "d89");
    act(d, "fx.f3");
    through(d, "d238");
    act(d, "fx.f1");
    d.step("line 3: event 1 at the pool");
    act(d, "602 440");
}

// From the pool (17:2) back up by the passage to the e-reading room and its locked door (open
// from this side since the bolt was drawn) to the corridor corner, where event 10, the curse,
// plays at the first click.
inline void line3ToTheCurse(Driver& d) {
    using namespace line3;
    d.step("line 3: back to the corridor corner");
    act(d, "mc.r.h6");
    through(d, "d237");
    act(d, "fx.f4");
    through(d, "d90");
    d.step("line 3: event 10 in the corridor corner");
    act(d, "602 440");
}

// From the corridor corner (22:1) on line 3, with node 23 last: by the door sign 6 opened to
// the east corridor and down its passage to floor 1, where event 4 finds the door code (the
// four digits its picture shows); back up, the code lock of the empty classroom's
// door opened with it; in the classroom the key scene (event 3) begins at the crossing, and the
// picture piece put into the picture of view 6 ends it with the wood key; the scene leaves the
// player in the east corridor (56:2).
inline void line3ToTheWoodKey(Driver& d) {
    using namespace line3;
    d.step("line 3: to the east corridor of floor 1");
    act(d, "fx.f1");
    through(d, "d162");
    act(d, "fx.f1");
    through(d, "d160");
    act(d, "fx.f4");
    d.step("line 3: event 4 finds the door code");
    act(d, "602 440");
    d.step("line 3: the classroom's code lock");
    act(d, "fx.f1");
    through(d, "d159");
    act(d, "fx.f4");
    d.click("mc.r.s_m60");
    d.frames(5);
    turnWheels(d, "m60", codeSeenInStory(d), "t");
    act(d, "m60.ok");
    EXPECT_EQ(d.look()["message"], "门锁解除。") << d.where();
    d.step("line 3: the key scene in the classroom");
    through(d, "d82");
    act(d, "602 440");
    act(d, "mc.r.h2");
    EXPECT_EQ(d.look()["place"]["cam"], 6) << d.where();
    d.click(barSlot(d, 28));
    d.frames(5);
    act(d, "mc.r.m13_2.pazzle");
}

// From the east corridor (56:2) on line 3 with the wood key: by the door to the corridor corner
// and the e-reading room to the door control panel (31:5), whose screen 1 takes the four digits
// drawn inside the completed picture ("5093", the same in every game); its screen opens the
// passage up to floor 3's east corridor, where the wood key opens the art room (51). There the
// first click plays the art room's scene (the white block), the next its rumble, and the next
// passes event 15, which appends node 16.
inline void line3ToTheArtRoom(Driver& d) {
    using namespace line3;
    d.step("line 3: to the door control panel");
    through(d, "d161");
    act(d, "fx.f1");
    through(d, "d89");
    act(d, "mc.r.h2");
    d.step("line 3: the panel's screen 1");
    d.click("mc.r.m35.pic1");
    d.frames(5);
    turnWheels(d, "m35.mm", "5093", "t");
    act(d, "mc.r.m35.mm.ok");
    EXPECT_EQ(d.look()["doors"]["163"], 1) << d.where();
    d.step("line 3: up to the art room");
    act(d, "fx.f1");
    through(d, "d90");
    act(d, "fx.f1");
    through(d, "d162");
    act(d, "fx.f1");
    through(d, "d163");
    act(d, "fx.f4");
    d.click(barSlot(d, 60));
    d.frames(5);
    act(d, "mc.r.d128");
    EXPECT_EQ(d.look()["message"], "门锁解除。") << d.where();
    through(d, "d128");
    d.step("line 3: the art room's scene, its rumble and event 15");
    act(d, "602 440");
    act(d, "602 440");
    act(d, "602 440");
}

// From the art room (51:1) on line 3: back by its bolted door and the screen door to the east
// corridor and into the key classroom (32), whose picture on the far wall (view 4) now shows all
// three spots: the heart key taken from it; then up again to the art room, whose second door
// (51:2) the heart key opens into floor 3's corridor (41:1).
inline void line3ToTheHeartKey(Driver& d) {
    using namespace line3;
    d.step("line 3: back to the key classroom");
    through(d, "d127");
    act(d, "fx.f1");
    through(d, "d164");
    act(d, "fx.f4");
    through(d, "d82");
    d.step("line 3: the heart key in the picture on the far wall");
    act(d, "mc.r.h2");
    act(d, "fx.f1");
    act(d, "mc.r.h5");
    act(d, "mc.r.m13.mc1");
    EXPECT_EQ(d.look()["message"], "得到“红桃钥匙”。") << d.where();
    d.step("line 3: up to the art room's second door");
    act(d, "fx.f1");
    through(d, "d81");
    act(d, "fx.f1");
    through(d, "d163");
    act(d, "fx.f4");
    through(d, "d128");
    act(d, "fx.f4");
    d.click(barSlot(d, 8));
    d.frames(5);
    act(d, "mc.r.d125");
    EXPECT_EQ(d.look()["message"], "门锁解除。") << d.where();
    through(d, "d125");
}

// From the menu on line 3 to the chemistry lab (46:1), with the heart and spade keys.
inline void line3FromTheMenuToTheLab(Driver& d) {
    newMainGame(d);
    openSockets(d);
    chooseLine(d, 3);
    line3ToTheWall(d);
    line3ToThePool(d);
    line3ToTheCurse(d);
    line3ToTheWoodKey(d);
    line3ToTheArtRoom(d);
    line3ToTheHeartKey(d);
    line1SpadeKey(d);
    line1IntoTheLab(d);
}

}  // namespace veskora::testing
