/*
 * Checks how a finished play is scored, graded and kept. Scores and grade limits are tested as
 * tables of values. The best results live in a profile record of parallel arrays with 13 entries,
 * one index for each ending: keepBest fills one index across the arrays, and sumBest adds the
 * scores and seconds up. The completion percentage is worked out from a separate list of endings.
 */
#include "game/shell/score.h"

#include <gtest/gtest.h>

#include <utility>

namespace veskora {
namespace {

using rt::Value;

struct Play {
    int seconds, autoMoves, bonus;
    bool tutorial;
    int score;
    const char* grade;
};

void PrintTo(const Play& p, std::ostream* os) {
    *os << p.seconds << "s " << p.autoMoves << " moves bonus " << p.bonus << (p.tutorial ? " tutorial" : "");
}

class ScoreOfAPlay : public ::testing::TestWithParam<Play> {};

TEST_P(ScoreOfAPlay, GivesScoreAndGrade) {
    const Play& p = GetParam();
    PlayScore got = scorePlay(p.seconds, p.autoMoves, p.bonus, p.tutorial);
    EXPECT_EQ(got.score, p.score);
    EXPECT_EQ(got.grade, p.grade);
}

// The rows fit 1000 plus twice the bonus, less 1 for each half minute begun and 2 for each
// automatic move. With 880 seconds and bonus 15 that is 1030 - 30 = 1000; 8 hours would give 1030
// - 960 = 70, hence the 100. The two rows with bonus 5 both score 1005 and differ in the tutorial
// flag alone, which holds the grade at S.
INSTANTIATE_TEST_SUITE_P(Cases, ScoreOfAPlay,
                         ::testing::Values(Play{14 * 60 + 40, 0, 15, false, 1000, "S"},   // penalty 28 + 2
                                           Play{14 * 60 + 40, 1, 15, false, 998, "A"},    // and 2 for the move
                                           Play{5 * 60, 0, 15, false, 1020, "SSS"},
                                           Play{8 * 3600, 0, 15, false, 100, "D"},        // raised to 100
                                           Play{2 * 60 + 30, 0, 5, true, 1005, "S"},      // the tutorial's cap
                                           Play{2 * 60 + 30, 0, 5, false, 1005, "SSS"},
                                           Play{1, 0, 12, false, 1023, "SSS"}));          // a half minute begun

struct Boundary {
    int bonus, score;
    const char* grade;
};

void PrintTo(const Boundary& b, std::ostream* os) { *os << "bonus " << b.bonus << " score " << b.score; }

class GradeBoundaries : public ::testing::TestWithParam<Boundary> {};

TEST_P(GradeBoundaries, FollowTheBonus) {
    EXPECT_STREQ(scoreGrade(GetParam().score, GetParam().bonus, false), GetParam().grade);
}

// C, B and A begin at 400, 700 and 900. The limits of SS and SSS move with the bonus: the rows fit
// 1000 plus 0.4 and 0.8 of it, so bonus 15 gives 1006 and 1012, while bonus 12 gives 1004.8 and
// 1009.6, which 1005 and 1010 are the first whole scores to pass.
INSTANTIATE_TEST_SUITE_P(Cases, GradeBoundaries,
                         ::testing::Values(Boundary{15, 399, "D"}, Boundary{15, 400, "C"}, Boundary{15, 699, "C"},
                                           Boundary{15, 700, "B"}, Boundary{15, 899, "B"}, Boundary{15, 900, "A"},
                                           Boundary{15, 999, "A"}, Boundary{15, 1005, "S"}, Boundary{15, 1006, "SS"},
                                           Boundary{15, 1011, "SS"}, Boundary{15, 1012, "SSS"},
                                           Boundary{12, 1004, "S"}, Boundary{12, 1005, "SS"},
                                           Boundary{12, 1010, "SSS"}, Boundary{5, 1001, "S"},
                                           Boundary{5, 1002, "SS"}, Boundary{5, 1004, "SSS"}));

class BestResults : public ::testing::Test {
protected:
    // Just these two arrays exist beforehand; player, level, autoMove and time have to be made by
    // keepBest when it stores a first result.
    BestResults() {
        profile["score"] = Value(Value::Array(13, Value(0)));
        profile["time_s"] = Value(Value::Array(13, Value(0)));
    }
    bool keep(int score, int seconds, const char* player = "甲") {
        return keepBest(profile, 2, {{score, "S"}, player, "0", "00：14：40", seconds});
    }
    // Index 2 is the one keep() writes to; the two must stay the same.
    const Value& read(const char* key) { return std::as_const(profile)[key][2]; }
    Value profile = Value::record();
};

TEST_F(BestResults, AFirstResultIsKeptWhole) {
    EXPECT_TRUE(keep(1000, 880));
    EXPECT_EQ(read("score"), Value(1000));
    EXPECT_EQ(read("player"), Value("甲"));
    EXPECT_EQ(read("level"), Value("S"));
    EXPECT_EQ(read("autoMove"), Value("0"));
    EXPECT_EQ(read("time"), Value("00：14：40"));
    EXPECT_EQ(read("time_s"), Value(880));
}

TEST_F(BestResults, AnEqualScoreReplacesOnlyInFewerSeconds) {
    keep(1000, 871);
    // 880 seconds lose to the 871 already kept, and 860 win below. The last call shows that the
    // score goes first: 998 in 10 seconds does not replace 1000.
    EXPECT_FALSE(keep(1000, 880, "乙"));
    EXPECT_EQ(read("player"), Value("甲"));
    EXPECT_TRUE(keep(1000, 860, "丙"));
    EXPECT_EQ(read("player"), Value("丙"));
    EXPECT_FALSE(keep(998, 10, "丁"));
}

TEST_F(BestResults, TotalsSumEveryEnding) {
    keep(1000, 880);
    // Fills a second ending directly, so the totals are 1000 + 1005 = 2005 and 880 + 150 = 1030.
    profile["score"][8] = 1005;
    profile["time_s"][8] = 150;
    sumBest(profile, 13);
    EXPECT_EQ(std::as_const(profile)["total"], Value(2005));
    EXPECT_EQ(std::as_const(profile)["totalTime"], Value(1030));
}

TEST(Completion, CountsEachEndingByItsClass) {
    Line::init();
    Value got = Value(Value::Array(13, Value(0)));
    EXPECT_EQ(completion(got, Line::ending), 0);
    for (int i : {0, 1, 2}) got[size_t(i)] = 1;
    EXPECT_EQ(completion(got, Line::ending), 45);
    // An entry of 2 counts as reached just as 1 does, and all 13 together make exactly 100.
    for (auto& entry : got.arr()) entry = 2;
    EXPECT_EQ(completion(got, Line::ending), 100);
    EXPECT_EQ(completion(Value(), Line::ending), 0);  // no endings recorded yet
}

}  // namespace
}  // namespace veskora
