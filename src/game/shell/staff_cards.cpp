/*
 * Builds the credits texts in showing order: a congratulation with the player and ending, a card
 * for each row of kCredits, and the thanks.
 */
#include "game/shell/staff_cards.h"

namespace veskora {
namespace {

struct Credit {
    const char* heading;
    const char* names;  // one or more lines
};

// The team behind each heading.
const Credit kCredits[] = {
    {"游戏策划", "林晓舟"},
    {"剧本设计", "林晓舟　沈知遥"},
    {"机关谜题", "顾一帆\n许南星"},
    {"程序设计", "周砚　陈默"},
    {"人物造型", "唐小满"},
    {"场景设计", "苏叶　韩青禾"},
    {"英文翻译", "孟秋"},
    {"游戏测试", "许南星　唐小满\n叶知秋　何远"},
};

}  // namespace

std::vector<std::string> staffCards(const std::string& player, const std::string& ending) {
    std::vector<std::string> cards = {"恭喜 " + player + "\n\n达成“" + ending + "”"};
    for (const Credit& c : kCredits) {
        const std::string card = std::string(c.heading) + "\n\n" + c.names;
        // The size is 1 only while the congratulation stands alone, so just the first heading's
        // card carries the title.
        cards.push_back(cards.size() == 1 ? "Veskora\n\n\n" + card : card);
    }
    cards.push_back("谢谢！");
    return cards;
}

}  // namespace veskora
