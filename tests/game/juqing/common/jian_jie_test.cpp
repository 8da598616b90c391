/*
 * Checks the text of the character cards: the star sign chosen from a month and day, the single
 * fact lines with their fallback 不详, and the whole card that info() builds. The line builders get
 * literal values, while the last test walks the tables xm() and jj() from kFirst to kLast and
 * checks the layout around each introduction.
 */
#include <gtest/gtest.h>

#include "game/juqing/common/jian_jie.h"

namespace veskora::jianjie {
namespace {

// The rows pair the two sides of a boundary: March 20 is still 双鱼, March 21 is 白羊. 摩羯 runs over
// the year's end, so December 22 and January 19 both give it.
TEST(JianJie, SignsChangeAfterTheLastDayOfEachMonthsFirstSign) {
    struct Row {
        int month, day;
        const char* sign;
    } rows[] = {
        {3, 21, "白羊"}, {3, 20, "双鱼"}, {12, 22, "摩羯"}, {12, 21, "人马"},
        {1, 19, "摩羯"}, {1, 20, "宝瓶"}, {10, 23, "天秤"}, {10, 24, "天蝎"},
    };
    for (const Row& r : rows) EXPECT_EQ(signName(setSign(r.month, r.day)), r.sign) << r.month << "/" << r.day;
}

// A birthday needs exactly two whole numbers that name a possible day. There is no year, so 2/29
// passes while 2/30 turns both lines into 不详.
TEST(JianJie, BirthdayLines) {
    struct Row {
        std::vector<double> birthday;
        const char* line;
    } rows[] = {
        {{3, 21}, "生日：3月21日\n星座：白羊座"},
        {{2, 29}, "生日：2月29日\n星座：双鱼座"},
        {{12, 31}, "生日：12月31日\n星座：摩羯座"},
        {{2, 30}, "生日：不详\n星座：不详"},
        {{4, 31}, "生日：不详\n星座：不详"},
        {{3, 3.5}, "生日：不详\n星座：不详"},
        {{13, 1}, "生日：不详\n星座：不详"},
        {{3, 0}, "生日：不详\n星座：不详"},
        {{3}, "生日：不详\n星座：不详"},
        {{3, 21, 1}, "生日：不详\n星座：不详"},
        {{}, "生日：不详\n星座：不详"},
    };
    for (const Row& r : rows) EXPECT_EQ(birth(r.birthday), r.line);
    EXPECT_EQ(birth({3, 21}, false), "生日：3月21日");
}

TEST(JianJie, FactLinesStatedAndNot) {
    EXPECT_EQ(sex(kMale), "性别：男");
    EXPECT_EQ(sex(kFemale), "性别：女");
    EXPECT_EQ(sex(kSexUnknown), "性别：不详");
    EXPECT_EQ(sex(7), "性别：不详");
    EXPECT_EQ(age({17, kNoNote}), "年龄：17岁");
    EXPECT_EQ(age({19, kAtDeath}), "年龄：19岁（卒年）");
    // The note is kept even when the age itself is unknown.
    EXPECT_EQ(age({-1, kApparent}), "年龄：不详（外表）");
    EXPECT_EQ(age({-1, kNoNote}), "年龄：不详");
    EXPECT_EQ(f_height(162), "身高：162厘米");
    EXPECT_EQ(f_height(0), "身高：不详");
    EXPECT_EQ(weight(48), "体重：48千克");
    EXPECT_EQ(weight(-3), "体重：不详");
}

TEST(JianJie, EveryCharacterWithACardHasSevenLinesEndingInTheIntroduction) {
    // The loop indexes both tables by character number up to kLast, so a short table has to stop
    // the test here.
    ASSERT_EQ(xm().size(), size_t(kLast + 1));
    ASSERT_EQ(jj().size(), size_t(kLast + 1));
    for (int c = kFirst; c <= kLast; ++c) {
        const std::string text = info(c);
        SCOPED_TRACE(text);
        EXPECT_FALSE(xm()[size_t(c)].name.empty());
        EXPECT_EQ(text.rfind("性别：", 0), 0u);
        const size_t intro = text.find("\n简介：");
        ASSERT_NE(intro, std::string::npos);
        EXPECT_EQ(text.substr(intro + 1 + std::string("简介：").size()), jj()[size_t(c)]);
        // The range ends before the break that opens the introduction: five breaks make six fact
        // lines, and breaks inside the introduction do not count.
        EXPECT_EQ(std::count(text.begin(), text.begin() + long(intro), '\n'), 5);
    }
    EXPECT_EQ(info(0), "");
    EXPECT_EQ(info(11), "");
}

}  // namespace
}  // namespace veskora::jianjie
