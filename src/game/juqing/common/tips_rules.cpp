#include "game/juqing/common/tips_rules.h"

namespace veskora {
namespace {

constexpr int kPart = 26, kOtherPart = 27;  // the two halves of the tutorial's eyeball
constexpr int kJoined = 2;                  // part 26's state once they are joined
constexpr double kFree = 1;

bool isPart(int id) { return id == kPart || id == kOtherPart; }
int otherPart(const TipsSees& s) { return s.inspected == kPart ? kOtherPart : kPart; }

// The texts by state; states 1 and 5 show no box.
const std::vector<std::string> kTexts = {
    "",                                // 0 closed
    "",                                // 1
    "双击打开地图使用快捷移动功能",    // 2 quick move, step 0
    "1.点击地图上的绿色区域",          // 3 quick move, step 1
    "2.点击按钮执行移动",              // 4 quick move, step 2
    "",                                // 5
    "物品组合方法：1.双击一个物品",    // 6 combining, step 1
    "2.点击或拖动另一个物品",          // 7 combining, step 2
    "3.点击或拖动到此处，完成组合",    // 8 combining, step 3
    "点击此处，拾取物品",              // 9 picking up
    "物品使用方法：1.点击或拖动物品",  // 10 using an item, step 1
    "2.点击或拖动到此处，激活机关",    // 11 using an item, step 2
    "双击打开地图查看使用钥匙的地方",  // 12 the key's door on the map
    "点击按钮可执行快捷移动",          // 13 quick move button
    "使用相机功能拍下谜题线索",        // 14 camera, step 1
    "进入相册可查看拍下的照片",        // 15 camera, step 2
};

using Test = bool (*)(const TipsSees&);

struct ClickRule {
    int from;
    Test when;
    TipsStep step;
};

// The first row of the box's state that holds decides. A box in state 7 whose inspect view
// shows neither part goes back to 6 before the held part is looked at: "drop it here" makes
// sense only over an inspected part.
const ClickRule kClickRules[] = {
    {2, [](const TipsSees& s) { return s.bigMapOpen; }, {3}},
    {3, [](const TipsSees& s) { return s.bigMapOpen && s.visitedRoomHit; }, {4}},
    {3, [](const TipsSees& s) { return !s.bigMapOpen; }, {2}},
    {4, [](const TipsSees& s) { return s.bigMapOpen; }, {3}},
    {4, [](const TipsSees& s) { return s.input == kFree; }, {2}},
    {4, [](const TipsSees&) { return true; }, {kTipsClosed}},  // the map closed on a walk
    {6, [](const TipsSees& s) { return s.inspectOpen && isPart(s.inspected); }, {7, TipsSpot::Part26, TipsSpot::OtherPart}},
    {6, [](const TipsSees&) { return true; }, {6, TipsSpot::Part26}},
    {7, [](const TipsSees& s) { return !s.inspectOpen || !isPart(s.inspected); }, {6, TipsSpot::Part26}},
    {7, [](const TipsSees& s) { return s.held == otherPart(s); }, {8, TipsSpot::OtherPart, TipsSpot::Origin}},
    {7, [](const TipsSees&) { return true; }, {7, TipsSpot::OtherPart}},
    {8, [](const TipsSees& s) { return s.inspectOpen && s.inspectedState == kJoined; }, {kTipsClosed}},
    {8, [](const TipsSees& s) { return s.inspectOpen; }, {7, TipsSpot::OtherPart}},
    {8, [](const TipsSees& s) { return s.input == kFree; }, {6, TipsSpot::Part26}},
    {9, [](const TipsSees& s) { return s.part26Taken; }, {kTipsClosed}},
    {10, [](const TipsSees& s) { return isPart(s.held); }, {11, TipsSpot::UsePart, TipsSpot::Origin}},
    {10, [](const TipsSees&) { return true; }, {10, TipsSpot::UsePart}},
    {11, [](const TipsSees& s) { return s.puzzle13 != 0; }, {kTipsClosed}},
    {11, [](const TipsSees&) { return true; }, {10, TipsSpot::UsePart}},
    {12, [](const TipsSees& s) { return s.bigMapOpen || s.door82Open; }, {kTipsClosed}},
    {13, [](const TipsSees&) { return true; }, {kTipsClosed}},  // whatever the click hit
    {14, [](const TipsSees& s) { return s.input == kFree && s.cameraHit; }, {15}},
    {15, [](const TipsSees& s) { return s.albumOpen; }, {kTipsClosed}},
};

}  // namespace

const std::string& tipsText(int zt) { return kTexts[zt >= 0 && zt <= kTipsStates ? size_t(zt) : 0]; }

const std::vector<int>& tipsStates() {
    static const std::vector<int> states = [] {
        std::vector<int> out;
        for (int zt = 1; zt <= kTipsStates; ++zt)
            if (!tipsText(zt).empty()) out.push_back(zt);
        return out;
    }();
    return states;
}

TipsStep tipsClick(int zt, const TipsSees& sees) {
    for (const ClickRule& rule : kClickRules)
        if (rule.from == zt && rule.when(sees)) return rule.step;
    return {zt};
}

TipsStep tipsFrame(int zt, const TipsSees& s) {
    if (zt == 7 && s.inspectOpen && isPart(s.inspected) && s.held == otherPart(s)) return {8, TipsSpot::Origin};
    if (zt == 10 && isPart(s.held)) return {11, TipsSpot::Origin};
    return {zt};
}

bool tipsVisible(int zt, const TipsSees& s) {
    const bool eyeRoom = s.room == 32 && s.cam == 4;  // the eye mechanism's view
    const bool clueViews = s.room == 24 && s.cam >= 4;  // where the clue to photograph is
    if (!s.switchOn) return false;
    if ((zt == 10 || zt == 11) && !eyeRoom) return false;
    if (zt == 6 && s.dragging) return false;
    if (zt == 9 && s.cam != 2) return false;
    if (zt == 14 && !clueViews) return false;
    return true;
}

// Boxes 3, 4 and 13 speak of the open big map, which holds the input while it is open.
bool tipsOnScreen(int zt, const TipsSees& s) {
    const bool ofTheMap = zt == 3 || zt == 4 || zt == 13;
    return s.input == kFree || (ofTheMap && s.bigMapOpen) || (zt >= 6 && zt <= 8 && s.inspectOpen);
}

}  // namespace veskora
