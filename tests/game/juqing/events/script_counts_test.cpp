// The speakers and narrations of every passage, in order, as the story fixes them: a number
// is a line of that character, N a narration, ? a line of any speaker; 6x2 is two lines of 6.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/juqing/events/plots.h"

namespace veskora {
namespace {

// One row of the story's table. passage counts from 1, while Script::passages is indexed from 0;
// speakers is in the notation above and is unpacked by expand.
struct Cast {
    int event, passage;
    const char* speakers;
};

// Only the passages listed here are compared: event 0 has rows for 8 and 11 but none for 9 and 10.
// A passage needs its own row to be checked.
const Cast kCasts[] = {
    {0, 1, "N"},
    {0, 2, "4x2"},
    {0, 3, "7 1 7 6 7 6"},
    {0, 4, ""},
    {0, 5, "1 4 N N N"},
    {0, 6, "1 4 N"},
    {0, 7, "1 4 N 4 1 4"},
    {0, 8, "1"},
    {0, 11, "1 6 N 6 1 6 6"},
    {0, 12, "1"},
    {0, 13, "1"},
    {0, 16, "1 4 1 6x2 1 6 1 4 6 1 6"},
    {0, 17, "7 1 1 6x2 1 6 1 4 7 6 1 6"},
    {0, 18, "1"},
    {0, 19, "6"},
    {0, 20, "4"},
    {0, 21, "4 1"},
    {0, 22, "1 6 1 N 1 6 1 6 N 6 4 6"},
    {0, 24, "1 6 6 N"},
    {0, 26, "1 5 1 5 1 5 N N N 1 5 4 5"},
    {0, 27, "5 N"},
    {0, 28, "5"},
    {0, 29, "6 1 6 1 6 ?x13 N ?x7"},
    {1, 1, "12 1 12 1 N 12 1 4 1 4 4 1 N 12 1 4 6x2 4 6 4 1 1 4 6 1 4 1 N 4 1 6 4 1 6 4x2 1 N 6 4 6 4 6 N 1"},
    {1, 2, "12 1 12 7 1 7 1 N 4 1 4 7 4x2 7 4 1 12 1 4 6x2 4 6x2 4 7x2 6 1 4 1 7 4 7 6 7 4 1 6 4 1 6 4 7 1 N 4 7 6 4 6 N 1"},
    {1, 3, "12 1 12 1 N 12 1 4 1 4 4 1 N 12 1 4 6x2 4 6 4 6 4 1 1 4 6 1 4 1 N 4 1 6 4 1 6 4x2 1 N 6 4 6 4 6 4x2 6 N 1"},
    {1, 4, "1x2 6 1 6 N 1 N 6 6 1x2 6 1 N 1x2 6 N 6 1 6 1 6 1 6x3 1 6 1x2 6x2 1 1 6 1x2 6"},
    {2, 1, "1 12x2 1 7 1 7 7 1 7x2 1x2 7 1x2 7 1 7 1 7x2 1 7 1 7 1x2 7x2 1"},
    {2, 2, "4 12x2 6 7 1 7 1 N 7 1x2 7 7 4 7 4 6 1 6 4x2 7 4 1 7x2 1 N 7 4 6 7"},
    {3, 1, "4 6 1 4 1 4 1x2 6 1 4 1 6"},
    {3, 2, "1 6 4 1 4 N 6 1 4 4 1 4 1 6"},
    {3, 3, "1 4 6x2 4 6 1 6"},
    {3, 4, "1 6 1 6 1 6 1x2 6 1 6 1 6 1 1x2 6 1 6 1 6 1x2 6 6 1 6x2 1 6 1 6 1 6 6 1 6 6 1x4 N 1 6"},
    {3, 5, "1 6 1 6 1x2 6 1 6 1x2 6 1 6"},
    {3, 6, "1 6x3 1 6 1 6"},
    {3, 7, "1 6 1 6"},
    {3, 8, "1 6 1x3 6 1 6 1 6 1 6 1x2 6 1 6 1x2 6"},
    {3, 9, "1x2 6x2 1 6 1 6 1 6 1 6 1 6x3 1 6 1x2 6"},
    {3, 10, "1 6 1 6 1x2 N 6 1 N 1 6 1x2 6x3 1x2 6 1 N 6 1x2 6 1x2 6 N 1 6x2"},
    {3, 11, "N 4 1 4 6 1"},
    {3, 12, "N 6 1 6x2 1"},
    {3, 13, "6 1"},
    {3, 14, "1 6 4 1 6"},
    {3, 15, "6 4 1 6"},
    {3, 16, "4 4"},
    {4, 1, "N 6 1 6 1"},
    {6, 1, "N"},
    {6, 2, "4x2"},
    {6, 3, "7 7"},
    {8, 1, "1x4"},
    {9, 1, "1 N 1 1"},
    {9, 2, "N 4 1 4x2 6 4 N 6 4 1 4x2"},
    {17, 1, "1x2 4x3 6 7 4 7 N 7 4 N 6 1 7 4 6"},
    {42, 1, "12 N 1x2"},
};

// Unpacks the notation into one string per entry, splitting at white space: "6x2 N" gives 6, 6, N.
// A token without an x counts once, and substr(0, npos) then keeps it whole.
std::vector<std::string> expand(const std::string& notation) {
    std::vector<std::string> out;
    std::istringstream in(notation);
    for (std::string token; in >> token;) {
        const size_t x = token.find('x');
        const int times = x == std::string::npos ? 1 : std::stoi(token.substr(x + 1));
        for (int k = 0; k < times; ++k) out.push_back(token.substr(0, x));
    }
    return out;
}

// Brings a passage into the same form as expand: a line becomes its speaker's number, taken from
// the entry's first element, and a narration becomes N. Other kinds of entry, such as commands,
// are left out, so adding one does not change the cast.
std::vector<std::string> spoken(const Passage& passage) {
    std::vector<std::string> out;
    for (const rt::Value& entry : passage) {
        const EntryKind kind = entryKind(entry);
        if (kind == EntryKind::Line) out.push_back(std::to_string(entry[0].asInt()));
        else if (kind == EntryKind::Narration) out.push_back("N");
    }
    return out;
}

// The event number is used directly as the row's index, so the order of plotRows() must match the
// events' numbers.
const Script& scriptOf(int event) { return plotRows()[size_t(event)].script(); }

TEST(StoryCasts, EachPassageHasTheSpeakersAndNarrationsOfTheStory) {
    for (const Cast& c : kCasts) {
        SCOPED_TRACE("event " + std::to_string(c.event) + " passage " + std::to_string(c.passage));
        const Script& script = scriptOf(c.event);
        // Asserted because the index below would otherwise run past the end: passage 29 reads
        // element 28. A failure leaves the test, so later rows are not compared.
        ASSERT_LE(size_t(c.passage), script.passages.size());
        const std::vector<std::string> want = expand(c.speakers), got = spoken(script.passages[size_t(c.passage) - 1]);
        ASSERT_EQ(got.size(), want.size());
        for (size_t k = 0; k < want.size(); ++k) {
            // A question mark fits any entry but still takes up a place: in passage 29 of event 0,
            // the N after five named lines and thirteen question marks must be at index 18.
            if (want[k] == "?") continue;
            EXPECT_EQ(got[k], want[k]) << "entry " << k;
        }
    }
}

TEST(StoryCasts, TheCoinSceneIsToldByTheFourWhoFindTheCoin) {
    // Index 28 is passage 29, the one with question marks in the table; this check limits what may
    // stand in those places.
    for (const std::string& s : spoken(scriptOf(0).passages[28]))
        EXPECT_TRUE(s == "1" || s == "4" || s == "5" || s == "6" || s == "N") << s;
}

}  // namespace
}  // namespace veskora
