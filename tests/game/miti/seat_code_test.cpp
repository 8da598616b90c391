#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/item/item.h"
#include "game/miti/miti_fixture.h"
#include "game/miti/seat_code.h"

namespace veskora::testing {
namespace {

struct StepCase {
    double step;
    std::vector<int> first;  // the digits of seats 1 onwards
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << "step " << c.step; }

class SeatDigits : public ::testing::TestWithParam<StepCase> {};

TEST_P(SeatDigits, RunUpByTheStepAndBackToOnePastNine) {
    const rt::Value digits = _9_Chair::seatDigits(GetParam().step);
    ASSERT_EQ(digits.size(), size_t(_9_Chair::kSeats + 1));
    for (size_t seat = 0; seat < GetParam().first.size(); ++seat) EXPECT_EQ(digits[seat + 1].asInt(), GetParam().first[seat]) << seat + 1;
}

INSTANTIATE_TEST_SUITE_P(Steps, SeatDigits,
                         ::testing::Values(StepCase{1.0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1}},
                                           StepCase{3.0, {1, 4, 7, 1, 4, 7, 1}},
                                           StepCase{2.5, {1, 3, 6, 8, 1, 3}}));

TEST(SeatDigitsEveryStep, AreDigitsOneToNineAndEveryToothIsTheSame) {
    for (int tenths = 10; tenths <= 30; ++tenths) {
        const rt::Value digits = _9_Chair::seatDigits(tenths / 10.0);
        std::vector<int> tooth;
        for (int seat = 1; seat <= _9_Chair::kSeats; ++seat) {
            const int d = digits[seat].asInt();
            ASSERT_GE(d, 1) << tenths;
            ASSERT_LE(d, 9) << tenths;
            if (seat > 1 && d == 1) break;
            tooth.push_back(d);
        }
        for (int seat = 1; seat <= _9_Chair::kSeats; ++seat)
            EXPECT_EQ(digits[seat].asInt(), tooth[size_t(seat - 1) % tooth.size()]) << tenths << " seat " << seat;
    }
}

class SeatCode : public PuzzleGame {
protected:
    Miti& chair() { return *miti(9); }
    static std::string at(const std::string& clip) { return std::string(ui::kViewLayer) + "." + clip; }
    std::vector<int> seats() {
        std::vector<int> out;
        for (int k = 1; k <= _9_Chair::kCodeLength; ++k) out.push_back(chair().re_arr[1][k][1].asInt());
        return out;
    }
    // Turns each wheel from its first frame to the code's digit, then confirms.
    void enterCode() {
        for (int k = 1; k <= _9_Chair::kCodeLength; ++k) {
            const int digit = chair().re_arr[1][k][0].asInt();
            const auto frame = std::find(_9_Chair::sx.begin(), _9_Chair::sx.end(), digit) - _9_Chair::sx.begin();
            for (long n = 0; n < frame; ++n) clickOn(at("m9.t") + std::to_string(k));
        }
        clickOn(at("m9.ok"));
    }
    void openChart() {
        moveTo(44, 3, 1);
        clickOn(at("s_m9"));
        ASSERT_EQ(Main::zt, Input::CloseUp);
    }
};

TEST_F(SeatCode, StageOneSeatsAreFiveReadableSeatsWithTheirDigitsAndNoSeatIsLookedAtYet) {
    EXPECT_TRUE(chair().re.isAbsent());
    const std::vector<int> code = seats();
    EXPECT_EQ(std::set<int>(code.begin(), code.end()).size(), 5u);
    for (int k = 1; k <= _9_Chair::kCodeLength; ++k) {
        EXPECT_GE(code[size_t(k - 1)], 1);
        EXPECT_LE(code[size_t(k - 1)], _9_Chair::kReadable);
        EXPECT_EQ(chair().re_arr[1][k][0], chair().re_arr[0][code[size_t(k - 1)]]);
    }
}

TEST_F(SeatCode, ASeatIsSeenCloseWithItsDigitButSeatFortyShowsNone) {
    chair().re_arr[0][7] = 5;
    moveTo(44, 3, 4);
    clickOn(at("c7"));
    EXPECT_EQ(Room::cam, 6);
    EXPECT_EQ(Room::s_cam, 4);
    EXPECT_EQ(chair().re.asInt(), 7);
    EXPECT_TRUE(onView("t_m9").visible);
    EXPECT_EQ(clip(at("t_m9")).currentFrame(), 5);
    clickOn("fx.f1");
    EXPECT_EQ(Room::cam, 4) << "the arrow leads back to the seats";

    moveTo(44, 3, 5);
    clickOn(at("c40"));
    EXPECT_EQ(Room::cam, 6);
    EXPECT_EQ(Room::s_cam, 5);
    EXPECT_FALSE(onView("t_m9").visible);
}

TEST_F(SeatCode, TheWheelsRunThroughTheirNineDigitsAndNeverShowZero) {
    moveTo(41, 3, 5);
    std::vector<int> shown;
    for (int n = 0; n < 9; ++n) {
        clickOn(at("m9.t1"));
        shown.push_back(_9_Chair::sx[size_t(clip(at("m9.t1")).currentFrame() - 1)]);
    }
    EXPECT_EQ(shown, (std::vector<int>{4, 7, 2, 5, 8, 3, 6, 9, 1}));
    clickOn(at("m9.ok"));
    EXPECT_EQ(message(), "密码错误。");
    EXPECT_EQ(chair().zt, 0);
}

TEST_F(SeatCode, TheChartMarksTheCodeSeatsInOrderAndAnyClickClosesIt) {
    const std::vector<int> code = seats();
    openChart();
    const double marks[] = {0.8, 0.65, 0.5, 0.35, 0.2};
    for (size_t k = 0; k < code.size(); ++k) EXPECT_DOUBLE_EQ(onView("m9.c" + std::to_string(code[k])).alpha, marks[k]);
    clickOn(at("m9.c" + std::to_string(code[0])));
    EXPECT_EQ(onView("m9").alpha, 0);
    EXPECT_NE(Main::zt, Input::CloseUp) << "closed (the first time, the puzzle's hint remark then takes the input)";
}

TEST_F(SeatCode, StageOneGivesTheSpadeKeyAndSendsTheChartBeyondTheReadableSeats) {
    const std::vector<int> first = seats();
    moveTo(41, 3, 5);
    enterCode();
    EXPECT_EQ(message(), "密码正确。");
    EXPECT_EQ(chair().zt, 1);
    EXPECT_EQ(clip(at("m9.mc1")).currentFrame(), 2);
    EXPECT_EQ(clip(at("m9.mc2")).currentFrame(), 1);
    EXPECT_EQ(clip(at("m9.mc1.mc1")).currentFrame(), 42 + 2) << "the spade key lies in the open compartment";

    const std::vector<int> second = seats();
    EXPECT_EQ(std::set<int>(second.begin(), second.end()).size(), 5u);
    for (int seat : second) {
        EXPECT_GE(seat, 40);
        EXPECT_LE(seat, _9_Chair::kSeats);
    }
    openChart();
    for (int seat : second) EXPECT_GT(onView("m9.c" + std::to_string(seat)).alpha, 0) << seat;
    for (int seat : first) EXPECT_EQ(onView("m9.c" + std::to_string(seat)).alpha, 0) << seat;
}

TEST_F(SeatCode, StageTwoOpensTheSecondCompartmentAndThePanelThenStops) {
    moveTo(41, 3, 5);
    enterCode();
    moveTo(41, 3, 5);  // the wheels start again from their first frame
    enterCode();
    EXPECT_EQ(message(), "密码正确。");
    EXPECT_EQ(chair().zt, 2);
    EXPECT_EQ(clip(at("m9.mc2")).currentFrame(), 2);
    EXPECT_EQ(clip(at("m9.mc2.mc1")).currentFrame(), 44 + 2) << "the block lies in the second compartment";
    const int frame = clip(at("m9.t1")).currentFrame();
    clickOn(at("m9.t1"));
    EXPECT_EQ(clip(at("m9.t1")).currentFrame(), frame) << "a solved panel no longer turns";
}

TEST_F(SeatCode, TheMapsPreviewOfThePanelLeavesTheCodeEntered) {
    rt::SymbolDef& preview = rt().library().define("TestPreview");
    preview.place(1, 1, content::at(ui::kView, "RoomView", 0, 0));
    auto clip = rt().library().create<rt::Clip>("TestPreview");
    moveTo(41, 3, 5);
    std::vector<int> entered;
    for (int k = 1; k <= _9_Chair::kCodeLength; ++k) {
        clickOn(at("m9.t") + std::to_string(k));
        entered.push_back(_9_Chair::sx[1]);
    }
    gameRoom()->turn(false, clip, 41, 5);
    for (int k = 1; k <= _9_Chair::kCodeLength; ++k) chair().re_arr[1][k][0] = entered[size_t(k - 1)];
    clickOn(at("m9.ok"));
    EXPECT_EQ(message(), "密码正确。");
}

}  // namespace
}  // namespace veskora::testing
