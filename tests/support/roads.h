#pragma once
#include <string>

#include "support/scenario_driver.h"

namespace veskora::testing {

// The stretches the roads to the endings share, each played by clicks only from where the one
// before it left the player.

// From a first run's menu to free play in the empty classroom: a new main game, the name, and
// the opening's cut-scene clicked through.
inline void newMainGame(Driver& d) {
    d.step("a new main game");
    d.play(kToMenu);
    d.click("t_newGame");
    d.click("no");
    d.send("type 小明");
    d.click("ID.ok");
    d.until("begin", "true");
    d.step("the opening");
    d.playStory();
}

// The small eye from view 2 into the dark socket of view 4; event 43 gives the piece and the
// copper coin from the compartment. Leaves the player in view 4.
inline void openSockets(Driver& d) {
    d.step("the eye sockets");
    d.click("fx.f4");
    d.frames(30);
    d.click("mc.r.mc2");
    d.frames(10);
    d.click("fx.f3");
    d.frames(30);
    d.click("mc.r.h5");
    d.frames(30);
    d.click("wpl.mc0");
    d.frames(5);
    d.click("mc.r.m13");
    d.frames(10);
    d.playStory();
}

// From view 4 of the classroom: picture k (views 5 to 8) chooses line k; line 5 is chosen by
// seeing a picture and walking back to view 2 without touching it. The teleport follows and
// lands in the line's first room.
inline void chooseLine(Driver& d, int line) {
    d.step("choosing line " + std::to_string(line));
    // Room 32: view 1 reaches 2 (a4) and 6 (h2); view 2 reaches 3 (a4) and 5 (h1); view 3
    // reaches 7 (h3) and 8 (h4); the pictures' views lead back by a1.
    const char* const roads[] = {"", "fx.f4 mc.r.h1", "mc.r.h2", "fx.f4 fx.f4 mc.r.h3", "fx.f4 fx.f4 mc.r.h4",
                                 "fx.f4 mc.r.h1 fx.f1"};
    d.click("fx.f1");
    d.frames(30);
    std::istringstream road(roads[line]);
    for (std::string target; road >> target;) {
        d.click(target);
        d.frames(30);
    }
    d.click(line == 5 ? "450 150" : "mc.r.m13_" + std::to_string(line));
    d.frames(10);
    d.step("the teleport to line " + std::to_string(line));
    d.playStory();
    d.frames(10);
}

// A profile's first save, to slot `n` through the options, and the load of it at once, as a long
// road keeps its game on the way; the slots' tips show, this being the first save and load.
inline void saveAndLoad(Driver& d, int n) {
    d.step("saving to slot " + std::to_string(n) + " and loading it");
    const std::string slot = "SL.b" + std::to_string(n);
    d.play("click b_option\nclick Option.t_save\nclick SL.tips.mc.go\nclick SL.tips.mc.ok\nclick " + slot +
           "\nclick SL.tips.yes\nclick SL.back_btn\nclick Option.t_back\nframes 1\nclick b_option\n"
           "click Option.t_load\nclick SL.tips.mc.skip\nclick " + slot + "\nclick SL.tips.yes\n");
    d.until("begin", "true");
    d.frames(2);
}

namespace tutorial {
constexpr int kBooks = 10;
inline std::string book(int k) { return "mc.r.m39.book" + std::to_string(k); }
// The pattern each book of the shelf in view shows.
inline std::vector<int> patterns(Driver& d) {
    std::vector<int> shown;
    for (int k = 0; k < kBooks; ++k) shown.push_back(d.frameOf(book(k) + ".mc"));
    return shown;
}
}  // namespace tutorial

// The tutorial from the menu to its score screen: the three scripts of its stretches, and
// between the second and the third the library's green shelf, drawn at random, read as a
// player reads it: the cyan shelf's patterns once the book fills its gap, then the green
// shelf's patterns and which of its books stand pulled; each book where that is wrong is
// pulled or pushed back, and a state follows. A later run starts from the menu (not a first
// run's language screen) and can linger `lingerMs` in free play before the library.
inline void tutorialRoad(Driver& d, bool firstRun = true, int lingerMs = 0) {
    using namespace tutorial;
    d.step("the tutorial to the library");
    std::deque<std::string> opening = linesOf(scenario("story_tutorial.txt"));
    if (!firstRun)
        while (!opening.empty() && opening.front().rfind("click t_test", 0) != 0) opening.pop_front();
    for (const std::string& line : opening) d.send(line);
    if (lingerMs > 0) d.send("wait " + std::to_string(lingerMs));
    std::vector<int> cyan;
    for (const std::string& line : linesOf(scenario("story_tutorial_library.txt"))) {
        d.send(line);
        if (line == "shot story_tutorial_cyan_shelf.png") cyan = patterns(d);
    }
    d.step("pulling the green shelf's books");
    const std::vector<int> green = patterns(d);
    EXPECT_FALSE(cyan.empty() || cyan == green) << "the two shelves differ somewhere" << d.where();
    for (int k = 0; k < kBooks; ++k) {
        const bool pulled = d.frameOf(book(k)) == 2;
        if (pulled != (green[size_t(k)] != cyan[size_t(k)])) d.click(book(k));
    }
    d.send("state");
    d.step("the tutorial to its exit");
    d.play(scenario("story_tutorial_exit.txt"));
}

}  // namespace veskora::testing
