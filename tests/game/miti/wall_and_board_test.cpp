#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/common/sounds.h"
#include "game/miti/chair_board.h"
#include "game/miti/climbing_wall.h"
#include "game/world/door.h"
#include "game/world/map.h"
#include "game/world/room.h"
#include "game/world/room_table.h"
#include "support/movie_fixture.h"

namespace veskora::testing {
namespace {

// A random source that answers `values` in turn.
std::function<double()> answering(std::vector<double> values) {
    auto next = std::make_shared<size_t>(0);
    return [values, next] { return values.at((*next)++); };
}

std::vector<double> times(int n, double value) { return std::vector<double>(size_t(n), value); }

std::vector<double> operator+(std::vector<double> a, const std::vector<double>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(WallClue, IsDrawnAgainWhenAllZerosAndMarksOneCellPerRow) {
    std::vector<double> digits;  // 0.39 still gives 0, which is twice as likely as 1, 2 or 3
    for (int k = 0; k < 25; ++k) digits.push_back(std::vector<double>{0.39, 0.45, 0.65, 0.85}[size_t(k % 4)]);
    const rt::Value clue = drawWallClue(answering(times(25, 0.1) + digits + std::vector<double>{0, 0.25, 0.45, 0.65, 0.99}));
    for (size_t k = 0; k < 25; ++k) EXPECT_EQ(clue[0][k].asInt(), int(k % 4)) << k;
    EXPECT_EQ(clue[1], rt::Value(rt::Value::Array{0, 6, 12, 18, 24}));
}

TEST(ChairBoard, TheTargetIsDrawnAgainUntilTheClassroomPositionsDiffer) {
    // Each 0 takes the first layout left: the identity. Then a target alike in positions 0 to
    // 7 but not in 8 to 11, which would start solved; then one that differs at position 0.
    const auto identity = times(12, 0);
    const auto sameClassrooms = times(8, 0) + times(4, 0.99);
    const rt::Value drawn = drawChairBoard(answering(identity + identity + sameClassrooms + times(12, 0.99)));
    for (size_t k = 0; k < 12; ++k) EXPECT_EQ(drawn[0][k].asInt(), int(k));
    for (size_t k = 0; k < 12; ++k) EXPECT_EQ(drawn[1][k].asInt(), int(11 - k)) << k;
}

class Arrangement : public MovieTest {
protected:
    static std::string at(const std::string& path) { return std::string(ui::kViewLayer) + "." + path; }
    void go(int room, int view) { moveTo(room, roomInfo(room)->floor, view); }
    std::string message() { return text(ui::kMessage).text(); }
    // Plays the cut-scene playing to its end, clicking on each line.
    void playOut() {
        while (untilWaiting()) click();
    }
};

// The wall wants one click on hold 0, two on hold 6 and three on hold 24; the other holds 0.
class Wall : public Arrangement {
protected:
    Miti& wall() { return *miti(7); }
    void SetUp() override {
        Arrangement::SetUp();
        rt::Value digits = rt::Value::array();
        for (int k = 0; k < 25; ++k) digits.push(k == 0 ? 1 : k == 6 ? 2 : k == 24 ? 3 : 0);
        wall().re_arr = rt::Value::Array{digits, rt::Value::Array{0, 6, 12, 18, 24}};
        gameDoors()->letter[1].active = 1;
        go(29, 3);
    }
    void clickHold(int k, int n = 1) {
        for (int i = 0; i < n; ++i) clickOn(at("m7.b") + std::to_string(k));
    }
    void climb() {
        clickHold(0);
        clickHold(6, 2);
        clickHold(24, 3);
    }
};

TEST_F(Wall, TheClueIsDrawnAtItsFirstSightAndEnlargesTheMarkedDigit) {
    wall().re_arr = rt::Value::array();
    go(29, 3);
    EXPECT_EQ(wall().re_arr.size(), 0u) << "the wall alone draws no clue";
    go(30, 2);
    const rt::Value drawn = wall().re_arr;
    ASSERT_EQ(drawn[0].size(), 25u);
    go(30, 1);
    go(30, 2);
    EXPECT_EQ(wall().re_arr, drawn) << "drawn once";

    wall().re_arr = rt::Value::Array{rt::Value::Array{0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0},
                                     rt::Value::Array{3, 5, 14, 17, 20}};
    go(30, 2);
    EXPECT_EQ(text(at("s_m7.t0")).text(), "01230");
    EXPECT_EQ(text(at("s_m7.t4")).text(), "01230");
    const auto& runs = text(at("s_m7.t2")).runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "2301");
    EXPECT_EQ(runs[1].text, "2") << "the last digit of row 2 is marked";
    EXPECT_EQ(runs[1].size, 15);
    EXPECT_FALSE(runs[0].size);
}

TEST_F(Wall, EachHoldClickedItsDigitsTimesOpensTheWayUpWithTheWallsCutScene) {
    EXPECT_EQ(clip(at("r")).currentFrame(), 2) << "Aries lit, the wall not yet climbed";
    clickHold(6);
    EXPECT_EQ(clip(at("m7.b6")).currentFrame(), 2);
    clickHold(6);
    EXPECT_EQ(clip(at("m7.b6")).currentFrame(), 1) << "an even count shows the hold plain";
    EXPECT_EQ(wall().zt, 0);
    clickHold(0);
    clickHold(24, 3);
    EXPECT_EQ(wall().zt, 1);
    EXPECT_EQ(gameDoors()->state(233), kOpen);
    EXPECT_EQ(gameDoors()->state(234), kOpen);
    EXPECT_EQ(Sounds::effect(), "on");
    ASSERT_TRUE(Movie::playing());
    EXPECT_EQ(Movie::playing()->scene.name, std::string("Change"));
    untilLabel("change");
    frames(1);
    EXPECT_EQ(Room::cam, 1);
    EXPECT_EQ(message(), "墙体出现了变化。");
    EXPECT_EQ(clip(at("r")).currentFrame(), 3) << "view 1 shows the wall climbed";
    playOut();
    EXPECT_EQ(Room::cam, 3);
    EXPECT_EQ(Main::zt, Input::Free);
    clickHold(0);
    EXPECT_EQ(wall().zt, 1);
    go(48, 3);
    EXPECT_EQ(clip(at("s_m7")).currentFrame(), 2) << "the top of the wall";
}

struct SpoiltClimb {
    const char* name;
    std::vector<int> extra;  // holds clicked besides the right climb
};

void PrintTo(const SpoiltClimb& c, std::ostream* os) { *os << c.name; }

class SpoiltWall : public Wall, public ::testing::WithParamInterface<SpoiltClimb> {};

TEST_P(SpoiltWall, StaysUnsolvedUntilTheViewIsShownAgain) {
    for (int k : GetParam().extra) clickHold(k);
    climb();
    EXPECT_EQ(wall().zt, 0);
    climb();
    EXPECT_EQ(wall().zt, 0) << "clicks pile up";
    go(29, 3);
    climb();
    EXPECT_EQ(wall().zt, 1);
}

INSTANTIATE_TEST_SUITE_P(Clicks, SpoiltWall,
                         ::testing::Values(SpoiltClimb{"OneMoreOnAHold", {6}}, SpoiltClimb{"AZeroHoldOnce", {3}},
                                           SpoiltClimb{"AZeroHoldTwice", {3, 3}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Wall, TheMapOpenedHalfwayUpLeavesTheClimbAsItStands) {
    clickHold(0);
    clickHold(6);
    auto mapOpenOrShut = [this] { gameMap()->f_map(&clip("map"), *gameDoors(), *gameRoom()); };
    mapOpenOrShut();  // its preview shows this very view
    ASSERT_EQ(Main::zt, Input::Blocked) << "the map is open";
    mapOpenOrShut();
    EXPECT_EQ(clip(at("m7.b0")).currentFrame(), 2) << "the hold still shows lit";
    clickHold(6);
    clickHold(24, 3);
    EXPECT_EQ(wall().zt, 1);
}

TEST_F(Wall, WhileAriesIsUnlitTheHoldsTakeNoClick) {
    gameDoors()->letter[1].active = 0;
    go(29, 3);
    EXPECT_EQ(clip(at("r")).currentFrame(), 1);
    live().audio().log.clear();
    clickHold(6);
    EXPECT_EQ(clip(at("m7.b6")).currentFrame(), 1);
    gameDoors()->letter[1].active = 1;  // lit without a redraw: the counts were never touched
    clickHold(0);
    clickHold(6, 2);
    clickHold(24, 3);
    EXPECT_EQ(wall().zt, 1);
}

// The board of room 26: layouts in board order, the target in the classrooms.
class Board : public Arrangement {
protected:
    Miti& board() { return *miti(31); }
    static rt::Value order(std::vector<int> layouts) {
        rt::Value v = rt::Value::array();
        for (int l : layouts) v.push(l);
        return v;
    }
    void visit(std::vector<int> rooms) {
        for (int r : rooms) gameMap()->room[size_t(r)] = 1;
    }
    void open() {
        go(26, 2);
        clickOn(at("s_m31"));
        ASSERT_EQ(Main::zt, Input::CloseUp);
    }
    // Picks the picture at `position`, then a click on the board beside the pictures shows the
    // choices, and the choice line `line` answers.
    void move(int position, int line) {
        clickOn(at("m31.pic") + std::to_string(position));
        ASSERT_EQ(message(), "怎样移动该图画？");
        const rt::Rect b = screen(at("m31")).bounds();
        clickAt(b.x + 20, b.y + b.h - 20);
        ASSERT_TRUE(Miti::showSelect);
        clickOn(ui::choice(line));
    }
    int seatTint(int picture, int seat) {
        auto seats = screen(at("m31.pic") + std::to_string(picture)).asContainer();
        return int(seats->childAt(size_t(seat))->tint->rgb);
    }
};

TEST_F(Board, ThePicturesShowTheirLayoutsAndTheClassroomsTheTarget) {
    board().re_arr = rt::Value::Array{order({3, 0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11}), order({11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0})};
    const int views[] = {1, 2, 1, 2, 2, 1, 2, 1};  // where each classroom's clip stands
    for (int k = 0; k < _31_Chair::kClassrooms; ++k) {
        go(_31_Chair::room[size_t(k)], views[k]);
        EXPECT_EQ(clip(at("chair")).currentFrame(), 12 - k) << _31_Chair::room[size_t(k)];
    }
    open();
    for (int s : {0, 6, 12, 18, 24, 29}) EXPECT_EQ(seatTint(0, s), 0xFF0000) << "layout 3, seat " << s;
    for (int s : {1, 15, 25}) EXPECT_EQ(seatTint(0, s), 0x333333) << s;
    EXPECT_EQ(clip(at("m31_anmen")).currentFrame(), 1);
}

TEST_F(Board, AMoveSwapsWithTheNeighbourAndTheEdgesRefuse) {
    board().re_arr = rt::Value::Array{order({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), order({11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0})};
    open();
    clickOn(at("m31.pic5"));
    clickOn(at("s_m31"));  // beside the board, while the question runs: the choices, not a close
    EXPECT_EQ(screen(at("m31")).alpha, 1);
    for (int line = 1; line <= 4; ++line) EXPECT_EQ(text(ui::choice(line)).text(), board().note_arr[size_t(line - 1)]);
    clickOn(ui::choice(4));
    EXPECT_EQ(board().re_arr[0], order({0, 1, 2, 3, 4, 6, 5, 7, 8, 9, 10, 11}));
    EXPECT_EQ(Sounds::effect(), "on");
    EXPECT_EQ(seatTint(5, 3), 0xFF0000) << "layout 6 now at position 5";
    EXPECT_EQ(text(ui::choice(4)).text(), "");
    EXPECT_EQ(Main::zt, Input::CloseUp);

    const struct {
        int position, line;
        const char* edge;
    } edges[] = {{1, 1, "已到最上端。"}, {9, 2, "已到最下端。"}, {4, 3, "已到最左端。"}, {7, 4, "已到最右端。"}};
    for (const auto& e : edges) {
        SCOPED_TRACE(e.edge);
        const rt::Value before = board().re_arr[0];
        move(e.position, e.line);
        EXPECT_EQ(message(), e.edge) << "the refusal stays on the message line";
        EXPECT_EQ(Sounds::effect(), "off");
        EXPECT_EQ(board().re_arr[0], before);
        EXPECT_FALSE(Miti::showSelect);
        EXPECT_EQ(board().note_num, -1) << "the question ends";
    }
    clickAt(10, 440);  // beside the board with no question: it closes
    EXPECT_EQ(screen(at("m31")).alpha, 0);
}

TEST_F(Board, AViewShownAgainEndsTheQuestionWithTheBoardClosed) {
    open();
    clickOn(at("m31.pic2"));
    ASSERT_EQ(board().note_num, 1);
    go(26, 2);
    Main::zt = Input::Free;
    clickOn(at("s_m31"));
    EXPECT_EQ(Main::zt, Input::CloseUp) << "the board opens again";
}

TEST_F(Board, RightBeforeTheLastClassroomWasEnteredItWaitsForAFurtherSwap) {
    // One move up from the target; positions 8 to 11 take part in no test.
    const rt::Value target = order({4, 5, 6, 7, 0, 1, 2, 3, 8, 9, 10, 11});
    board().re_arr = rt::Value::Array{order({4, 5, 6, 7, 0, 1, 2, 11, 8, 9, 10, 3}), target};
    visit({10, 11, 6, 7, 30, 25, 26});
    open();
    move(11, 1);
    EXPECT_EQ(board().re_arr[0], target);
    EXPECT_EQ(board().zt, 0) << "room 29 never entered";
    clickAt(10, 440);
    frames(1);
    go(29, 1);
    open();
    EXPECT_EQ(board().zt, 0) << "entering the last classroom solves nothing by itself";
    move(8, 4);  // two pictures of the bottom row
    EXPECT_EQ(board().zt, 1);
    EXPECT_EQ(gameDoors()->state(261), kOpen);
    EXPECT_EQ(gameDoors()->state(262), kOpen);
    EXPECT_EQ(screen(at("m31")).alpha, 0);
    EXPECT_EQ(clip(at("m31_anmen")).currentFrame(), 2);
    frames(1);
    EXPECT_EQ(Main::zt, Input::Blocked) << "while the wall slides open";
    frames(110);
    EXPECT_EQ(Main::zt, Input::Free);
    EXPECT_EQ(clip(at("m31_anmen.mc")).currentLabel(), "end");
    clickOn(at("s_m31"));
    EXPECT_EQ(Main::zt, Input::Free) << "a solved board no longer opens";
    go(27, 2);
    EXPECT_EQ(clip(at("m31_anmen.mc")).currentLabel(), "end");
}

}  // namespace
}  // namespace veskora::testing

namespace veskora::testing {
namespace {

TEST(WallScenario, APlayerClimbsTheWallByItsHoldsAndGoesUpToRoom48) {
    TempDir dir;
    RunResult run = runScenarioFrom("puzzle_climbing_wall.txt", dir, [] {
        gameDoors()->letter[1].active = 1;
        rt::Value digits = rt::Value::array();
        for (int k = 0; k < 25; ++k) digits.push(k == 0 ? 1 : k == 6 ? 2 : k == 24 ? 3 : 0);
        miti(7)->re_arr = rt::Value::Array{digits, rt::Value::Array{0, 6, 12, 18, 24}};
        moveTo(29, 2, 1);
    });
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 6u);
    EXPECT_EQ(run.states[0]["place"]["cam"], 3);
    EXPECT_EQ(run.states[1]["puzzles"][7]["zt"], 0) << "one click short";
    const auto& solved = run.states[2];
    EXPECT_EQ(solved["puzzles"][7]["zt"], 1);
    EXPECT_EQ(solved["doors"]["233"], int(kOpen));
    EXPECT_EQ(solved["doors"]["234"], int(kOpen));
    EXPECT_EQ(solved["effect"], "on");
    EXPECT_EQ(solved["movie"]["name"], "Change");
    EXPECT_EQ(run.states[3]["place"]["cam"], 1);
    EXPECT_EQ(run.states[3]["message"], "墙体出现了变化。");
    EXPECT_EQ(run.states[4]["place"]["cam"], 3);
    EXPECT_EQ(run.states[4]["input"], 1);
    EXPECT_EQ(run.states[5]["place"]["room"], 48);
    EXPECT_EQ(run.states[5]["place"]["cam"], 3);
    ASSERT_EQ(run.prints.size(), 1u);
    EXPECT_NE(run.prints[0].find("frame=2"), std::string::npos) << "the top of the wall shows it climbed";
    EXPECT_GT(fs::file_size(dir.path / "climbing_wall.png"), 2000u);
    EXPECT_GT(fs::file_size(dir.path / "climbing_wall_top.png"), 2000u);
    EXPECT_GT(fs::file_size(dir.path / "climbing_wall_map.png"), 2000u);
}

}  // namespace
}  // namespace veskora::testing
