#include "content/item_places.h"

namespace veskora {

const std::vector<SpotPlace>& spotPlaces() {
    static const std::vector<SpotPlace> places = {
        {4, 1, 1},    // item 2, the orange ball
        {6, 2, 1},    // note 31
        {8, 2, 1},    // earth key 63, out of reach
        {11, 1, 1},   // book 64: the arrival view of door 25
        {12, 1, 1},   // tile 14
        {13, 1, 1},   // beaker 21
        {14, 1, 2},   // orange key 37, seen on entry
        {14, 3, 1},   // hammer 32
        {16, 2, 1},   // earth key 63 after the teleport: the office desk
        {20, 1, 1},   // tile 15
        {31, 2, 1},   // battery 9: one arrow from the entry
        {32, 2, 1},   // tutorial part 26; the tutorial's pick-up tip shows in this view
        {32, 2, 2},   // tutorial part 27, main-game eye 69; apart from spot 1
        {33, 3, 1},   // card 39
        {35, 1, 1},   // purple key 38
        {38, 1, 1},   // tile 16
        {41, 2, 1},   // beaker 18
        {44, 3, 1},   // block 49
        {45, 1, 1},   // paper clip 4: line 2 starts here
        {45, 2, 2},   // tile 13
        // Beaker 17's four spots: spot s stands in view s - 4, the only close-up that opens.
        {46, 6, 10},
        {46, 9, 13},
        {46, 12, 16},
        {46, 15, 19},
        {48, 1, 2},   // block 52
        {48, 3, 1},   // eraser 30, beside the top of the wall
        {49, 2, 1},   // block 54
        {54, 1, 1},   // block 50
        {62, 2, 1},   // block 46
        {65, 1, 1},   // lighter 67, if room 65 is found first
        {66, 1, 1},   // lighter 67, if room 66 is found first
        {69, 1, 1},   // club key 7
        {72, 3, 1},   // silver coin 72
        {82, 1, 1},   // block 47
        {84, 3, 1},   // plate 68
        {85, 1, 1},   // block 48
        {87, 3, 1},   // tile 12
        {88, 2, 1},   // plunger 65: a toilet stall
        {90, 1, 1},   // moon key 58
        {90, 1, 2},   // gold coin 73
    };
    return places;
}

const std::vector<SpotClip>& spotClips() {
    static const std::vector<SpotClip> clips = {
        // Heart key 8 alone on frame 2, piece 28 and coin 71 alone on frame 3, all three after.
        {"m13", "m13", "101教室机关", 32, 4, {}, 6, false, {{1, 2, 2}, {1, 4, 6}, {2, 3, 6}, {3, 3, 6}}},
        {"m18", "m18", "圆周率谜题", 26, 3, {}, 2, false, {{1, 2, 2}}},            // reagent 19, keypad open
        {"m37_p5", "m37_p5", "密码+拼图", 21, 5, {}, 3, false, {{1, 3, 3}}},        // eye 26 in the opened mechanism
        {"m37_p2", "m37_p2", "三位数密码", 36, 3, {}, 2, false, {{1, 2, 2}}},       // note 41, lock open
        {"m9", "m9", "小礼堂谜题", 41, 5, {"mc1", "mc2"}, 2, false, {{1, 2, 2}}},  // spade key 42, block 44
        {"m39_bookcase", "m39_bookcase", "书柜", 24, 3, {}, 2, false, {{1, 2, 2}}},  // block 45, moved aside
        {"m17", "m17", "历史画顺序谜题", 12, 3, {"mc"}, 2, true, {{1, 2, 2}}},     // block 51, portrait open
        {"m10", "m10", "化学谜题", 46, 4, {"ange"}, 2, true, {{1, 2, 2}}},         // block 53
        {"m26", "m26", "凹凸问题", 51, 1, {}, 2, false, {{1, 2, 2}}},              // metal key 59
        // Water key 61, compartment open; the tap panel is the locking clip m8.
        {"s_m8", "m8", "水龙头谜题", 55, 1, {}, 50, false, {{1, 50, 50}}},
        {"m58", "m58", "平台暗格", 27, 1, {}, 2, false, {{1, 2, 2}}},              // fire key 62
        {"m4", "m4", "云彩谜题", 8, 1, {}, 2, true, {{1, 2, 2}}},                  // plunger 74
        // The niche of room 25 is placed with the room's state clips; the sun key 57 lies in it
        // while sign 11 is unlit.
        {"f_ange", "Niche", "壁龛", 0, 0, {}, 2, false, {{1, 2, 2}}},
    };
    return clips;
}

}  // namespace veskora
