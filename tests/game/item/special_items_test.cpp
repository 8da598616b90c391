/*
 * Tests the items that have behaviour of their own, mostly through clicks on their inspect
 * picture: the code box, book, card, coordinate note, lighter and beakers. A typical test carries
 * an item, inspects it, clicks ck.mc or a child of its state clip, and reads the resulting state,
 * message or bar. Some results depend on a puzzle's value, which the test sets before the redraw
 * that uses it. The beaker tests add a held item, which is poured into the inspected one.
 */
#include <gtest/gtest.h>

#include "game/item/beaker.h"
#include "game/item/coord_note.h"
#include "game/item/special_items.h"
#include "game/miti/miti.h"
#include "support/item_fixture.h"

namespace veskora::testing {
namespace {

class Specials : public ItemsInPlay {
protected:
    // A click on a named child of the inspect picture's state clip.
    void clickInPicture(const std::string& child) { clickOn("ck.mc.mc." + child); }
    // Sends the mouse down and up at the same point, the centre of the child's bounds, so that it
    // counts as a press and not a drag.
    void pressInPicture(const std::string& child) {
        const rt::Rect b = screen("ck.mc.mc." + child).bounds();
        rt().mouseDown(b.x + b.w / 2, b.y + b.h / 2);
        rt().mouseUp(b.x + b.w / 2, b.y + b.h / 2);
    }
    void type(const std::string& digits) {
        for (char d : digits) pressInPicture(std::string("m.b") + d);
    }
    // Casting to a reference throws if item 24 has another class, so the test fails instead of
    // reading the wrong type.
    _24_Box& box() { return dynamic_cast<_24_Box&>(it(24)); }
};

TEST_F(Specials, TheBoxOpensOnItsCodeAndWrongDigitsStayUntilReset) {
    carry(24);
    inspect(24);
    clickOn("ck.mc");  // the keypad
    ASSERT_EQ(clip("ck.mc.mc").currentFrame(), 2);
    // A failed try is not cleared. The nine right digits land behind this 1, giving 1617254938,
    // and are refused until reset empties the entry.
    type("1");
    clickInPicture("m.ok");
    EXPECT_EQ(message(), "密码错误。");
    type("617254938");
    clickInPicture("m.ok");
    EXPECT_EQ(it(24).zt, 1) << "appended to the wrong digit";
    EXPECT_EQ(box().mm, "1617254938");
    clickInPicture("m.reset");
    EXPECT_EQ(message(), "密码已重置。");
    type("617254938");
    clickInPicture("m.ok");
    EXPECT_EQ(it(24).zt, 3);
    EXPECT_EQ(clip("ck.mc.mc").currentFrame(), 3);
    // Taking the content swaps box 24 for key 25 in the bar and moves the inspect view to the key.
    clickInPicture("obj");
    EXPECT_FALSE(inBar(24));
    EXPECT_TRUE(inBar(25));
    EXPECT_EQ(Wpl::ck_item, 25);
    EXPECT_EQ(html(), "得到“<font color='#00ff00'>方块钥匙</font>”。");
}

TEST_F(Specials, TheBookGivesItsBlockOnce) {
    carry(64);
    inspect(64);
    clickOn("ck.mc");
    clickInPicture("obj");
    EXPECT_TRUE(inBar(55));
    EXPECT_EQ(Wpl::ck_item, 55);
    settle();
    clickOn("ck.back");
    // Closing the view finishes on the next frame, so one is run before the book is inspected
    // again.
    rt().runFrames(1);
    inspect(64);
    clickOn("ck.mc");
    EXPECT_EQ(clip("ck.mc.mc.obj").alpha, 0) << "an empty page";
}

TEST_F(Specials, TheCardTurnsBetweenItsBackAndItsFront) {
    // Fixed before the card is turned, because the characters on its back depend on this puzzle: 3
    // shows as 5%.
    miti(22)->re = 3;
    carry(39);
    inspect(39);
    clickOn("ck.mc");
    EXPECT_EQ(text("ck.mc.mc.t").text(), "5%");
    EXPECT_EQ(message(), "磁卡背面还有两个字符。");
    clickOn("ck.mc");
    EXPECT_EQ(clip("ck.mc.mc").currentFrame(), 1);
    EXPECT_EQ(message(), "一张磁卡。");
}

// The note's values come into being the first time it is drawn, and stay.
TEST_F(Specials, TheCoordinateNoteDrawsItsRectangleOnceAndWritesIt) {
    Miti& lock = *miti(24);
    EXPECT_TRUE(lock.re_arr[0].isAbsent());
    carry(41);
    ASSERT_FALSE(lock.re_arr[0].isAbsent());
    const rt::Value drawn = lock.re_arr;
    // Known values replace the drawn ones so that the text can be checked: 2 reads 120°W, 5 reads
    // 30°W, 3 reads 45°N and 7 reads 15°S.
    lock.re_arr = rt::Value::Array{2, 5, 3, 7};
    gameRoom()->turn();
    EXPECT_EQ(text("wpl.mc0.mc.t").text(), "120°W →   30°W ←   45°N ↓   15°S ↑");
    inspect(41);
    EXPECT_EQ(lock.re_arr, rt::Value(rt::Value::Array{2, 5, 3, 7})) << "never drawn again";
    EXPECT_NE(drawn[0].asInt(), -1);
}

// Seen lying in the opened lock, the note is drawn: its values are drawn there, once.
TEST_F(Specials, TheCoordinateNoteSeenInTheWorldDrawsItsValues) {
    Miti& lock = *miti(24);
    goTo(36, 2, 3);
    EXPECT_TRUE(lock.re_arr[0].isAbsent()) << "its lock is still shut";
    miti(57)->zt = 1;  // the wheel lock holding it opened
    // The redraw is what makes the note visible in the opened lock, and with it come the values.
    gameRoom()->turn();
    ASSERT_TRUE(lock.re_arr[0].isNumber());
    const rt::Value& v = lock.re_arr;
    EXPECT_EQ(text("mc.r.m37_p2.mc1.mc.t").text(),
              coordinateText({v[0].asInt(), v[1].asInt(), v[2].asInt(), v[3].asInt()}));
}

TEST_F(Specials, TheLighterAppearsOnlyInTheBalconyEnteredFirst) {
    // The lighter has no place until one of the two balconies is entered. Room 65 comes first and
    // fixes {65, 1}, and entering 66 later must not move it.
    EXPECT_EQ(it(67).p.size(), 0u);
    goTo(65, 4, 1);
    EXPECT_EQ(it(67).p, rt::Value(rt::Value::Array{65, 1}));
    goTo(66, 4, 1);
    EXPECT_EQ(it(67).p[0].asInt(), 65) << "placed for good";
}

TEST_F(Specials, TheSoakedNoteShowsTheFrameThePiKeypadWants) {
    goTo(6, 1, 2);
    it(31).zt = 2;
    miti(18)->re = 9;
    gameRoom()->turn();
    EXPECT_EQ(clip("mc.r.mc1.mc").currentFrame(), 9);
}

TEST_F(Specials, TheTileShowsItsBackUntilTheViewOpensAgain) {
    carry(14);
    inspect(14);
    clickOn("ck.mc");
    EXPECT_EQ(clip("ck.mc.mc").currentFrame(), 2);
}

class BeakersInPlay : public ItemsInPlay {
protected:
    // The inspected beaker receives and the held item is the source; the click on the picture does
    // the pouring.
    void pourInto(int inspected, int held) {
        inspect(inspected);
        hold(held);
        clickOn("ck.mc");
    }
};

TEST_F(BeakersInPlay, BottlesFillAndPoursMix) {
    carry(18);
    carry(21);
    carry(19);
    carry(20);
    pourInto(18, 19);
    EXPECT_EQ(it(18).zt, 3);
    EXPECT_EQ(message(), "烧杯里盛有3号试剂。");
    EXPECT_TRUE(inBar(19)) << "a bottle is never used up";
    settle();
    clickOn("ck.back");
    settle();
    rt().runFrames(1);
    inspect(21);
    hold(20);
    clickOn("ck.mc");
    EXPECT_EQ(it(21).zt, 7);
    settle();
    // Beaker 21 is still being inspected, so only the hand changes. It holds 7 and receives 3,
    // which makes 10, records the parts as {7, 3} and leaves beaker 18 empty.
    hold(18);
    clickOn("ck.mc");
    EXPECT_EQ(it(21).zt, 10);
    EXPECT_EQ(it(21).mix, rt::Value(rt::Value::Array{7, 3}));
    EXPECT_EQ(it(18).zt, 0);
    EXPECT_EQ(message(), "配制成功，得到10号试剂，稍带苦杏仁味。");
    EXPECT_EQ(text("ck.fj").text(), "清空");
    EXPECT_FALSE(anyBeakerExploded());
}

TEST_F(BeakersInPlay, AFilledBeakerRefusesABottleAndEmptiesOnItsButton) {
    carry(18);
    carry(19);
    // The state is set directly, without a pour. The refused bottle must leave it at 7, and only
    // the button brings it to 0.
    it(18).zt = 7;
    pourInto(18, 19);
    EXPECT_EQ(message(), "烧杯已盛有试剂。");
    EXPECT_EQ(it(18).zt, 7);
    settle();
    clickOn("ck.fj");
    EXPECT_EQ(it(18).zt, 0);
    EXPECT_EQ(message(), "烧杯已清空。");
    EXPECT_EQ(text("ck.fj").text(), "");
}

TEST_F(BeakersInPlay, AComponentPouredBackExplodes) {
    carry(18);
    carry(21);
    // Beaker 18 holds 5, mixed from 2 and 3, and beaker 21 holds 3, one of those parts. Pouring it
    // in sets off the explosion, and the source is emptied all the same.
    it(18).zt = 5;
    it(18).mix = rt::Value::Array{2, 3};
    it(21).zt = 3;
    pourInto(18, 21);
    EXPECT_TRUE(dynamic_cast<Beaker&>(it(18)).gameover);
    EXPECT_TRUE(anyBeakerExploded());
    EXPECT_EQ(it(21).zt, 0);
}

TEST_F(BeakersInPlay, BeakerSeventeenLiesOnTheSpotWhoseCloseUpOpens) {
    const rt::Value& p = it(17).p;
    ASSERT_EQ(p[0].asInt(), 46);
    const int spot = p[1].asInt();
    EXPECT_TRUE(spot == 10 || spot == 13 || spot == 16 || spot == 19) << spot;
    // The spot is drawn anew for each game, so the view is worked out from it: spot 10 is seen in
    // view 6 and spot 19 in view 15.
    goTo(46, 3, spot - 4);
    EXPECT_TRUE(it(17).getPath(false)) << "the view that holds it shows it";
}

}  // namespace
}  // namespace veskora::testing
