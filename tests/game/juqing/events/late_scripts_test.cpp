// How many lines each speaker has in the passages of character 8's skills and of the traps,
// and the entries of consequence in their order, as the story fixes them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/juqing/events/plots.h"

namespace veskora {
namespace {

// Events index the rows directly, while passages are numbered from 1: event 27, passage 1 reads
// passages.at(0). Passage 0 wraps to a huge index, which at() rejects by throwing; the event goes
// through a plain [] and must be valid.
const Passage& passageOf(int event, int passage) {
    return plotRows()[size_t(event)].script().passages.at(size_t(passage) - 1);
}

// Lines per speaker, with "N" for the narrations shown in the message line (also those the step
// goes on after).
std::map<std::string, int> counted(const Passage& entries) {
    // Only speakers that occur get a key, so a passage without spoken lines or narrations gives an
    // empty map and is compared with {}.
    std::map<std::string, int> out;
    for (const rt::Value& e : entries) {
        const EntryKind kind = entryKind(e);
        if (kind == EntryKind::Line) ++out[std::to_string(e[0].asInt())];
        if (kind == EntryKind::Narration || (kind == EntryKind::Command && e[0].asText() == "不停顿的旁白")) ++out["N"];
    }
    return out;
}

// The commands that change the game or what is shown, with their fields, and items given.
std::vector<std::string> consequences(const Passage& entries) {
    // Commands outside this set are dropped without a trace, so adding a name here means adding
    // its entries to each row whose passage uses it.
    static const std::set<std::string> kinds = {"move",  "subMan", "addMan", "crossTheDoor", "movie", "pic",
                                                "subItem", "setValue", "window", "不自动存档", "bgm", "sound",
                                                "shake", "select", "不停顿的旁白"};
    std::vector<std::string> out;
    for (const rt::Value& e : entries) {
        const EntryKind kind = entryKind(e);
        if (kind == EntryKind::Item) out.push_back("item " + std::to_string(e.asInt()));
        if (kind == EntryKind::Jump) out.push_back("jump");
        if (kind == EntryKind::Layout) {
            std::string written = "portrait";
            for (size_t k = 0; k < e.size(); ++k)
                if (const rt::Value& slot = e[k]; slot.size()) written += " " + std::to_string(slot[0].asInt()) + (slot[1].asText() == "一般" ? "" : slot[1].asText());
            out.push_back(written);
        }
        if (kind == EntryKind::Clear) out.push_back("clear");
        // Spoken lines and narrations end here too: the rows check them by number, not by wording
        // or place.
        if (kind != EntryKind::Command || !kinds.count(e[0].asText())) continue;
        std::string written = e[0].asText();
        // Its text is left out; only its place among the other entries counts.
        if (written == "不停顿的旁白") {
            out.push_back(written);
            continue;
        }
        // Fields follow in order, numbers as digits. A field with empty text still brings its
        // space, so move with two empty fields and 2 becomes move, three spaces and 2.
        for (size_t k = 1; k < e.size(); ++k) written += " " + (e[k].isText() ? e[k].asText() : std::to_string(e[k].asInt()));
        out.push_back(written);
    }
    return out;
}

struct Row {
    int event, passage;
    std::map<std::string, int> lines;
    std::vector<std::string> entries;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Row.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const Row& row, std::ostream* os) { *os << "event " << row.event << " passage " << row.passage; }

class LateScripts : public ::testing::TestWithParam<Row> {};

// The counts ignore order, while the entries must match in both number and order.
TEST_P(LateScripts, LinesPerSpeakerAndTheEntriesOfConsequence) {
    const Row& row = GetParam();
    const Passage& entries = passageOf(row.event, row.passage);
    EXPECT_EQ(counted(entries), row.lines);
    EXPECT_EQ(consequences(entries), row.entries);
}

// In the row for event 27, passage 2, character 1 has 3 lines, character 8 has 2 and there is 1
// narration. Trailing and repeated blanks inside entries are empty fields and must be kept.
const Row kRows[] = {
    {27, 1, {{"8", 6}, {"1", 7}, {"N", 4}},
     {"portrait 8", "subItem 65", "subItem 74", "clear", "pic 凌紫使用马桶吸", "pic 斜坡", "move 1 8 3", "clear"}},
    {27, 2, {{"1", 3}, {"8", 2}, {"N", 1}}, {"setValue", "move 1 8 2", "portrait 8", "item 63", "clear"}},
    {27, 3, {{"1", 1}, {"8", 1}, {"N", 1}}, {"portrait 8", "clear", "move 1 8 3"}},
    {27, 4, {{"8", 3}, {"1", 1}}, {"window 8", "window 8 1", "clear", "不自动存档"}},
    {27, 5, {}, {"movie LingZiDie_1"}},
    {29, 1, {{"8", 5}, {"1", 4}, {"N", 4}},
     {"portrait 8", "subItem 66", "clear", "move 1 17 1", "move 3 43 2", "window 8 1", "subMan 1", "clear"}},
    {29, 2, {{"1", 2}, {"8", 2}, {"N", 1}},
     {"portrait 1", "addMan 1", "clear", "crossTheDoor 40", "crossTheDoor 17", "move   2", "crossTheDoor 20"}},
    {29, 3, {{"8", 3}, {"1", 1}}, {"portrait 8", "move 1 89 1", "item 66", "clear"}},
    {30, 1, {{"8", 5}, {"1", 6}, {"N", 2}},
     {"bgm clear", "shake mc 2 1 10 -10 10 50", "bgm m_危险1", "pic 凌紫发现电梯暗门", "bgm clear", "clear", "move   ",
      "portrait 8", "bgm m_bgm", "portrait 8喜", "clear"}},
    {30, 2, {{"8", 3}, {"1", 2}}, {"portrait 8", "clear"}},
    {30, 3, {{"8", 8}, {"1", 9}, {"N", 2}},
     {"portrait 8", "bgm clear", "bgm m_危险1", "pic 地窖", "clear", "portrait 8", "clear", "jump"}},
    {30, 4, {{"1", 5}, {"8", 5}, {"N", 5}},
     {"bgm clear", "shake mc 2 1 20 -20 20 50", "pic 黑屏 1", "bgm m_危险2", "pic 地窖结局", "pic 黑屏", "jump"}},
    {30, 5, {{"8", 37}, {"1", 19}, {"N", 1}},
     {"bgm clear", "crossTheDoor 266", "portrait 8", "bgm m_bgm", "bgm clear", "clear"}},
    {30, 6, {}, {"movie BadEnding"}},
    {26, 1, {}, {"jump"}},
    {26, 2, {{"6", 3}, {"1", 1}, {"N", 1}}, {"bgm clear", "portrait 6惊", "bgm m_bgm", "portrait 6", "clear"}},
    {26, 3, {{"8", 3}, {"1", 2}, {"N", 1}}, {"bgm clear", "portrait 8", "bgm m_bgm", "clear"}},
    {26, 4, {{"6", 2}, {"4", 2}, {"1", 2}, {"N", 1}},
     {"bgm clear", "portrait 6惊", "bgm m_bgm", "clear", "portrait 4 6忧", "clear"}},
    // The music and the blast's sound each stand before a shown entry of their own.
    {31, 1, {{"1", 2}, {"N", 2}},
     {"bgm clear", "bgm m_危险1", "sound boom", "不停顿的旁白", "pic 白屏", "movie BadEnding"}},
    {32, 1, {{"1", 3}, {"N", 1}},
     {"bgm clear", "bgm m_危险1", "sound boom", "不停顿的旁白", "pic 白屏", "movie BadEnding"}},
    {34, 1, {{"1", 2}}, {"select 打开 不打开  ", "jump"}},
    {34, 2, {{"1", 2}, {"N", 3}}, {"bgm clear", "pic 黑屏", "bgm m_危险1", "pic 溺毙结局", "movie BadEnding"}},
};

// Tests are numbered by the row's position, from 0, so a row put in the middle renames those after
// it.
INSTANTIATE_TEST_SUITE_P(Passages, LateScripts, ::testing::ValuesIn(kRows));

}  // namespace
}  // namespace veskora
