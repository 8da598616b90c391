#pragma once
#include <cctype>
#include <string>

#include "support/line3_roads.h"
#include "support/line4_roads.h"

// Line 4 from room 21 (reached by the panel's sign 11, node 10 on the path) to the terrace of
// the fourth floor, where character 6's ending plays: the empty classroom's scene, the picture
// lock of room 21 (node 80), sign 7 lit at door 3, the grey block from the book of room 11,
// the door control panel's screen to floor 3, and the Ophiuchus door to the terrace.

namespace veskora::testing {

namespace line4 {
// The digits of a code drawn below `path`, read from the clue clip that carries it (a drawn
// slip, named after what it shows: "code573", "Code5093").
inline std::string drawnCode(Driver& d, const std::string& path) {
    for (const std::string& line : d.tree(path)) {
        for (const char* mark : {"name=code", "symbol=Code"}) {
            const size_t at = line.find(mark);
            if (at == std::string::npos) continue;
            std::string digits;
            for (size_t k = at + std::string(mark).size(); k < line.size() && std::isdigit(static_cast<unsigned char>(line[k])); ++k)
                digits += line[k];
            if (!digits.empty()) return digits;
        }
    }
    ADD_FAILURE() << "no code drawn below " << path << d.where();
    return {};
}

// The class the shape lock of 58:3 sorts a letter into: its four classes of letter shapes,
// the same in every game (only the letters shown are drawn anew).
inline int shapeClass(char letter) {
    const std::string classes[3] = {"HIX", "MTUVWY", "BCDEK"};
    for (int c = 0; c < 3; ++c)
        if (classes[c].find(letter) != std::string::npos) return c;
    return 3;
}
}  // namespace line4

// From room 21 (21:1): the word scrawled on the girls' toilet's mirror (34:2, read backwards it
// is the picture lock's code), event 4's digits in the ground floor's east corridor (55:2),
// which the code lock of the empty classroom's door 82 (puzzle 60, 56:2) takes; in the
// classroom the scene of character 6's fear (event 3) leads out again by door 81, and the way
// back in gives the heart key from the eye sockets' compartment (32:4). Leaves the player in
// 56:2; returns the mirror's code.
inline std::string line4CToTheEmptyClassroom(Driver& d) {
    using line4::act;
    using line4::go;
    constexpr int kHeartKey = 8;
    d.step("line 4: by the corner and the office to the girls' toilet's mirror");
    line4::walk(d, {"mc.r.d53", "mc.r.d89", "fx.f4", "mc.r.d198", "fx.f4", "fx.f4", "mc.r.d232", "fx.f1", "fx.f1"});
    const std::string mirror = line4::drawnCode(d, "mc.r");
    d.step("line 4: event 4 in the ground floor's east corridor");
    line4::walk(d, {"fx.f1", "mc.r.d86", "fx.f1", "mc.r.d160", "fx.f4"});
    act(d, "602 440");
    d.step("line 4: the code lock of door 82");
    line4::walk(d, {"fx.f1", "mc.r.d159", "fx.f4", "mc.r.s_m60"});
    // The four digits on the wall that character 6 found in event 4's picture.
    line3::turnWheels(d, "mc.r.m60", codeSeenInStory(d), "t");
    act(d, "mc.r.m60.ok");
    EXPECT_EQ(d.look()["message"], "门锁解除。") << d.where();
    d.step("line 4: event 3's scene in the empty classroom");
    act(d, "mc.r.d82");
    act(d, "fx.f4");
    EXPECT_EQ(d.look()["place"]["room"], 56) << "the scene leaves by door 81" << d.where();
    d.step("line 4: the heart key in the compartment");
    line4::walk(d, {"mc.r.d82", "mc.r.h5"});
    line4::take(d, "mc.r.m13.mc1", kHeartKey);
    go(d, "fx.f1");
    go(d, "mc.r.d81");
    return mirror;
}

// From 56:2 back through the office, the e-reading room and the corner to 21:5: the picture
// lock (puzzle 48) takes the mirror's code, then the picture piece (node 80, as node 10 is on
// the path). Returns the screen code drawn in the opened lock.
inline std::string line4CThePictureLock(Driver& d, const std::string& mirror) {
    using line4::act;
    constexpr int kPiece = 28;
    d.step("line 4: back to room 21");
    line4::walk(d, {"mc.r.d85", "mc.r.h1", "mc.r.d231", "fx.f3", "fx.f3", "mc.r.d197", "fx.f3", "mc.r.d90", "mc.r.d54",
                    "fx.f1", "mc.r.h1", "mc.r.h2"});
    d.step("line 4: the picture lock's code");
    line3::turnWheels(d, "mc.r.m37_p5", mirror, "t");
    act(d, "mc.r.m37_p5.m37");
    EXPECT_EQ(d.look()["puzzles"][48]["zt"], 1) << "the code accepted" << d.where();
    d.step("line 4: the picture piece into the lock");
    line4::use(d, kPiece, "mc.r.m37_p5.mc");
    return line4::drawnCode(d, "mc.r.m37_p5");
}

// From 21:5 down the passage to room 1: the rack's key on door 3 (its sign 7 lit by going
// through, with sign 4 unlit and signs 2 and 9 unlit, harmless), back by door 4, the heart key
// on door 25 into classroom 11, where the book holds the grey block (opened in the inspect
// view), and up the passage again to 21:1.
inline void line4CSignSevenAndTheGreyBlock(Driver& d) {
    using line4::act;
    using line4::go;
    constexpr int kHeartKey = 8, kBook = 64, kGreyBlock = 55;
    d.step("line 4: down to room 1");
    line4::walk(d, {"fx.f2", "fx.f1", "fx.f4", "mc.r.d6"});
    go(d, "fx.f3");
    go(d, "fx.f3");
    d.step("line 4: door 3 and sign 7");
    line4::unlockWithRackKey(d, 3);
    if (d.look()["place"]["room"] == 1) act(d, "mc.r.d3");
    EXPECT_EQ(d.look()["signs"]["7"], 1) << d.where();
    d.step("line 4: the heart key on door 25");
    line4::walk(d, {"mc.r.d4", "fx.f1"});
    line4::use(d, kHeartKey, "mc.r.d25");
    act(d, "mc.r.d25");
    d.step("line 4: the grey block in the book");
    line4::take(d, "mc.r.mc1", kBook);
    d.send("wait 400");
    const std::string cell = "wpl.mc" + std::to_string(line4::cellOf(d, kBook));
    d.click(cell);
    d.click(cell);
    d.frames(15);
    d.click("ck.mc");
    d.frames(5);
    d.click("ck.mc.mc.obj");
    d.frames(5);
    d.click("ck.back");
    d.frames(5);
    EXPECT_GE(line4::cellOf(d, kGreyBlock), 0) << "the grey block taken from the book" << d.where();
    d.step("line 4: up the passage to room 21");
    line4::walk(d, {"mc.r.d26", "fx.f3", "mc.r.d5", "fx.f4"});
}

// From 21:1: the door control panel of 31:5, whose screen 1 takes the code drawn in the picture
// lock (the passage from floor 2's east corridor up to floor 3's, door 163); by the corner, the
// office (door 87, freed by sign 7) and the girls' toilet to 56:1, up to floor 3 and on to
// floor 4's east corridor (58:3); the shape lock there opened with the grey block in its lid and
// each letter's class, and the Ophiuchus door (226) to the terrace, answered "打开".
inline void line4CToTheTerrace(Driver& d, const std::string& screenCode) {
    using line4::act;
    constexpr int kGreyBlock = 55, kColumns = 6;
    d.step("line 4: the door control panel's screen 1");
    line4::walk(d, {"mc.r.d53", "mc.r.d89", "mc.r.h2"});
    d.click("mc.r.m35.pic1");
    d.frames(5);
    line3::turnWheels(d, "mc.r.m35.mm", screenCode, "t");
    act(d, "mc.r.m35.mm.ok");
    EXPECT_EQ(d.look()["doors"]["163"], 1) << d.where();
    d.step("line 4: up to floor 4's east corridor");
    line4::walk(d, {"fx.f1", "mc.r.d90", "mc.r.d87", "fx.f4", "mc.r.d232", "fx.f1", "mc.r.d86", "fx.f1", "mc.r.d163",
                    "mc.r.d167", "fx.f4", "mc.r.h2", "mc.r.h1"});
    d.step("line 4: the shape lock");
    act(d, "mc.r.s_m23");
    line4::use(d, kGreyBlock, "mc.r.m23.ao");
    std::string letters;
    for (char c : d.textOf("mc.r.m23.t2"))
        if (std::isupper(static_cast<unsigned char>(c))) letters += c;
    ASSERT_EQ(letters.size(), size_t(kColumns)) << d.where();
    // The first button is set by the lock itself; each of the others counts up one class a click.
    for (int k = 1; k < kColumns; ++k)
        for (int n = 0; n < line4::shapeClass(letters[size_t(k)]); ++n) d.click("mc.r.m23.b" + std::to_string(k));
    act(d, "mc.r.m23.ok");
    EXPECT_EQ(d.look()["message"], "密码正确，门锁解除。") << d.where();
    d.step("line 4: the Ophiuchus door to the terrace");
    act(d, "mc.r.d226");
}

// From the menu on line 4 to the picture lock holding the piece (node 80): the first stretches,
// the panel's sign 11, the empty classroom (doors 81/82 opened, the heart key taken). Returns
// the screen code drawn in the opened lock.
inline std::string line4CFromTheMenuToThePictureLock(Driver& d) {
    line4FromTheMenuToTheKeyRack(d);
    line4ToTheSecondFloorBySign11(d);
    const std::string mirror = line4CToTheEmptyClassroom(d);
    const nlohmann::json classroom = d.look();
    EXPECT_EQ(classroom["place"]["room"], 56) << d.where();
    for (const char* door : {"81", "82"}) EXPECT_EQ(classroom["doors"][door], 1) << door << d.where();
    EXPECT_GE(line4::cellOf(d, 8), 0) << "the heart key taken" << d.where();
    return line4CThePictureLock(d, mirror);
}

// From the picture lock to the terrace, reached with signs 7, 11 and 13 lit and no other, so the
// zodiac trap stays quiet; its ending and the credits after it.
inline void line4CFromThePictureLockToTheCredits(Driver& d, const std::string& screenCode) {
    line4CSignSevenAndTheGreyBlock(d);
    line4CToTheTerrace(d, screenCode);
    const nlohmann::json terrace = d.look();
    EXPECT_EQ(terrace["place"]["room"], 61) << d.where();
    for (const char* lit : {"7", "11", "13"}) EXPECT_EQ(terrace["signs"][lit], 1) << lit << d.where();
    for (const char* unlit : {"1", "2", "3", "4", "5", "6", "8", "9", "10", "12"})
        EXPECT_EQ(terrace["signs"][unlit], 0) << unlit << d.where();
    EXPECT_EQ(terrace["input"], 1) << "the zodiac trap did not fire" << d.where();
    d.step("event 23 on the terrace");
    d.click("602 440");
    d.frames(5);
    EXPECT_EQ(d.look()["story"]["event"], 23) << d.where();
    d.playStory();
}

}  // namespace veskora::testing
