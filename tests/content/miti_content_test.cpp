/*
 * Checks that the built clip library puts the puzzle clips where the game's views need them. The
 * fixture fills the library and stages the RoomView and Arrows clips; a room is a frame of
 * RoomView, a view a frame of its child "r". The placement table, parsed into a map from clip and
 * place to puzzle number, is first compared with what the views hold and then drives the checks on
 * titles, bounds and overlap. The other tests open single views for the tap panel, the poker
 * cards, a door, the seats and the cabinets.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "content/content.h"
#include "game/miti/card_locks.h"
#include "game/miti/mitis.h"
#include "game/world/room_table.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"

namespace veskora {
namespace {

// Where every puzzle's outer clips stand: puzzle, clip, then room:view places.
const char* const kExpected[] = {
    "0 s_m0 29:1",   "0 m0 29:1",
    "2 m2 9:2 28:2 47:2 75:2 81:2",
    "3 m3 54:2",     "4 m4 8:1",
    "7 m7 29:3",     "7 s_m7 30:2 48:3",
    "8 s_m8 55:1",   "8 m8 55:1",
    "9 s_m9 44:1",   "9 m9 44:1 41:5", "9 t_m9 44:6",
    "10 m10 46:3 46:4", "10 t_m10 46:4",
    "11 m11 20:4 20:5 20:6 20:7 20:8 38:4 38:5 38:6 38:7 38:8",
    "12 m12 20:3",   "13 s_m13 32:1", "13 m13 32:4",
    "14 m14 30:3",   "15 m15 29:4",   "16 m16 30:4",  "17 m17 12:3",
    "18 m18 26:3",   "18 t_m18 26:3",
    "19 s_m19 3:2 17:1", "19 m19 3:2 17:1",
    "20 m20 34:3",   "21 m21 35:5",
    "22 m22 31:3",   "22 t_m22 15:1",
    "23 s_m23 58:3", "23 m23 58:3",   "24 s_m24 41:1", "24 m24 41:1",
    "25 s_m25 51:2 51:3", "25 m25 51:2 51:3",
    "26 s_m26 51:1", "26 m26 51:1",
    "28 m28 17:7",   "29 m29 17:4",   "30 m30 1:3 84:4",
    "31 s_m31 26:2", "31 m31 26:2",   "31 m31_anmen 26:2 27:2",
    "31 chair 10:1 11:2 6:1 7:2 29:2 30:1 25:2 26:1",
    "32 m32 68:1",  "33 m33 68:3",
    "34 s_m34 18:1", "34 m34 18:1",   "35 m35 31:5",
    "36 s_m36 42:1", "36 m36 42:1",   "36 t_m36 1:1",
    "37 s_m37 63:3", "37 m37 63:3",
    "37 m37_p0 21:1", "37 m37_p1 21:2", "37 m37_p2 21:3", "37 m37_p3 57:1", "37 m37_p4 21:4",
    "37 m37_p6 67:3 68:3", "37 m37_p7 58:1",
    "37 m37_pp0 21:1", "37 m37_pp1 21:2", "37 m37_pp2 21:3", "37 m37_pp3 21:4",
    "38 m38_21 1:3", "38 m38_71 21:3", "38 m38_77 22:1",
    "39 m39 24:4 24:5 50:3",          "40 m40 18:2",
    "41 s_m41 76:2", "41 m41 76:2",
    "42 m42 88:6",   "42 t_m42 55:2 51:1 82:3 17:2 88:1 18:2 31:4 83:2",
    "43 m43 8:3",    "43 t_m43 8:1",  "44 m44 89:1",
    "45 m45 9:1 28:1 47:1 75:1 81:1", "46 m46 4:2",
    "47 s_m47 1:6",  "47 m47 1:6",    "48 m37_p5 21:5", "49 m49 7:3 90:1",
    "50 s_m50 23:2", "50 m50 23:2",   "51 s_m51 23:1", "51 m51 23:1",
    "52 m52 35:2",   "52 t_m52 31:6", "52 b_t_m52 31:6", "53 m53 71:1",
    "54 s_m54 79:1", "54 m54 79:1",   "55 s_m55 81:1", "55 m55 81:1",
    "56 s_m56 79:1", "56 m56 79:1",   "57 m37_p2 36:3", "58 m58 27:1", "59 m59 26:1",
    "60 s_m60 56:2", "60 m60 56:2",   "61 s_m61 2:1",  "61 m61 2:1",
    "62 s_m62 17:3", "62 m62 17:3",
};

using Where = std::tuple<std::string, int, int>;  // clip, room, view

// Gives one entry per place: "9 m9 44:1 41:5" becomes {m9, 44, 1} -> 9 and {m9, 41, 5} -> 9. The
// puzzle number is not in the key, so a clip listed under two puzzles, as m37_p2 is under 37 and
// 57, needs different places, or the later line replaces the earlier one.
std::map<Where, int> expected() {
    std::map<Where, int> out;
    for (const char* line : kExpected) {
        std::istringstream in(line);
        int miti;
        // std::stoi stops at the first character that is no digit, so "29:1" itself gives room 29,
        // and the text behind the colon gives view 1.
        std::string clip, place;
        in >> miti >> clip;
        while (in >> place) out[{clip, std::stoi(place), std::stoi(place.substr(place.find(':') + 1))}] = miti;
    }
    return out;
}

// Puzzle clips by their naming rule, and the own clips of the puzzles without an m<id>.
bool isPuzzleClip(const std::string& name) {
    // regex_match wants the whole name to fit: m9, t_m9, b_t_m52 and m37_pp0 pass, but m38_21 and
    // m31_anmen do not, which is why they are listed by name below.
    static const std::regex rule("(b_t_|t_|s_)?m[0-9]+|m37_pp?[0-9]");
    static const std::set<std::string> own = {"m38_21", "m38_71", "m38_77", "m31_anmen", "chair"};
    return std::regex_match(name, rule) || own.count(name);
}

// The comparisons are strict, so boxes that only share an edge are clear of each other: x 0 to 10
// and x 10 to 20 do not overlap, because 10 < 10 is false.
bool overlap(const rt::Rect& a, const rt::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Edges may coincide here: a box that ends at x 600 is still inside a scene 600 wide.
bool inside(const rt::Rect& a, const rt::Rect& b) {
    return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
}

class MitiContentTest : public ::testing::Test {
protected:
    rt::Runtime runtime;
    std::shared_ptr<rt::Clip> scene, arrows;

    MitiContentTest() {
        // The clips below are created by symbol name, so the library has to be filled first.
        buildLibrary(runtime.library());
        scene = runtime.library().create<rt::Clip>("RoomView");
        arrows = runtime.library().create<rt::Clip>("Arrows");
        runtime.stage().addChild(scene);
        runtime.stage().addChild(arrows);
    }

    // Shows room:view and returns its view layer.
    rt::Clip& show(int room, int view) {
        // The layer is looked up after the scene has moved, so that it is the one of the new room.
        // The caller gets a plain reference and no share in ownership; take a new one after each
        // move.
        scene->gotoAndStop(room);
        auto layer = scene->child<rt::Clip>("r");
        layer->gotoAndStop(view);
        return *layer;
    }
};

// Compares both ways: a listed place without its clip fails, and so does a puzzle clip found at a
// place that is not listed.
TEST_F(MitiContentTest, EveryOuterClipStandsWhereThePlacementPutsItAndNowhereElse) {
    std::map<Where, int> found;
    for (const RoomInfo& info : roomTable())
        for (int v = 1; v <= roomViewCount(info.room); ++v) {
            rt::Clip& layer = show(info.room, v);
            for (size_t i = 0; i < layer.numChildren(); ++i) {
                const std::string name = layer.childAt(i)->name;
                if (isPuzzleClip(name)) {
                    const Where where{name, info.room, v};
                    // A new key starts at 0, so the first clip of a name in a view counts 1; a
                    // second one of the same name makes it 2 and fails.
                    EXPECT_EQ(++found[where], 1) << name << " twice in " << info.room << ":" << v;
                }
            }
        }
    std::map<Where, int> want = expected();
    for (auto& [where, miti] : want) EXPECT_TRUE(found.count(where)) << std::get<0>(where) << " " << std::get<1>(where) << ":" << std::get<2>(where);
    for (auto& [where, miti] : found) EXPECT_TRUE(want.count(where)) << "also at " << std::get<0>(where) << " " << std::get<1>(where) << ":" << std::get<2>(where);
}

// Each clip shows its puzzle's title; a close-up rests hidden over its view; everything a
// player clicks lies in the scene, clear of the doors, hotspots, glyphs, state clips, arrows
// and of the other puzzles' objects.
TEST_F(MitiContentTest, EveryClipIsLabelledAndClickable) {
    // The arrows stand on the stage beside the scene, not in the view layer, so their boxes have
    // to be added to the taken ones of each view.
    std::vector<rt::Rect> arrowBoxes;
    for (int n = 1; n <= 4; ++n) arrowBoxes.push_back(arrows->child("f" + std::to_string(n))->bounds());
    // Regroups the table by view, since only clips shown together can cover each other. The map is
    // sorted by clip name, so the clips of a view arrive in that order.
    std::map<std::pair<int, int>, std::vector<std::pair<std::string, int>>> byView;
    for (auto& [where, miti] : expected()) byView[{std::get<1>(where), std::get<2>(where)}].push_back({std::get<0>(where), miti});
    for (auto& [place, clips] : byView) {
        rt::Clip& layer = show(place.first, place.second);
        std::vector<rt::Rect> taken = arrowBoxes;
        for (size_t i = 0; i < layer.numChildren(); ++i)
            if (!isPuzzleClip(layer.childAt(i)->name) && layer.childAt(i)->name != "black")  // the dark lies under all
                taken.push_back(layer.childAt(i)->bounds());
        // All names of the view are gathered before any clip is checked, because the close-up rule
        // asks for a partner that comes later in the sorted order: m9 stands before s_m9.
        std::set<std::string> names;
        for (auto& [clip, miti] : clips) names.insert(clip);
        for (auto& [clip, miti] : clips) {
            const std::string at = clip + " " + std::to_string(place.first) + ":" + std::to_string(place.second);
            auto obj = layer.child<rt::Clip>(clip);
            // ASSERT leaves the whole test, so the pointer is never used when null, but the clips
            // and views that follow then stay unchecked.
            ASSERT_TRUE(obj) << at;
            ASSERT_TRUE(obj->def()) << at;
            // rfind with start 0 can match only at the beginning, which makes it a prefix test.
            // The title only has to occur within one of the labels drawn.
            const std::string label = clip.rfind("b_t_m", 0) == 0 ? "放大" : mitiRow(miti)->title;
            bool labelled = false;
            for (const rt::Box& b : obj->def()->drawing) labelled = labelled || b.label.find(label) != std::string::npos;
            EXPECT_TRUE(labelled) << at;
            const rt::Rect b = obj->bounds();
            EXPECT_TRUE(inside(b, rt::Rect::of(0, 0, 600, 400))) << at;
            // A clip m<id> is a close-up only where its s_ partner stands in the same view. At
            // 44:1 m9 stands with s_m9, so it must have alpha 0 and may cover other things; at
            // 41:5 it stands alone, so it must be visible and clear of the rest.
            const bool closeUp = clip == "m" + std::to_string(miti) && names.count("s_" + clip);
            EXPECT_EQ(obj->alpha, closeUp ? 0 : 1) << at;
            if (closeUp) continue;
            if (clip.rfind("b_t_m", 0) == 0) {
                // Cutting two characters gives the clip it belongs to: b_t_m52 must lie within
                // t_m52. It covers that clip on purpose, so it skips the overlap check and is not
                // added to the taken boxes.
                EXPECT_TRUE(inside(b, layer.child(clip.substr(2))->bounds())) << at;
                continue;
            }
            for (const rt::Rect& other : taken) EXPECT_FALSE(overlap(b, other)) << at;
            // Added only after the check, so that a clip is not compared with itself and each pair
            // is compared once.
            taken.push_back(b);
        }
    }
}

// The tap panel is a locking clip: its item spot takes the place of the placeholder part of
// that name, inside the panel's box.
TEST_F(MitiContentTest, TheTapPanelLocksAndHoldsTheWaterKeysSpot) {
    rt::Clip& layer = show(55, 1);
    auto panel = layer.child<rt::Clip>("s_m8");
    ASSERT_TRUE(panel);
    // Instance and symbol names differ here: the child is called s_m8 but is built from the symbol
    // m8.
    EXPECT_EQ(panel->def()->name, "m8");
    EXPECT_FALSE(panel->child("mc1")) << "the spot stands on the opened frame only";
    panel->gotoAndStop(50);
    int spots = 0;
    // Counted by walking the children, because a lookup by name would give one match and hide a
    // leftover placeholder of the same name.
    for (size_t i = 0; i < panel->numChildren(); ++i) spots += panel->childAt(i)->name == "mc1";
    EXPECT_EQ(spots, 1);
    // The bounds are asked for relative to the panel, so that they can be compared with the first
    // box of the panel's own drawing.
    EXPECT_TRUE(inside(panel->child("mc1")->bounds(panel.get()), panel->def()->drawing[0].rect)) << "drawn inside the panel";
}

// The poker lock's answer is read from its cards: a card shows its suit as its frame's label.
// Each pattern shows one suit on every card, the two patterns different suits, so the card that
// never turns tells the player which suit to turn all the others to.
TEST_F(MitiContentTest, ThePokerCardsShowOneSuitForEachPattern) {
    auto lock = show(3, 2).child<rt::Clip>("s_m19");
    ASSERT_TRUE(lock);
    std::set<std::string> suits[2];
    for (int p = 0; p < 2; ++p)
        for (int k = 0; k < _19_Poker::kCards; ++k) {
            auto card = lock->child<rt::Clip>("b" + std::to_string(k));
            ASSERT_TRUE(card);
            // The pattern has one character per card: '1' turns the card to frame 2, anything else
            // to frame 1. The set keeps a label once, so a size of 1 means that all cards agree.
            card->gotoAndStop(_19_Poker::note[p][k] == '1' ? 2 : 1);
            suits[p].insert(card->currentLabel());
        }
    // Both sizes are asserted before begin() is dereferenced, which would be undefined for an
    // empty set.
    ASSERT_EQ(suits[0].size(), 1u);
    ASSERT_EQ(suits[1].size(), 1u);
    EXPECT_NE(*suits[0].begin(), *suits[1].begin());
    EXPECT_FALSE(suits[0].begin()->empty());
}

// Looks for door side 190 in view 1 of room 89, together with glyph l5. The placement table puts
// m44 in the same view, so the two must not cover each other.
TEST_F(MitiContentTest, TheMovedWallsDoorStandsInTheRoomItThenLeadsTo) {
    rt::Clip& layer = show(89, 1);
    auto door = layer.child<rt::Clip>("d190");
    ASSERT_TRUE(door);
    EXPECT_EQ(door->def()->name, "Door190");
    ASSERT_TRUE(layer.child("l5"));
    EXPECT_FALSE(overlap(door->bounds(), layer.child("m44")->bounds()));
}

// The seats of room 44 and the cabinets of rooms 19 and 37 stand in their views' scene, clear
// of the arrows and hotspots; the cabinets on their block, each holding its item spot once
// open. Seats share the cabinets' names, so they hold no spot that an item placed in a
// cabinet could land on.
TEST_F(MitiContentTest, TheSeatsAndCabinetsStandInTheirViewsAndOnlyCabinetsHoldSpots) {
    // A run of clips c<first> to c<last> in one view, both ends included. The flag says whether a
    // block and item spots are expected there.
    struct Row {
        int room, view, first, last;
        bool cabinets;
    };
    std::vector<rt::Rect> arrowBoxes;
    for (int n = 1; n <= 4; ++n) arrowBoxes.push_back(arrows->child("f" + std::to_string(n))->bounds());
    for (const Row& row : {Row{44, 4, 1, 20, false}, Row{44, 5, 21, 40, false}, Row{19, 2, 1, 8, true},
                           Row{19, 3, 9, 15, true}, Row{37, 2, 16, 30, true}}) {
        rt::Clip& layer = show(row.room, row.view);
        // The block is the child named plain "c", without a number; a view of seats must not have
        // one.
        auto block = layer.child("c");
        EXPECT_EQ(bool(block), row.cabinets) << row.room << ":" << row.view;
        for (int n = row.first; n <= row.last; ++n) {
            const std::string at = "c" + std::to_string(n) + " " + std::to_string(row.room) + ":" + std::to_string(row.view);
            auto clip = layer.child<rt::Clip>("c" + std::to_string(n));
            ASSERT_TRUE(clip) << at;
            const rt::Rect b = clip->bounds();
            EXPECT_TRUE(inside(b, rt::Rect::of(0, 0, 600, 400))) << at;
            for (const rt::Rect& arrow : arrowBoxes) EXPECT_FALSE(overlap(b, arrow)) << at;
            for (size_t i = 0; i < layer.numChildren(); ++i) {
                // Hotspots are recognised by a name that begins with "h", whatever number follows.
                if (layer.childAt(i)->name.rfind("h", 0) == 0) {
                    EXPECT_FALSE(overlap(b, layer.childAt(i)->bounds())) << at;
                }
            }
            if (block) {
                EXPECT_TRUE(inside(b, block->bounds())) << at;
            }
            EXPECT_FALSE(clip->child("mc1")) << at << ": closed, or a seat";
            clip->gotoAndStop(2);
            // One comparison covers both kinds: on frame 2 a cabinet must have its spot, and a
            // seat must still have none.
            EXPECT_EQ(bool(clip->child("mc1")), row.cabinets) << at;
        }
    }
    auto chart = show(44, 1).child<rt::Clip>("m9");
    ASSERT_TRUE(chart);
    EXPECT_TRUE(chart->child("c78"));
    EXPECT_FALSE(chart->child("mc1") || chart->child("mc2")) << "the chart holds marks, not the compartments";
}

}  // namespace
}  // namespace veskora
