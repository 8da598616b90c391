// The speakers, narrations and entries of the middle story's passages, as the story fixes them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/juqing/events/plots.h"

namespace veskora {
namespace {

// "6 4x2 N": a line of 6, two of 4, a narration.
std::vector<std::string> expand(const std::string& written) {
    // Tokens are split at whitespace, so an empty string gives an empty vector. That is how event
    // 19's passage 4 says nobody speaks in it.
    std::vector<std::string> out;
    std::istringstream in(written);
    for (std::string token; in >> token;) {
        const size_t times = token.find('x');
        // The number after the x is how often the token is repeated. Without an x it counts once,
        // and substr(0, npos) below returns the token whole, so "1x2 N" becomes "1", "1", "N".
        const int n = times == std::string::npos ? 1 : std::stoi(token.substr(times + 1));
        for (int k = 0; k < n; ++k) out.push_back(token.substr(0, times));
    }
    return out;
}

// The event number indexes the rows from 0, but passages count from 1 as in the tables below.
// Passage 0 would wrap to the largest size_t, which at() rejects.
const Passage& passageOf(int event, int passage) {
    const Script& script = plotRows()[size_t(event)].script();
    return script.passages.at(size_t(passage) - 1);
}

// Who speaks, in order, with "N" for a narration shown in the message line.
std::vector<std::string> spoken(const Passage& entries) {
    // Entries of other kinds are dropped, so commands between two lines leave the order of
    // speakers as it is. A line carries its speaker's number as its first element.
    std::vector<std::string> out;
    for (const rt::Value& e : entries) {
        const EntryKind kind = entryKind(e);
        if (kind == EntryKind::Line) out.push_back(std::to_string(e[0].asInt()));
        if (kind == EntryKind::Narration) out.push_back("N");
    }
    return out;
}

// One passage and what it must hold. The entry total also covers what the speakers' string cannot
// show: passage 8 of event 12 has two lines but seven entries.
struct Row {
    int event, passage;
    const char* speakers;
    int entries = 0;  // 0: not fixed
};

// GoogleTest finds this overload through the type's namespace and uses it to name the row in a
// failure; without it the row would be printed as raw bytes.
void PrintTo(const Row& row, std::ostream* os) { *os << "event " << row.event << " passage " << row.passage; }

class MiddleScripts : public ::testing::TestWithParam<Row> {};

TEST_P(MiddleScripts, SpeakersNarrationsAndEntriesAreTheStorys) {
    const Row& row = GetParam();
    const Passage& entries = passageOf(row.event, row.passage);
    EXPECT_EQ(spoken(entries), expand(row.speakers));
    // Zero skips the check, as in the rows of events 10, 14, 33 and 38, where only the speakers
    // are compared.
    if (row.entries) EXPECT_EQ(int(entries.size()), row.entries);
}

// Where the story gives only how many lines each speaker has, the order is the script's own.
const Row kRows[] = {
    {10, 1, "6 4 6 1x2 1 1 4 6 N N 4 1 6 1 4 4 6 4 1 4 1x4 1 4 6x2 4 1 4 4 1 6 1 4 6 6 1 4 6 1 4 1 4 1 6 1 6 4 1"},
    {10, 2, "1 7 4 1 1 1 4 6 7 N N 1 4 7 6 1 4 4 7x2 1 7 1x4 1 4 6x2 4 7 4 7 4 1 6 1 7 6 6 1 7 4 1 6 N 4 7 4 1"},
    {10, 3, "6 1 6 1x2 1 6 1 6x2 N N 6 1 6 1 N 6 6x2 1 6 N 1x4 1 1 6x2 1 1x3 6 1 6 6 6 1 6x3 1 6x4 1 6 1 6 1 6 1 N"},
    {14, 1, "N 6 1 4 6 1"},
    {14, 2, "N 1 4 6"},
    {14, 3, "5 6 4 5x3 1 4 5 6 5 4 5 6 5 1 4 6 5 1x2 4 5 4 N 6 5 5 6 1 5 4 1 1 4 1 5 4 N 1 4 1 N"},
    {12, 1, "4x3 6 4 1 N 4 6 12 6 6 1 8 4 8 8 8 8 N 4 6 8 6 8 4 1 8 8 4 8 8 1 8 N 4 N 4 1 6x2 6 4 4 1 N 1x3", 78},
    {12, 2, "4 1 4 7 4 7 N 6 12 6 6 1 8 7 8 8 8 8 N 7 4 6 8 6 8 7 1 8 8 4 8 8 7 1 8 N 4 N 4 7 6x2 6 4 4 7 N 1x3",
     74},
    {12, 3, "1 6 4 1 4 N 4 1 1 6 N 1 1", 27},
    {12, 4, "1 6 4 1 4 1 6 4 1 6 N 4 6 4 6 4 1 1 N 1x3 N 1 8 1 N 6 4 6 4 6 N N 8 8 1 8 1 8 1 8 1 8 1 8 1 N 8 8 1 8 N N",
     103},
    {12, 5, "1 6 7 1 4 1 6 4 1 6 N 7 4 7 1 1 N 1x3 N 1 8 1 N 4 7 6 7 6 4 7 N N 8 8 1 8 1 8 1 8 1 8 1 8 1 N 8 8 1 8 N N",
     105},
    {12, 6, "1 6 7 1 4 N 4 1 7 6 N 7 1", 27},
    {12, 7, "4x3 6 4 1 N 4 6 6 6 6 4 4 1 6 1 N 4 1 1 6 N 1 1", 53},
    {12, 8, "1 1", 7},
    {13, 1, "N 1 7 4 6 1 7 N 7 6 N 4 1 4 1 4 6", 34},
    {13, 2, "1 1 8 1 1 8 1 8 N 1 8 1 8 8 1 8 1 8 1 8 1 1 8 1", 33},
    {13, 3, "1 4 6 4 1", 9},
    {16, 1, "1 1 N 1 4 N N 5 5 5 6 4 4 N N 4 4 1 4 6 1 4 1 6 6 4 1 1 6", 53},
    {16, 2, "1 4 1 N 1 4 1 N 1 4 6 4 4 N N 1 4 6 4 6 1 4 6 1 1 1 6 1 4 4 6 4 4 1 4 1 1", 59},
    {16, 3, "1 6 1 N 6 1 1 1 N 1 6 6 1 1 1 N 1 N N 1 6 1 6 1 1 1 N 1 1 6 1 6 6 1 1 6 1 6 1 1", 62},
    {16, 4, "1 1 8 8 1 1 N 8 1 8 1 N 1 1 8 1 8 8 1 8 1 1", 35},
    {16, 5, "1 4 1 1 1 N 4 1 6 4 1 4 6 1 1 1 6 1 4 4 6 4 1 4 1 1", 42},
    {19, 1, "1 4 1 N N 1 N 1 4 4 N 1 4 1 4 N 3 1 4 3 4", 44},
    {19, 2, "1 4 1 N 1 N 1 4 4 N 1 1 N 4 1 4 N 4 1 N", 36},
    {19, 3, "1 5 6 4 4 1 4 5 5 4 N 1 4 4 5 N 1 1 N 5 4 1 6 N 1 4 5 1 6 N", 46},
    {19, 4, "", 1},
    {38, 1, "1 4 1"},
    {33, 1, "1 5 4 1 4 6"},
};

// Makes one test per row, so a wrong passage fails alone and the others still run.
INSTANTIATE_TEST_SUITE_P(Passages, MiddleScripts, ::testing::ValuesIn(kRows));

// The entries that change the game, in order: moves ("move 1 83 3", "move   1" keeping floor and
// room), party changes, crossings, items given, names made known, cut-scenes and branch points.
std::vector<std::string> consequences(const Passage& entries) {
    // A command whose name is not in this set is left out of the result, so adding one here means
    // adding it to the expected rows below as well.
    static const std::set<std::string> kinds = {"move", "subMan", "addMan", "crossTheDoor", "知道名字", "movie"};
    std::vector<std::string> out;
    for (const rt::Value& e : entries) {
        const EntryKind kind = entryKind(e);
        if (kind == EntryKind::Item) out.push_back("item " + std::to_string(e.asInt()));
        if (kind == EntryKind::Jump) out.push_back("jump");
        // The kind is tested before e[0] is read, because an item entry is itself a number and has
        // no first element to ask for. Items and jumps were written above and leave the loop here.
        if ((kind != EntryKind::Command && kind != EntryKind::Cross) || !kinds.count(e[0].asText())) continue;
        std::string written = e[0].asText();
        // Each argument is preceded by one space, even an empty one. A move with two empty texts
        // and a 1 therefore comes out as "move", three spaces, "1", and the expected rows must
        // keep those three spaces.
        for (size_t k = 1; k < e.size(); ++k) written += " " + (e[k].isText() ? e[k].asText() : std::to_string(e[k].asInt()));
        out.push_back(written);
    }
    return out;
}

// One passage and its game-changing entries. Unlike a zero total in Row, an empty list is a real
// expectation: the passage must hold none of these kinds.
struct Consequences {
    int event, passage;
    std::vector<std::string> entries;
};

void PrintTo(const Consequences& row, std::ostream* os) { *os << "event " << row.event << " passage " << row.passage; }

class MiddleConsequences : public ::testing::TestWithParam<Consequences> {};

TEST_P(MiddleConsequences, MovesPartyCrossingsAndItemsComeInTheStorysOrder) {
    const Consequences& row = GetParam();
    // The whole lists are compared, so an extra entry fails as surely as a lost one or two that
    // changed places.
    EXPECT_EQ(consequences(passageOf(row.event, row.passage)), row.entries);
}

// Event 35 appears here but not in kRows, because its speakers are checked by count instead of by
// order.
const Consequences kConsequences[] = {
    {10, 1, {"知道名字 2", "movie DiZhen"}},
    {10, 2, {"move   1", "知道名字 2", "move 2 21 1", "movie DiZhen"}},
    {10, 3, {"知道名字 2", "movie DiZhen"}},
    {14, 1, {}},
    {14, 2, {}},
    {14, 3, {"知道名字 5", "addMan 5"}},
    {12, 1, {"move 1 12 1", "知道名字 8", "jump"}},
    {12, 2, {"知道名字 8", "jump"}},
    {12, 3, {"item 5", "move 1 12 1", "crossTheDoor 32", "move 1 17 1"}},
    {12, 4, {"subMan 1", "subMan 4 6", "move 1 83 3", "addMan 1", "subMan 1", "move 1 12 1", "addMan 4 6",
             "crossTheDoor 32", "subMan 4 6", "move 1 14 1", "addMan 1", "addMan 8", "jump"}},
    {12, 5, {"subMan 1", "subMan 4 6 7", "move 1 1 1", "addMan 1", "subMan 1", "move 1 12 1", "addMan 4 6 7",
             "move 1 12 1", "crossTheDoor 32", "subMan 4 6 7", "move 1 13 2", "addMan 1", "addMan 8", "jump"}},
    {12, 6, {"item 5", "move 1 12 1", "crossTheDoor 32", "move 1 17 1"}},
    {12, 7, {"move 1 12 1", "item 5", "move 1 12 1", "crossTheDoor 32", "move 1 17 1"}},
    {12, 8, {"move 1 17 1", "move   3", "crossTheDoor 45"}},
    {13, 1, {"subMan 7"}},
    {13, 2, {}},
    {13, 3, {}},
    {16, 1, {"move   1", "movie Zhang_1", "subMan 5", "item 6"}},
    {16, 2, {"movie Zhang_2", "item 6"}},
    {16, 3, {"movie Zhang_3", "item 6"}},
    {16, 4, {"item 6"}},
    {16, 5, {"item 6"}},
    {19, 1, {"move   2", "move   1", "move   1", "crossTheDoor 154"}},
    {19, 2, {"move   2", "move   1", "jump"}},
    {19, 3, {"move   2", "move   1", "jump"}},
    {19, 4, {"movie BadEnding"}},
    {38, 1, {}},
    {33, 1, {}},
    {35, 1, {}},
    {35, 2, {"move   3"}},
};

// The prefix may be the same as that of the first table, since the full test names also contain
// the suite's name.
INSTANTIATE_TEST_SUITE_P(Passages, MiddleConsequences, ::testing::ValuesIn(kConsequences));

// The cellar scene: 28 lines of character 1, 30 of character 6 and 7 narrations; the terrace:
// 4 of character 6 and 3 of character 1.
TEST(MiddleScriptCounts, TheCellarAndTheTerraceHaveTheirLines) {
    // Turns a passage into lines per speaker. Someone who never speaks gets no key, so comparing
    // whole maps also catches a speaker who should not be there.
    const auto counted = [](const Passage& entries) {
        std::map<std::string, int> counts;
        for (const std::string& who : spoken(entries)) ++counts[who];
        return counts;
    };
    EXPECT_EQ(counted(passageOf(35, 1)), (std::map<std::string, int>{{"1", 28}, {"6", 30}, {"N", 7}}));
    EXPECT_EQ(counted(passageOf(35, 2)), (std::map<std::string, int>{{"1", 3}, {"6", 4}}));
}

}  // namespace
}  // namespace veskora
