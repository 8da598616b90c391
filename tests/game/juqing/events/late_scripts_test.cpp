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

const Passage& passageOf(int event, int passage) {
    return plotRows()[size_t(event)].script().passages.at(size_t(passage) - 1);
}

// Lines per speaker, with "N" for the narrations shown in the message line.
std::map<std::string, int> counted(const Passage& entries) {
    std::map<std::string, int> out;
    for (const rt::Value& e : entries) {
        const EntryKind kind = entryKind(e);
        if (kind == EntryKind::Line) ++out[std::to_string(e[0].asInt())];
        if (kind == EntryKind::Narration) ++out["N"];
    }
    return out;
}

// The commands that change the game or what is shown, with their fields, and items given.
std::vector<std::string> consequences(const Passage& entries) {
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
        if (kind != EntryKind::Command || !kinds.count(e[0].asText())) continue;
        std::string written = e[0].asText();
        if (written == "不停顿的旁白") {
            out.push_back(written);
            continue;
        }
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

void PrintTo(const Row& row, std::ostream* os) { *os << "event " << row.event << " passage " << row.passage; }

class LateScripts : public ::testing::TestWithParam<Row> {};

TEST_P(LateScripts, LinesPerSpeakerAndTheEntriesOfConsequence) {
    const Row& row = GetParam();
    const Passage& entries = passageOf(row.event, row.passage);
    EXPECT_EQ(counted(entries), row.lines);
    EXPECT_EQ(consequences(entries), row.entries);
}

const Row kRows[] = {
    {27, 1, {{"8", 6}, {"1", 7}, {"N", 4}},
     {"portrait 8", "subItem 65", "subItem 74", "clear", "pic 凌紫使用马桶吸", "pic 斜坡", "move 1 8 3", "clear"}},
    {27, 2, {{"1", 3}, {"8", 2}, {"N", 1}}, {"setValue", "move 1 8 2", "portrait 8", "item 63", "clear"}},
    {27, 3, {{"1", 1}, {"8", 1}, {"N", 1}}, {"portrait 8", "clear", "move 1 8 3"}},
    {27, 4, {{"8", 3}, {"1", 1}}, {"window 8", "window 8 1", "clear", "不自动存档"}},
    {27, 5, {}, {"movie LingZiDie_1"}},
};

INSTANTIATE_TEST_SUITE_P(Passages, LateScripts, ::testing::ValuesIn(kRows));

}  // namespace
}  // namespace veskora
