#pragma once
#include <string>
#include <vector>

// The facts of the character cards, and the lines a card shows them in.
namespace veskora::jianjie {

constexpr int kFirst = 1, kLast = 10;  // characters with a card

enum Sex { kSexUnknown = 0, kMale = 1, kFemale = 2 };
enum AgeNote { kNoNote = 0, kAtDeath = 1, kApparent = 2 };

struct Age {
    int years;  // below 0: not stated
    int note;   // AgeNote
};

// One character's facts (`xm`): a height or weight of 0 or less is not stated.
struct Record {
    std::string name;  // the full name
    int sex;
    Age age;
    std::vector<double> birthday;  // [month, day]; anything else is not a date
    double height, weight;         // centimetres, kilograms
};

// By character number; entry 0 is empty.
const std::vector<Record>& xm();
// "简介：", then each character's introduction.
const std::vector<std::string>& jj();

std::string sex(int code);
std::string age(const Age& age);
// "生日：3月21日", a line break, "星座：白羊座"; or both "不详".
std::string birth(const std::vector<double>& birthday, bool withSign = true);
std::string f_height(double cm);
std::string weight(double kg);
// Two whole numbers forming a day of the year (29 February counts).
bool checkDate(const std::vector<double>& birthday);
// The zodiac sign 1 to 12 of a valid date.
int setSign(int month, int day);
const std::string& signName(int sign);

// The card's facts of character c, one line each, and the introduction last; "" outside 1 to 10.
std::string info(int c);

}  // namespace veskora::jianjie
