/*
 * Checks the story path, a list of node numbers in a static array, against the rules that extend
 * it and judge it. The tests write the path and the current room straight into static fields, then
 * ask whether an event is the one the last node calls for, or which ending the path has reached.
 * Since that state outlives a test, each row sets up what it needs first.
 */
#include <gtest/gtest.h>

#include "game/juqing/line.h"
#include "game/world/room.h"

namespace veskora {
namespace {

TEST(Line, TheLastNodeCallsForItsEventAndAppendsTheSuccessors) {
    struct Row {
        std::vector<int> path;
        int room, event;
        bool calls;
        std::vector<int> after;
    } rows[] = {
        {{1}, 32, 1, true, {1, 6, 7}},
        {{1, 6, 7}, 32, 1, false, {1, 6, 7}},
        {{5, 8, 9}, 12, 12, true, {5, 8, 9, 15}},
        {{5, 8, 9}, 30, 15, true, {5, 8, 9, 25}},
        {{5, 8, 9, 25}, 27, 16, true, {5, 8, 9, 25, 19}},
        {{}, 32, 1, false, {}},
        {{21}, 32, 21, true, {21}},  // no row for the path: nothing appended
        // Line 5 after declining to follow 8 in room 12 goes on as 5,8,9,15,16 does.
        {{5, 8, 9, 25, 16}, 27, 16, true, {5, 8, 9, 25, 16, 19}},
        {{5, 8, 9, 25, 16, 19}, 72, 18, true, {5, 8, 9, 25, 16, 19, 20}},
        {{5, 8, 9, 25, 16, 19, 20}, 78, 19, true, {5, 8, 9, 25, 16, 19, 20, 26}},
        {{5, 8, 9, 25}, 30, 16, false, {5, 8, 9, 25}},  // node 25 calls for nothing outside rooms 12 and 27
    };
    // The room decides as well as the path: 5, 8, 9 answers to event 12 in room 12 and gains 15,
    // but in room 30 it answers to event 15 and gains 25.
    for (const Row& r : rows) {
        Line::arr = r.path;
        Room::room = r.room;
        EXPECT_EQ(Line::f(r.event), r.calls);
        EXPECT_EQ(Line::arr, r.after);
    }
    // The room is still 30 from the last row. With false as second argument the match is reported,
    // yet the path stays {1}, where the first row gained 6 and 7.
    Line::arr = {1};
    EXPECT_TRUE(Line::f(1, false));
    EXPECT_EQ(Line::arr, std::vector<int>{1});
}

TEST(Line, GotAndTheEndingOfThePath) {
    Line::init();
    Line::arr = {1};
    // An empty request holds for the path; {1, 2} fails on {1} because node 2 is missing.
    EXPECT_TRUE(Line::got({}));
    EXPECT_FALSE(Line::got({1, 2}));
    struct Row {
        std::vector<int> path;
        int index, kind;
    } rows[] = {{{1, 52}, 1, 1}, {{100}, 8, 3}, {{3, 8}, -1, 0}, {{}, -1, 0}};  // -1: no ending reached
    for (const Row& r : rows) {
        Line::arr = r.path;
        EXPECT_EQ(Line::endingIndex(), r.index);
        EXPECT_EQ(Line::endingClass(), r.kind);
    }
    EXPECT_EQ(Line::ending[1].name, "主线结局B（真结局）");
    // The array is static, so a path left here would reach the next test.
    Line::arr.clear();
}

}  // namespace
}  // namespace veskora
