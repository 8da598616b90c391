/*
 * Checks the closing credits as a list of ten texts: the congratulation with player and ending, a
 * title card, seven cards with a heading each, and the thanks.
 */
#include "game/shell/staff_cards.h"

#include <gtest/gtest.h>

namespace veskora {
namespace {

TEST(StaffCards, TenCardsWithTheirHeadingsInOrder) {
    auto cards = staffCards("阿明", "主线结局A");
    ASSERT_EQ(cards.size(), 10u);
    EXPECT_EQ(cards[0], "恭喜 阿明\n\n达成“主线结局A”");
    EXPECT_EQ(cards[1].rfind("Veskora\n\n\n游戏策划\n\n", 0), 0u);
    const char* headings[] = {"剧本设计", "机关谜题", "程序设计", "人物造型", "场景设计", "英文翻译", "游戏测试"};
    for (size_t k = 0; k < std::size(headings); ++k) {
        const std::string& card = cards[k + 2];
        // A search limited to position 0 is a test for the prefix; k runs from 0 to 6, so cards 2
        // to 8 are covered.
        EXPECT_EQ(card.rfind(std::string(headings[k]) + "\n\n", 0), 0u) << card;
        EXPECT_GT(card.size(), std::string(headings[k]).size() + 2) << "names follow the heading";
    }
    EXPECT_EQ(cards[9], "谢谢！");
}

}  // namespace
}  // namespace veskora
