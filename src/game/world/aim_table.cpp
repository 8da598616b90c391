/*
 * Keeps the objectives, and the rules that pick one when a passage of a story event ends, as
 * constant tables. A rule's last number is an index into the objectives. aimRule walks the rules
 * from the top and asks the caller, through `onPath`, which story-line nodes were taken, so
 * nothing here holds game state.
 */
#include "game/world/aim_table.h"

#include <algorithm>
#include <utility>

namespace veskora {
namespace {

AimRow plain(const char* title, const char* text) { return {title, text, 0, 0, {}}; }
// The caller gives both the room and its floor; nothing here looks the floor up.
AimRow inRoom(const char* title, const char* text, int floor, int room) { return {title, text, floor, room, {}}; }
AimRow onFloors(const char* title, const char* text, std::vector<int> floors) {
    return {title, text, 0, 0, std::move(floors)};
}

// A row's number is its position alone, so removing even an unchosen row would shift all the rows
// after it.
const std::vector<AimRow> kAims = {
    plain("探索房间", "探索房间，寻找逃脱的方法。"),  // 0: every game starts here
    plain("寻找出路", "继续寻找逃脱的方法。"),  // 1
    plain("寻找出路", "利用红桃钥匙，继续寻找出路。"),  // 2: tutorial
    inRoom("寻找大门钥匙", "找到大铁门的钥匙，逃离教学楼，进入粉色区域。", 1, 82),  // 3: tutorial
    onFloors("寻找地图", "去一楼寻找地图。", {1}),  // 4
    inRoom("奇怪的轰鸣", "进入粉色区域，调查轰鸣来源。", 1, 18),  // 5
    plain("拯救雪儿", "回主楼寻找进入地下区域的方法。"),  // 6
    inRoom("神秘的琴声", "进入粉色区域，调查琴声来源。", 3, 50),  // 7
    inRoom("解开电视机关", "破解高二4班的电视机关。", 2, 26),  // 8
    onFloors("探索地下室", "探索地下室。", {-1, -2}),  // 9
    onFloors("探索地下二层", "探索地下二层，寻找其他出路。", {-2}),  // 10
    plain("神秘的金币", "寻找可使用金币的地方。"),  // 11
    inRoom("调查空置教室", "调查空置教室。", 2, 32),  // 12
    plain("钥匙和密码", "利用木之钥和四位数密码寻找出路。"),  // 13
    inRoom("破解美术室机关", "破解美术室的两个机关。", 3, 51),  // 14
    plain("使用钥匙", "利用金之钥和水之钥寻找出路。"),  // 15
    inRoom("破解圆盘机关", "破解男淋浴室卫生间的圆盘机关。", 2, 88),  // 16
    onFloors("探索地下室", "探索地下室。", {-1, -2}),  // 17: no rule chooses it
    onFloors("返回地上", "返回地上区域，寻找其他出路。", {1, 2, 3, 4}),  // 18
    onFloors("探索地下二层", "探索地下二层，寻找其他出路。", {-2}),  // 19: no rule chooses it
    inRoom("调查空置教室", "调查空置教室。", 2, 32),  // 20: no rule chooses it
    inRoom("重返空置教室", "再次调查空置教室。", 2, 32),  // 21
    plain("使用钥匙", "利用红桃钥匙寻找出路。"),  // 22
    onFloors("调查四楼", "调查教学楼四楼。", {4}),  // 23
    inRoom("进入露台", "进入粉色区域，调查露台。", 4, 61),  // 24
    plain("继续寻找出路", "继续寻找出路。"),  // 25
    onFloors("探索地下室", "探索地下室。", {-1, -2}),  // 26: no rule chooses it
    inRoom("调查空置教室", "调查空置教室。", 2, 32),  // 27: no rule chooses it
    onFloors("前往地下区域", "前往地下区域，寻找众人。", {-1, -2}),  // 28
    onFloors("阻止雪儿", "前往地下区域，阻止雪儿的阴谋。", {-1, -2}),  // 29
    plain("钥匙和密码", "利用木之钥和四位数密码寻找出路。"),  // 30: no rule chooses it
    inRoom("破解美术室机关", "破解美术室的两个机关。", 3, 51),  // 31: no rule chooses it
    plain("使用钥匙", "利用金之钥和水之钥寻找出路。"),  // 32: no rule chooses it
    inRoom("破解圆盘机关", "破解男淋浴室卫生间的圆盘机关。", 2, 88),  // 33: no rule chooses it
    onFloors("探索地下室", "探索地下室。", {-1, -2}),  // 34: no rule chooses it
    onFloors("探索地下二层", "探索地下二层，寻找其他出路。", {-2}),  // 35
    inRoom("最后一道门", "使用三个钱币打开铁门，进入粉色区域。", -2, 77),  // 36
};

// Order matters where rules of one event overlap: event 18 ending passage 3 matches both its own
// rule (row 18) and the any-passage rule (row 10), so the latter must stay last of the three. Node
// lists can split one ending: event 13 gives row 6 with node 13 on the path, row 28 with node 50
// but not 13, and no change with neither.
const std::vector<AimRule> kRules = {
    {37, 1, {}, {}, 0},     // the tutorial line
    {37, 2, {}, {}, 2},
    {37, 3, {}, {}, 3},
    {25, 0, {}, {}, 1},     // the teleport
    {10, 0, {1, 2}, {}, 4},
    {10, 0, {}, {1, 2}, 12},
    {12, 0, {12}, {}, 5},
    {13, 0, {13}, {}, 6},
    {13, 0, {50}, {13}, 28},
    {14, 2, {}, {}, 7},     // the music room
    {14, 3, {}, {}, 8},
    {0, 29, {}, {}, 11},    // door help
    {16, 0, {}, {52}, 9},
    {18, 3, {}, {}, 18},
    {18, 5, {}, {}, 35},
    {18, 0, {}, {}, 10},    // every other passage of event 18
    {3, 5, {4}, {}, 25},
    {3, 8, {4}, {}, 21},
    {3, 13, {4}, {}, 22},
    {3, 2, {}, {4}, 13},
    {3, 16, {}, {4}, 14},
    {3, 14, {}, {4}, 15},
    {3, 15, {}, {4}, 16},
    {30, 5, {}, {}, 29},
    {35, 1, {}, {}, 23},
    {35, 2, {}, {}, 24},
    {22, 2, {}, {}, 36},
};

}  // namespace

const std::vector<AimRow>& aimTable() { return kAims; }
const std::vector<AimRule>& aimRules() { return kRules; }

int aimRule(int plot, int passage, const std::function<bool(int)>& onPath) {
    for (const AimRule& rule : kRules) {
        if (rule.plot != plot || (rule.passage != 0 && rule.passage != passage)) continue;
        // none_of is true for an empty list, so without the emptiness test a rule that needs no
        // node would be skipped.
        if (!rule.anyOf.empty() && std::none_of(rule.anyOf.begin(), rule.anyOf.end(), onPath)) continue;
        // any_of is false for an empty list, so an empty `noneOf` excludes nothing.
        if (std::any_of(rule.noneOf.begin(), rule.noneOf.end(), onPath)) continue;
        return rule.row;
    }
    // Event 3 ending passage 5 without node 4 lands here, since its one rule needs that node.
    return -1;
}

}  // namespace veskora
