/*
 * Holds the story script's fixed vocabulary: character names, frame labels and cut-scene names,
 * with lookups that test a string against them. Each table is built on the first call of its
 * function and handed out by const reference, so callers share one copy that lasts for the
 * program's run. The lookups scan from the front and compare whole strings, so a name must match
 * exactly.
 */
#include "game/juqing/story_tables.h"

#include <algorithm>

namespace veskora {
namespace {

bool listed(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

}  // namespace

// The position in the list is the character number, so a name must not be moved or inserted in the
// middle: entry 4 is 珍弓, and showMan shows frame c + 1 of a portrait slot, 5 in this case.
const std::vector<std::string>& characterNames() {
    static const std::vector<std::string> names = {
        "",      // 0 the player
        "小琪",  // 1
        "如心",  // 2
        "如意",  // 3
        "珍弓",  // 4
        "佩芝",  // 5
        "素素",  // 6
        "雪儿",  // 7
        "凌紫",  // 8
        "博士",  // 9
        "胥洋",  // 10
        "探员",  // 11
        "???",   // 12 a voice not yet named
    };
    return names;
}

const std::vector<std::string>& expressionLabels() {
    static const std::vector<std::string> labels = {
        "一般",  // plain
        "怒",    // angry
        "忧",    // worried
        "惊",    // startled
        "喜",    // glad
        "思",    // thinking
        "苦笑",  // wry smile
        "邪",    // sly
        "悲",    // grieving
    };
    return labels;
}

const std::vector<std::string>& storyPictureLabels() {
    static const std::vector<std::string> labels = {
        "深红背景",  // behind character 2's portrait
        "5年前",
        "5年前的火灾",
        "AB线凌紫线踏空陷阱",
        "MCDS公司",
        "一个铜板",
        "一地箭矢",
        "七星咒",
        "三个铜板",
        "再遇雪儿",
        "冷如心",
        "凌紫使用马桶吸",
        "凌紫发现电梯暗门",
        "凌紫拽小琪",
        "发现密码",
        "后日谈1",
        "后日谈2",
        "地图",
        "地图2",
        "地窖",
        "地窖结局",
        "天花板1",
        "天花板2",
        "宝箱1",
        "宝箱2",
        "宝藏结局",
        "控制雪儿1",
        "控制雪儿2",
        "斜坡",
        "柳咒1",
        "柳咒2",
        "柳咒3",
        "柳咒4",
        "溺毙结局",
        "火焰结局1",
        "火焰结局2",
        "火焰结局3",
        "珍弓与如意",
        "珍弓开锁",
        "珍弓溺亡1",
        "珍弓溺亡2",
        "珍弓濒死",
        "珍弓落水",
        "第一次遇见雪儿",
        "第一次遇见雪儿2",
        "素素崴脚",
        "素素爬窗",
        "胥洋与博士",
        "重逢",
        "雪儿离队1",
        "雪儿离队2",
        "黑幕",
        "黑影结局1",
        "黑影结局2",
        "黑影结局3",
        "黑影结局4",
    };
    return labels;
}

const std::vector<MovieRow>& movieRows() {
    static const std::vector<MovieRow> rows = {
        {"DiZhen", "DiZhen"},            // the earthquake
        {"Zhang_1", "Zhang_1"},          // the platform, three parts
        {"Zhang_2", "Zhang_2"},
        {"Zhang_3", "Zhang_3"},
        {"LingZiDie_1", "LingZiDie_1"},  // the fall ending
        {"BadEnding", "BadEnding"},      // the bad endings
        {"珍弓线结局", "ZhenGongXian"},
        {"凌紫线结局", "LingZiXian"},
        {"素素线结局", "SuSuXian"},
        {"新手线结局", "XinShouXian"},   // the tutorial's ending
        // Named by no script, but taken all the same.
        {"DiZhen2", "DiZhen2"},
        {"HelpLingZi", "HelpLingZi"},
        {"XuerLeave", "XuerLeave"},
        {"ChuanSong", "ChuanSong"},
        {"XianJing", "XianJing"},
    };
    return rows;
}

// Matches on the first column only, since the cut-scene may be named differently: 珍弓线结局 finds the
// row whose cutScene is ZhenGongXian. The pointer leads into the static table, so it stays valid
// and is not the caller's to delete; an unknown name gives nullptr.
const MovieRow* movieRow(const std::string& name) {
    for (const MovieRow& row : movieRows())
        if (name == row.name) return &row;
    return nullptr;
}

bool isExpression(const std::string& label) { return listed(expressionLabels(), label); }

// The full-screen labels are not in this list, so 黑屏 gives false here; showPic handles both of
// them before it looks for a picture frame.
bool isStoryPicture(const std::string& label) { return listed(storyPictureLabels(), label); }

}  // namespace veskora
