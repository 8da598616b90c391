/*
 * Holds the character facts and introductions in constant tables and turns them into the text of a
 * card. Both tables are indexed by character number, so their entries must stay in step. info()
 * checks the number, then joins the lines built by the smaller formatters, each of which writes
 * the "不详" text for a fact that is not stated.
 */
#include "game/juqing/common/jian_jie.h"

#include <cmath>

namespace veskora::jianjie {
namespace {

const std::string kUnknown = "不详";

// The position in the list is the character number, so the empty first entry must stay. An empty
// birthday fails checkDate() and reads as unknown.
const std::vector<Record> kRecords = {
    {},
    {"林小琪", kFemale, {17, kNoNote}, {3, 21}, 162, 48},    // 1
    {"冷如心", kFemale, {19, kAtDeath}, {11, 2}, 160, 0},    // 2 died five years ago
    {"冷如意", kFemale, {22, kNoNote}, {5, 9}, 165, 0},      // 3
    {"白珍弓", kFemale, {24, kNoNote}, {8, 23}, 168, 52},    // 4
    {"方佩芝", kFemale, {23, kNoNote}, {2, 14}, 163, 47},    // 5
    {"苏素素", kFemale, {20, kNoNote}, {12, 25}, 155, 42},   // 6
    {"雪儿", kFemale, {18, kApparent}, {}, 158, 45},         // 7 an artificial human: no birthday
    {"凌紫", kFemale, {19, kNoNote}, {10, 8}, 170, 50},      // 8
    {"林启文", kMale, {35, kNoNote}, {4, 19}, 178, 70},      // 9 the doctor
    {"胥洋", kMale, {-1, kNoNote}, {}, 0, 0},                // 10 little is known of him
};

// Entry 0 is the heading, which also makes each introduction's index equal its character number.
const std::vector<std::string> kIntros = {
    "简介：",
    // 1
    "普通的高中女生。一场车祸之后，她在一间陌生的教室里醒来，发现自己身处一座立在虚拟空间中的校舍。",
    // 2
    "如意的姐姐，研究员们昔日的同伴。五年前死于一场火灾，如今她的身影却屡屡出现在校舍之中。",
    // 3
    "如心的妹妹。她认定五年前那场火灾的责任在博士身上，为此一直暗中行动。",
    // 4
    "研究员之一，性子急，说话直。能用一枚回形针撬开教室的门锁。",
    // 5
    "研究员之一。被机关困在音乐教室时，靠琴声引来了同伴；懂得摩斯电码。",
    // 6
    "研究员之一，胆子小，相信诅咒和传说。\n身形娇小，能从门上的小窗钻进房间。",
    // 7
    "研究员之一，自称人造人，受到电击也几乎毫发无伤。",
    // 8
    "在一楼体育器材室里突然出现的少女，说是听村民谈起这里的怪事才来调查。身手敏捷，能攀上高墙。",
    // 9
    "研究所的负责人，人称博士。他的研究与五年前的事件和雪儿的来历都有关系。",
    // 10
    "博士昔日的伙伴。他的名字总和五年前那场火灾的往事连在一起。",
};

// The signs by number, and for each month its first sign and the last day of that sign.
const std::vector<std::string> kSigns = {"",     "白羊", "金牛", "双子", "巨蟹", "狮子", "室女",
                                         "天秤", "天蝎", "人马", "摩羯", "宝瓶", "双鱼"};
struct MonthSign {
    int first, lastDay;
};
const MonthSign kMonthSigns[12] = {
    {10, 19}, {11, 18}, {12, 20}, {1, 19}, {2, 20}, {3, 21},  // January to June
    {4, 22},  {5, 22},  {6, 22},  {7, 23}, {8, 22}, {9, 21},  // July to December
};

// Drops the fraction, so 162.8 gives "162".
std::string whole(double v) { return std::to_string(static_cast<long long>(v)); }

std::string stated(const std::string& head, double amount, const std::string& unit) {
    return head + (amount > 0 ? whole(amount) + unit : kUnknown);
}

// Any code other than the two known notes falls back to kNoNote, which keeps the index inside the
// three-entry array.
const std::string& noteText(int note) {
    static const std::string notes[] = {"", "（卒年）", "（外表）"};
    return notes[note == kAtDeath || note == kApparent ? note : kNoNote];
}

}  // namespace

const std::vector<Record>& xm() { return kRecords; }
const std::vector<std::string>& jj() { return kIntros; }

std::string sex(int code) {
    return std::string("性别：") + (code == kMale ? "男" : code == kFemale ? "女" : kUnknown);
}

// Zero is a stated age; only negative years read as unknown, and the note is appended either way.
std::string age(const Age& a) {
    return "年龄：" + (a.years >= 0 ? std::to_string(a.years) + "岁" : kUnknown) + noteText(a.note);
}

// The finite and whole-number tests come first, so birth() can cast an accepted date to int
// without losing anything.
bool checkDate(const std::vector<double>& b) {
    if (b.size() != 2) return false;
    for (double v : b)
        if (!std::isfinite(v) || v != std::floor(v)) return false;
    const double month = b[0], day = b[1];
    if (month < 1 || month > 12 || day < 1) return false;
    const bool longMonth = month == 1 || month == 3 || month == 5 || month == 7 || month == 8 || month == 10 ||
                           month == 12;
    // Up to 29 passes in every month, 30 in all but February, 31 in the long months only; 32
    // matches no case.
    return day <= 29 || (day == 30 && month != 2) || (day == 31 && longMonth);
}

// The month must already be valid, as birth() ensures through checkDate(). For 21 March the entry
// is {12, 20}: day 21 is past 20, so 12 % 12 + 1 wraps to sign 1, while 20 March stays at 12.
int setSign(int month, int day) {
    const MonthSign& m = kMonthSigns[(month - 1) % 12];
    return day <= m.lastDay ? m.first : m.first % 12 + 1;
}

const std::string& signName(int sign) { return kSigns[sign >= 1 && sign <= 12 ? size_t(sign) : 0]; }

std::string birth(const std::vector<double>& b, bool withSign) {
    // An invalid date still gives as many lines as a valid one, so the card keeps its layout.
    if (!checkDate(b)) return "生日：" + kUnknown + (withSign ? "\n星座：" + kUnknown : "");
    const int month = int(b[0]), day = int(b[1]);
    std::string line = "生日：" + std::to_string(month) + "月" + std::to_string(day) + "日";
    if (withSign) line += "\n星座：" + signName(setSign(month, day)) + "座";
    return line;
}

std::string f_height(double cm) { return stated("身高：", cm, "厘米"); }
std::string weight(double kg) { return stated("体重：", kg, "千克"); }

std::string info(int c) {
    if (c < kFirst || c > kLast) return "";
    const Record& r = kRecords[size_t(c)];
    return sex(r.sex) + "\n" + age(r.age) + "\n" + birth(r.birthday) + "\n" + f_height(r.height) + "\n" +
           weight(r.weight) + "\n" + kIntros[0] + kIntros[size_t(c)];
}

}  // namespace veskora::jianjie
