/*
 * Follows puzzle 39 through its three stages, which share one state. Shelf B in view 4 of room 24
 * has a gap that book 64 fills, raising zt to 1. On shelf A in view 5, pulling exactly the books
 * at differing positions raises it to 2 and opens doors 61 and 62. The keyboard in room 50 then
 * wants the same positions as keys, which gives 3 and opens doors 221 and 222. Tests often set zt
 * or a row directly to start at a later stage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/juqing/movie/movie.h"
#include "game/miti/books.h"
#include "lock_fixture.h"

namespace veskora::testing {
namespace {

using Books = _39_Books;

class BooksGame : public LockGame {
protected:
    Miti& books() { return puzzle(39); }
    rt::Value& slot(Books::Slot s) { return books().re_arr[size_t(s)]; }
    static rt::Value row(std::vector<int> v) {
        rt::Value out = rt::Value::array();
        for (int x : v) out.push(x);
        return out;
    }
    std::string book(int k) { return "m39.book" + std::to_string(k); }
    // The cut-scene runs on until its view change has shown; the message and place then.
    void untilChanged() {
        // Playing is tested before the clip is read, since the cut-scene may end first. The limit
        // of 300 frames keeps a missing label from hanging the test, and the extra frame lets the
        // view change take effect.
        for (int i = 0; i < 300 && Movie::playing() && Movie::playing()->mc->currentLabel() != "change"; ++i)
            rt().runFrames(1);
        rt().runFrames(1);
    }
    void playOut() {
        // A click on a blank spot goes with each frame so that the scene keeps moving where it
        // waits for the player. The assertion below catches a scene that outlasts the limit.
        for (int i = 0; i < 3000 && Movie::playing(); ++i) {
            clickAt(kBlankX, kBlankY);
            rt().runFrames(1);
        }
        ASSERT_FALSE(Movie::playing());
        rt().runFrames(2);
    }
    void pressKeys(const std::vector<int>& keys) {
        for (int k : keys) click("m39.b" + std::to_string(k));
    }
};

TEST_F(BooksGame, TheShelvesAlwaysDifferInTwoPositionsAtLeastAndKeepTheirSetUp) {
    std::vector<int> kinds(Books::pic.begin(), Books::pic.end());
    std::sort(kinds.begin(), kinds.end());
    for (int draw = 0; draw < 40; ++draw) {
        // An empty state makes the next visit draw the shelves anew; otherwise all forty rounds
        // would look at the first draw.
        books().re_arr = rt::Value::array();
        go(24, 4);
        int differ = 0;
        std::vector<int> a, b;
        for (size_t k = 0; k < Books::kBooks; ++k) {
            a.push_back(slot(Books::kShelfA)[k].asInt());
            b.push_back(slot(Books::kShelfB)[k].asInt());
            differ += a.back() != b.back();
            EXPECT_EQ(slot(Books::kDiffers)[k].asInt(), a.back() != b.back() ? 1 : 0);
            EXPECT_TRUE(slot(Books::kPulled)[k].asInt() == 0 || slot(Books::kPulled)[k].asInt() == 1);
        }
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        // Both shelves hold the same books in some order. Two such orders can never differ in just
        // one position, so a difference of at least 2 means that they are not identical.
        EXPECT_EQ(a, kinds);
        EXPECT_EQ(b, kinds);
        EXPECT_GE(differ, 2) << "draw " << draw;
        EXPECT_EQ(books().re.asInt(), 6);
        EXPECT_EQ(slot(Books::kPlaced).asInt(), 0);
    }
    const rt::Value drawn = books().re_arr;
    go(24, 5);
    go(50, 3);
    EXPECT_EQ(books().re_arr, drawn) << "drawn once";
}

TEST_F(BooksGame, TheBookGoesIntoTheGapAndComesBackOutWithoutLoweringTheStage) {
    go(24, 4);
    EXPECT_FALSE(view(book(6)).visible) << "shelf B has a gap";
    // Frames count from 1 and kinds from 0, so kind 0 shows frame 1.
    EXPECT_EQ(view(book(0) + ".mc").currentFrame(), slot(Books::kShelfB)[0].asInt() + 1);
    hold(31);
    click(book(6));
    EXPECT_EQ(slot(Books::kPlaced).asInt(), 0) << "another item does not fit";
    EXPECT_EQ(books().zt, 0);
    hold(64);
    clearSounds();
    click(book(6));
    EXPECT_EQ(books().zt, 1);
    EXPECT_EQ(message(), "放上了书本。");
    EXPECT_EQ(sounds(), std::vector<std::string>{"S_on"});
    EXPECT_FALSE(inBar(64));
    EXPECT_TRUE(view(book(6)).visible);
    EXPECT_EQ(view(book(6) + ".mc").currentFrame(), slot(Books::kShelfB)[6].asInt() + 1);
    click(book(6));
    EXPECT_TRUE(inBar(64)) << "taken back";
    EXPECT_EQ(slot(Books::kPlaced).asInt(), 0);
    EXPECT_FALSE(view(book(6)).visible);
    EXPECT_EQ(books().zt, 1) << "stage 1 stays done";
}

TEST_F(BooksGame, ABookThatAFullBarCannotTakeStaysInTheGap) {
    go(24, 4);
    hold(64);
    click(book(6));
    // Adds items 0, 1, 2 and so on until the bar refuses one. The book is already in the gap by
    // then, so no cell is left for it to return to.
    for (int id = 0; Wpl::addItem(id); ++id) {
    }
    click(book(6));
    EXPECT_FALSE(inBar(64));
    EXPECT_EQ(slot(Books::kPlaced).asInt(), 1);
    EXPECT_TRUE(view(book(6)).visible);
}

TEST_F(BooksGame, PullingTheDifferingBooksMovesTheBookcaseAsideAndOpensDoors61) {
    go(24, 5);
    click(book(0));
    EXPECT_EQ(view(book(0)).currentFrame(), 1) << "nothing moves before the gap is filled";
    books().zt = 1;
    // Positions 0 and 3 differ while only book 2 is pulled. Clicking 0 gives {0, 2}, clicking 2
    // pushes it back and gives {0}, and clicking 3 gives {0, 3}, which matches and solves the
    // shelf.
    slot(Books::kDiffers) = row({1, 0, 0, 1, 0, 0, 0, 0, 0, 0});
    slot(Books::kPulled) = row({0, 0, 1, 0, 0, 0, 0, 0, 0, 0});
    // The rows were changed behind the view's back, so it is entered again to show them.
    go(24, 5);
    EXPECT_EQ(view(book(2)).currentFrame(), 2) << "pulled as drawn";
    EXPECT_EQ(view(book(3) + ".mc").currentFrame(), slot(Books::kShelfA)[3].asInt() + 1);
    click(book(0));
    click(book(2));
    EXPECT_EQ(view(book(2)).currentFrame(), 1);
    EXPECT_EQ(books().zt, 1);
    EXPECT_NE(door(61), kOpen);
    click(book(3));
    EXPECT_EQ(books().zt, 2);
    EXPECT_EQ(message(), "答案正确。");
    EXPECT_EQ(door(61), kOpen);
    EXPECT_EQ(door(62), kOpen);
    ASSERT_TRUE(Movie::playing());
    untilChanged();
    // The scene shows the bookcase in view 3 and returns to view 5 when it has played out.
    EXPECT_EQ(Room::cam, 3);
    EXPECT_EQ(message(), "柜子移开了。");
    EXPECT_EQ(view("m39_bookcase").currentFrame(), 2);
    playOut();
    EXPECT_EQ(Room::cam, 5);
    click(book(1));
    EXPECT_EQ(message(), "答案正确。");
    EXPECT_EQ(view(book(1)).currentFrame(), 1) << "a solved shelf stays";
}

TEST_F(BooksGame, PulledStatesDrawnRightSolveOnTheFirstClickOfView5) {
    go(24, 5);
    books().zt = 1;
    slot(Books::kPulled) = slot(Books::kDiffers);
    go(24, 5);
    // No book is moved: the comparison runs on a click anywhere in the view, so a lucky draw is
    // solved this way.
    clickAt(300, 380);  // beside the shelf
    EXPECT_EQ(books().zt, 2);
    EXPECT_TRUE(Movie::playing());
}

TEST_F(BooksGame, TheKeysOfTheDifferingPositionsPlayedOnceEachOpenDoors221) {
    go(50, 3);
    // Keys 2 and 5 are now the answer, in either order.
    slot(Books::kDiffers) = row({0, 0, 1, 0, 0, 1, 0, 0, 0, 0});
    struct Case {
        double stage;
        std::vector<int> keys;
        bool opens;
    };
    // The opening case stands last because it moves the stage to 3 and starts a cut-scene.
    const Case cases[] = {
        {2, {2, 2, 5}, false},  // a key twice
        {2, {3, 2, 5}, false},  // a key whose books agree
        {1, {2, 5}, false},     // before the shelf is right
        {2, {5, 2}, true},
    };
    for (const Case& c : cases) {
        // The stage is set before the view is entered, as entering is what starts the fresh
        // attempt.
        books().zt = c.stage;
        go(50, 3);  // a fresh attempt
        pressKeys(c.keys);
        EXPECT_EQ(books().zt == 3, c.opens) << c.keys.size();
        if (c.opens) break;
        pressKeys({2, 5});
        EXPECT_NE(books().zt, 3) << "spoilt until the keyboard is drawn again";
    }
    EXPECT_EQ(door(221), kOpen);
    EXPECT_EQ(door(222), kOpen);
    untilChanged();
    EXPECT_EQ(Room::cam, 2);
    EXPECT_EQ(message(), "门锁解除。");
}

TEST_F(BooksGame, APressedKeyShowsUntilTheClickEnds) {
    go(50, 3);
    const rt::Rect b = screen(std::string(ui::kViewLayer) + ".m39.b4").bounds();
    clearSounds();
    // Press and release are sent apart so that the key can be looked at while it is held down.
    rt().mouseDown(b.x + 2, b.y + 2);
    EXPECT_DOUBLE_EQ(view("m39.b4").alpha, 0.4);
    EXPECT_DOUBLE_EQ(view("m39.b3").alpha, 0);
    EXPECT_EQ(sounds(), std::vector<std::string>{"S_select"});
    rt().mouseUp(b.x + 2, b.y + 2);
    EXPECT_DOUBLE_EQ(view("m39.b4").alpha, 0);
}

}  // namespace
}  // namespace veskora::testing
