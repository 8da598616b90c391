#pragma once
#include <string>

#include "game/shell/score.h"
#include "support/scenario_driver.h"

namespace veskora::testing {

inline constexpr int kLanguageScreen = -3;  // the title state of a fresh launch

// The stretches the roads to the endings share, each played by clicks only from where the one
// before it left the player.

// From the menu to free play in the empty classroom: a new main game, the name, and the
// opening's cut-scene clicked through. A fresh launch opens on the language screen first; a
// profile's first game offers the tutorial (declined); the name field shows the profile's name.
inline void newMainGame(Driver& d) {
    d.step("a new main game");
    if (d.look()["title"] == kLanguageScreen) d.play(kToMenu);
    d.click("t_newGame");
    if (d.look()["dialog"] == "FirstTime") d.click("no");
    if (d.textOf("ID.t") != "小明") d.send("type 小明");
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

// A save to slot `n` through the options, and the load of it at once, as a long road keeps its
// game on the way; the slots' tips show only at a profile's first save and load (`first`).
inline void saveAndLoad(Driver& d, int n, bool first = true) {
    d.step("saving to slot " + std::to_string(n) + " and loading it");
    const std::string slot = "SL.b" + std::to_string(n);
    const std::string tips = first ? "click SL.tips.mc.go\nclick SL.tips.mc.ok\n" : "";
    const std::string skip = first ? "click SL.tips.mc.skip\n" : "";
    d.play("click b_option\nclick Option.t_save\n" + tips + "click " + slot +
           "\nclick SL.tips.yes\nclick SL.back_btn\nclick Option.t_back\nframes 1\nclick b_option\n"
           "click Option.t_load\n" + skip + "click " + slot + "\nclick SL.tips.yes\n");
    d.until("begin", "true");
    d.frames(2);
}

// What a profile's first ending, a bad one, leaves once its scene has played: the gallery, the
// ending counted in the profile with the player's name, the tips boxes off, and the gallery's
// entry for it showing no score.
inline void expectFirstBadEnding(Driver& d, size_t row, const std::string& title) {
    d.until("title", "2");
    const nlohmann::json gallery = d.look();
    ASSERT_EQ(gallery["title"], 2) << "a bad ending leads to the gallery" << d.where();
    const nlohmann::json& profile = gallery["profile"];
    EXPECT_EQ(profile["endingGot"][row], 1) << d.where();
    EXPECT_EQ(profile["huimu"], 2) << d.where();
    EXPECT_EQ(profile["showTipsBox"], false) << "a profile's first ending switches the tips boxes off";
    EXPECT_EQ(profile["player"][row], "小明") << "a bad ending stores the player's name";
    d.step("the gallery's record of the ending");
    d.click("endingList.m" + std::to_string(row));
    d.frames(2);
    EXPECT_EQ(d.textOf("t_ending"), title) << d.where();
    EXPECT_EQ(d.textOf("t_player"), "小明") << d.where();
    EXPECT_EQ(d.textOf("t_score"), "--") << "a bad ending shows no score" << d.where();
}

// The digits of a code that a story's picture showed on the way (its part `code<digits>`).
inline std::string codeSeenInStory(const Driver& d) {
    for (const std::string& part : d.pictureParts())
        if (part.starts_with("code")) return part.substr(4);
    ADD_FAILURE() << "no story picture showed a code" << d.where();
    return {};
}

// The credits of a main-line or branch ending rolled until the skip shows and the waiting
// screen over them has gone, then skipped: the score screen.
inline void skipCredits(Driver& d) {
    d.step("the credits");
    d.until("credits", "true");
    d.until("waiting", "false");
    d.click("t_skip");
    d.frames(2);
}

// A main-line or branch ending just reached, the profile's `endingsBefore` endings before it:
// the credits with the ending recorded (a first ending switches the tips boxes off), skipped to
// the score screen, whose score and grade follow the time and automatic moves of the run and,
// as the profile's best, are stored with the player's name.
inline void expectScoredEnding(Driver& d, size_t row, int bonus, int endingsBefore = 0) {
    d.until("credits", "true");
    const nlohmann::json credits = d.look();
    ASSERT_EQ(credits["title"], 3) << "the credits follow a main-line or branch ending" << d.where();
    EXPECT_EQ(credits["profile"]["endingGot"][row], 1) << d.where();
    EXPECT_EQ(credits["profile"]["huimu"], endingsBefore + 2) << d.where();
    EXPECT_EQ(credits["profile"]["showTipsBox"], false) << "the first ending switched the tips boxes off";
    skipCredits(d);
    const nlohmann::json score = d.look();
    ASSERT_EQ(score["title"], 4) << "the score screen after the credits" << d.where();
    const nlohmann::json& profile = score["profile"];
    const int moves = std::stoi(profile["autoMove"][row].get<std::string>());
    const PlayScore expected = scorePlay(profile["time_s"][row].get<int>(), moves, bonus, false);
    EXPECT_EQ(score["score"]["score"], expected.score) << d.where();
    EXPECT_EQ(score["score"]["grade"], expected.grade) << d.where();
    EXPECT_EQ(score["score"]["best"], true) << d.where();
    EXPECT_EQ(profile["score"][row], expected.score) << d.where();
    EXPECT_EQ(profile["level"][row], expected.grade) << d.where();
    EXPECT_EQ(profile["player"][row], "小明") << d.where();
}

// From a score screen through the gallery back to the menu.
inline void backToTheMenu(Driver& d) {
    d.step("back to the menu");
    d.click("back");
    d.frames(10);
    d.click("t_menu");
    d.frames(10);
    ASSERT_EQ(d.look()["title"], 0) << "the menu" << d.where();
}

// Slot `n` loaded from the menu.
inline void loadFromTheMenu(Driver& d, int n) {
    d.step("slot " + std::to_string(n) + " loaded from the menu");
    d.play("click t_loadGame\nclick SL.b" + std::to_string(n) + "\nclick SL.tips.yes\n");
    d.until("begin", "true");
    d.frames(2);
}

// The bar slot that holds item `id`, as the bar shows it: its page turned to first (a page
// shows ten cells).
inline std::string barSlot(Driver& d, int id) {
    d.send("wait 400");  // long enough after a last click on the bar that the next makes no double click
    const nlohmann::json state = d.look();
    const nlohmann::json& bar = state["bar"];
    constexpr size_t kCells = 10;
    for (size_t k = 0; k < bar.size(); ++k) {
        if (bar[k] != id) continue;
        const int page = int(k / kCells) + 1;
        if (state["page"] != page) {
            d.click("wpl.p" + std::to_string(page));
            d.send("wait 400");
        }
        return "wpl.mc" + std::to_string(k % kCells);
    }
    ADD_FAILURE() << "item " << id << " is not in the bar" << d.where();
    return "wpl.mc0";
}

// An assembly from the bar split back into its blocks in the inspect view (a double click on
// its cell opens it).
inline void splitAssembly(Driver& d, int assembly) {
    const std::string at = barSlot(d, assembly);
    d.click(at);
    d.click(at);
    d.frames(15);
    d.click("ck.fj");
    d.frames(5);
    EXPECT_EQ(d.look()["message"], "还原成功。") << d.where();
    d.click("ck.back");
    d.frames(5);
}

// The poker lock's open close-up solved as a player reads it: every card shows a suit, and the
// one card that never turns (the first or the last; a click tells which) shows the suit all
// must show.
inline void turnPokerCards(Driver& d) {
    auto card = [](int k) { return "mc.r.m19.b" + std::to_string(k); };
    const int before = d.frameOf(card(0));
    d.click(card(0));
    const bool firstFixed = d.frameOf(card(0)) == before;
    if (!firstFixed) d.click(card(0));
    const std::string suit = d.labelOf(card(firstFixed ? 0 : 8));
    for (int k = 0; k < 9; ++k)
        if (d.labelOf(card(k)) != suit) d.click(card(k));
    d.click("mc.r.m19.ok");
    d.frames(5);
}

namespace line5 {
constexpr int kPaintings = 10;
// Where painting k hangs: room 20 views 4 to 8 hold 1 to 5, room 38 views 4 to 8 hold 6 to 10.
inline int roomOf(int k) { return k <= 5 ? 20 : 38; }
inline std::string hotspotOf(int k) { return "mc.r.h" + std::to_string(k <= 5 ? k : k - 5); }

// The shown paintings whose numbers sum to `target`, keeping those of room `fixed` as they are
// shown now (`shown`); empty when no choice does.
inline std::optional<std::vector<bool>> paintingsFor(int target, const std::vector<bool>& shown, int fixed) {
    for (int mask = 0; mask < (1 << kPaintings); ++mask) {
        std::vector<bool> pick(kPaintings + 1, false);
        int sum = 0;
        bool keeps = true;
        for (int k = 1; k <= kPaintings; ++k) {
            pick[size_t(k)] = mask & (1 << (k - 1));
            if (roomOf(k) == fixed && pick[size_t(k)] != shown[size_t(k)]) keeps = false;
            if (pick[size_t(k)]) sum += k;
        }
        if (keeps && sum == target) return pick;
    }
    return std::nullopt;
}

// The cabinets of the changing room in view whose mark shows an item inside, among `from`..`to`.
inline std::vector<int> markedCabinets(Driver& d, int from, int to) {
    std::vector<int> marked;
    for (int n = from; n <= to; ++n)
        if (d.frameOf("mc.r.c" + std::to_string(n) + ".d1") == 2) marked.push_back(n);
    return marked;
}


// A click, then any story event it started (a companion's remark, a hint) played to its end.
inline void act(Driver& d, const std::string& target) {
    d.click(target);
    d.frames(2);
    d.playStory();
}
inline void through(Driver& d, const std::string& door) {
    d.click("mc.r." + door);
    d.frames(20);
    d.playStory();
    d.until("input", "1");
}
inline void turn(Driver& d, const std::string& arrowOrSpot) { act(d, arrowOrSpot); }

// In view 2 of a showers room: each painting of that room turned to `wanted`, read from its
// frame (1 hidden, k + 1 shown) in its own view.
inline void turnPaintings(Driver& d, int room, const std::vector<bool>& wanted, std::vector<bool>& shown) {
    for (int k = 1; k <= kPaintings; ++k) {
        if (roomOf(k) != room) continue;
        act(d, hotspotOf(k));
        shown[size_t(k)] = d.frameOf("mc.r.m11") == k + 1;
        if (shown[size_t(k)] != wanted[size_t(k)]) act(d, wanted[size_t(k)] ? "mc.r.m11.btn1" : "mc.r.m11.btn2");
        shown[size_t(k)] = wanted[size_t(k)];
        act(d, "fx.f1");
    }
}

// From the girls' changing room (19:1) the cabinet numbered `n` opened and the item in it
// taken: room 20's paintings turned to sum to n first (room 38's, behind the secret door, all
// hidden still), the cabinet then in view 2 (1 to 8) or 3 (9 to 15). Back in 19:1.
inline void cabinetItem(Driver& d, int n, std::vector<bool>& shown) {
    const auto wanted = paintingsFor(n, shown, 38);
    ASSERT_TRUE(wanted) << "no paintings sum to " << n << d.where();
    through(d, "d43");
    turn(d, "fx.f1");
    turnPaintings(d, 20, *wanted, shown);
    turn(d, "fx.f1");
    through(d, "d44");
    turn(d, n <= 8 ? "mc.r.h1" : "mc.r.h2");
    const std::string cabinet = "mc.r.c" + std::to_string(n);
    act(d, cabinet);
    act(d, cabinet + ".mc1");
    turn(d, "fx.f1");
}
}  // namespace line5

// Line 5's way out of its first rooms, from its landing in 19:1 to the pool: the two cabinets
// marked in the girls' changing room, opened by room 20's butterfly paintings, give the two
// halves of the handle; joined, it opens the secret door of room 20 to the boys' showers.
inline void line5ToTheSecretDoor(Driver& d, std::vector<bool>& shown) {
    using namespace line5;
    d.step("line 5: the marked cabinets");
    turn(d, "mc.r.h1");
    std::vector<int> marked = markedCabinets(d, 1, 8);
    turn(d, "fx.f1");
    turn(d, "mc.r.h2");
    for (int n : markedCabinets(d, 9, 15)) marked.push_back(n);
    turn(d, "fx.f1");
    ASSERT_EQ(marked.size(), 2u) << "two cabinets of this room hold the handle's halves" << d.where();
    for (int n : marked) {
        d.step("line 5: cabinet " + std::to_string(n));
        cabinetItem(d, n, shown);
    }
    d.step("line 5: joining the handle");
    const std::string inspected = barSlot(d, 23), held = barSlot(d, 22);
    d.click(inspected);
    d.click(inspected);
    d.frames(15);
    d.click(held);
    d.frames(15);
    d.click("ck.mc");
    d.frames(2);
    d.click("ck.back");
    d.frames(2);
    d.step("line 5: the secret door");
    through(d, "d43");
    turn(d, "fx.f1");
    turn(d, "mc.r.h6");
    d.click(barSlot(d, 23));
    act(d, "mc.r.m12");
    act(d, "mc.r.m12");
    through(d, "d211");
}

// The nine digits carved in the view, read from the clue `tree` lists there (a drawn clue, named
// after what it shows).
inline std::string drawnDigits(Driver& d) {
    for (const std::string& line : d.tree("mc.r")) {
        std::string run;
        for (char c : line) {
            run = c >= '1' && c <= '9' ? run + c : "";
            if (run.size() == 9) return run;
        }
    }
    ADD_FAILURE() << "no nine digits drawn here" << d.where();
    return {};
}

// From the boys' showers (38:2) on line 5 to the pool: the cabinet of the boys' changing room
// marked as holding something gives the code box, opened by the paintings of both showers
// rooms; the nine digits carved in the shower toilets (87:5) open the box and give key 25,
// which opens the changing room's door 42 to the pool, where event 1 plays.
inline void line5ToThePool(Driver& d, std::vector<bool>& shown) {
    using namespace line5;
    d.step("line 5: the boys' changing room");
    turn(d, "fx.f1");
    through(d, "d216");
    turn(d, "mc.r.h1");
    const std::vector<int> marked = markedCabinets(d, 16, 30);
    ASSERT_EQ(marked.size(), 1u) << d.where();
    const int n = marked[0];
    turn(d, "fx.f1");
    through(d, "d215");
    turn(d, "fx.f1");
    d.step("line 5: the paintings for cabinet " + std::to_string(n));
    std::optional<std::vector<bool>> wanted = paintingsFor(n, shown, 20);
    if (!wanted) {
        wanted = paintingsFor(n, shown, 0);
        ASSERT_TRUE(wanted) << d.where();
        through(d, "d212");
        turn(d, "fx.f1");
        turnPaintings(d, 20, *wanted, shown);
        turn(d, "mc.r.h6");
        through(d, "d211");
    }
    turnPaintings(d, 38, *wanted, shown);
    turn(d, "fx.f1");
    through(d, "d216");
    turn(d, "mc.r.h1");
    const std::string cabinet = "mc.r.c" + std::to_string(n);
    act(d, cabinet);
    act(d, cabinet + ".mc1");
    turn(d, "fx.f1");
    d.step("line 5: the code in the shower toilets");
    through(d, "d215");
    turn(d, "fx.f1");
    through(d, "d212");
    turn(d, "fx.f1");
    through(d, "d208");
    turn(d, "mc.r.h4");
    const std::string code = drawnDigits(d);
    d.step("line 5: the code box");
    const std::string box = barSlot(d, 24);
    d.click(box);
    d.click(box);
    d.frames(15);
    act(d, "ck.mc");
    for (char digit : code) d.click(std::string("ck.mc.mc.m.b") + digit);
    act(d, "ck.mc.mc.m.ok");
    act(d, "ck.mc.mc.obj");
    act(d, "ck.back");
    d.step("line 5: door 42 to the pool");
    turn(d, "fx.f1");
    through(d, "d207");
    turn(d, "fx.f1");
    through(d, "d44");
    d.click(barSlot(d, 25));
    act(d, "mc.r.d42");
    through(d, "d42");
    d.step("line 5: event 1 at the pool");
    act(d, "602 440");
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
