#include "lock_fixture.h"

#include <algorithm>

#include "game/miti/shape_classes.h"

namespace veskora::testing {
namespace {

class ShapeClasses : public LockGame {
protected:
    _23_TuXingTuiLi& first() { return static_cast<_23_TuXingTuiLi&>(puzzle(23)); }
    void openFirst() {
        go(58, 3);
        click("s_m23");
        ASSERT_EQ(inputState(), Input::CloseUp);
    }
    void openLid() {
        hold(_23_TuXingTuiLi::kGreyBlock);
        click("m23.ao");
        ASSERT_EQ(first().re.asInt(), 1);
    }
    // Each button `first`..5 clicked until it shows its class of `answer`.
    void setButtons(const std::string& clip, int id, int from, const std::string& answer) {
        for (int k = from; k < 6; ++k)
            while (puzzle(id).re_arr[0][size_t(k)].asInt() != answer[size_t(k)] - '0') click(clip + ".b" + std::to_string(k));
    }
};

TEST_F(ShapeClasses, TheColumnsAreDrawnAtTheFirstShowingAndTheFirstButtonShowsItsClass) {
    EXPECT_EQ(first().answer(), "") << "nothing drawn before the lock is seen";
    go(58, 3);
    const std::string answer = first().answer();
    ASSERT_EQ(answer.size(), 6u);
    for (size_t k = 0; k < answer.size(); ++k) {
        const ShapeClass& c = _23_TuXingTuiLi::classes()[size_t(answer[k] - '0')];
        EXPECT_NE(c.zm.find(first().re_arr[2][k].asText()), std::string::npos) << k;
        EXPECT_NE(std::count(c.num.begin(), c.num.end(), first().re_arr[1][k].asInt()), 0) << k;
    }
    EXPECT_EQ(first().re_arr[0][0].asInt(), answer[0] - '0');
    EXPECT_EQ(first().re_arr[1].size(), 8u) << "eight entries drawn, six shown";
    EXPECT_EQ(view("m23.b0").currentFrame(), answer[0] - '0' + 1);
}

TEST_F(ShapeClasses, WithItsLidShutTheLockIgnoresItsButtons) {
    openFirst();
    click("m23.b1");
    EXPECT_EQ(first().re_arr[0][1].asInt(), 0);
    click("m23.ok");
    EXPECT_EQ(message(), "");
    item(55)->zt = 2;  // joined to another block
    hold(55);
    click("m23.ao");
    EXPECT_EQ(first().re.asInt(), 0) << "only the single block opens the lid";
}

TEST_F(ShapeClasses, TheClassesOpenDoors225And226AndTheBlockComesBackOut) {
    openFirst();
    openLid();
    EXPECT_FALSE(inBar(55));
    EXPECT_EQ(view("m23.gai").currentFrame(), 2);
    click("m23.b0");
    EXPECT_EQ(first().re_arr[0][0].asInt(), first().answer()[0] - '0') << "the first button is fixed";
    std::string wrong = first().answer();
    wrong[5] = char('0' + (wrong[5] - '0' + 1) % 4);
    setButtons("m23", 23, 1, wrong);
    click("m23.ok");
    EXPECT_EQ(message(), "密码错误。");
    EXPECT_EQ(first().zt, 0);
    setButtons("m23", 23, 1, first().answer());
    click("m23.ok");
    EXPECT_EQ(first().zt, 1);
    EXPECT_EQ(message(), "密码正确，门锁解除。");
    EXPECT_EQ(door(225), kOpen);
    EXPECT_EQ(door(226), kOpen);
    EXPECT_EQ(inputState(), Input::Free);
    click("s_m23");
    ASSERT_EQ(inputState(), Input::CloseUp) << "it opens also when solved";
    click("m23.ok");
    EXPECT_EQ(message(), "门锁已解除。");
    click("m23.ao");
    EXPECT_TRUE(inBar(55));
    EXPECT_EQ(first().re.asInt(), 0);
    EXPECT_EQ(door(225), kOpen) << "the doors stay open";
}

TEST_F(ShapeClasses, TheButtonUnderThePointerIsWhiteAndTheOthersGrey) {
    openFirst();
    const rt::Rect b = view("m23.b2").bounds();
    rt().mouseMove(b.x + b.w / 2, b.y + b.h / 2);
    EXPECT_EQ(view("m23.b2").brightness, 0);
    EXPECT_LT(view("m23.b3").brightness, 0);
    EXPECT_EQ(view("m23.b0").brightness, 0) << "the fixed button takes no tint";
}

TEST_F(ShapeClasses, BeforeTheFirstLockIsSolvedTheSecondRefusesEveryAnswer) {
    go(1, 6);
    click("s_m47");
    click("m47.ok");
    EXPECT_EQ(message(), "密码错误。");
    EXPECT_EQ(puzzle(47).re.asText(), "");
    EXPECT_EQ(puzzle(47).zt, 0);
}

TEST_F(ShapeClasses, TheSecondLockWantsTheClassesAndTheirNumbers) {
    go(58, 3);
    first().zt = 1;
    const std::string answer = first().answer();
    go(1, 6);
    EXPECT_EQ(puzzle(47).re.asText(), answer) << "taken over at its first showing after the first is solved";
    click("s_m47");
    setButtons("m47", 47, 0, answer);
    click("m47.ok");
    EXPECT_EQ(message(), "密码错误。") << "the numbers are still 0";
    for (size_t k = 0; k < answer.size(); ++k) {
        const std::string number = _47_TuXingTuiLi::arr[answer[k] - '0'];
        for (size_t d = 0; d < 2; ++d)
            while (puzzle(47).re_arr[1][2 * k + d].asInt() != number[d] - '0') click("m47.t" + std::to_string(2 * k + d));
    }
    click("m47.ok");
    EXPECT_EQ(puzzle(47).zt, 1);
    EXPECT_EQ(message(), "密码正确，门锁解除。");
    EXPECT_EQ(door(11), kOpen);
    EXPECT_EQ(door(12), kOpen);
    click("s_m47");
    EXPECT_EQ(message(), "门锁已解除。");
    EXPECT_EQ(inputState(), Input::Free);
}

}  // namespace
}  // namespace veskora::testing
