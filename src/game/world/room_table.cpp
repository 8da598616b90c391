#include "game/world/room_table.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <string_view>

namespace veskora {
namespace {

struct Row {
    int room;
    int floor;
    const char* name;
    // Per view "k: pairs", views split by "; ": aN→t an arrow, hN→t a hotspot, "back" the
    // previous view, "–" an empty view (or, alone, a room without pairs in any view).
    const char* views;
};

constexpr Row kRooms[] = {
    {1, 1, "一楼·中廊", "1: a1→3 a3→2 h1→5; 2: a3→3 a4→1; 3: a1→1 a4→2 h2→4; 4: a1→3 h3→6; 5: a1→1; 6: a2→4"},  // central corridor
    {2, 1, "一楼·东侧廊拐角", "1: a1→2; 2: a1→1"},  // east corridor corner
    {3, 1, "一楼·西侧廊", "1: a1→2; 2: a1→1"},  // west corridor
    {4, 1, "一楼·厨房", "1: a1→2; 2: a1→1"},  // kitchen
    {5, 1, "一楼·饭堂", "1: a4→2 a1→3 h1→4; 2: a3→1 a4→3; 3: a3→2 a1→1; 4: a1→1"},  // canteen
    {6, 1, "一楼·高一3班课室", "1: a4→2; 2: a3→1"},  // classroom 1-3
    {7, 1, "一楼·高一4班课室", "1: a4→2 h1→3; 2: a3→1; 3: a2→1"},  // classroom 1-4
    {8, 1, "一楼·花廊", "1: a4→2; 2: a1→1; 3: –"},  // flower walk
    {9, 1, "一楼·电梯间", "1: h1→2; 2: a1→1; 3: a1→1"},  // lift car
    {10, 1, "一楼·高一1班课室", "1: a4→2; 2: a3→1; 3: a1→2"},  // classroom 1-1
    {11, 1, "一楼·高一2班课室", "1: a4→2; 2: a3→1"},  // classroom 1-2
    {12, 1, "一楼·体育器材室", "1: a4→2; 2: a3→1 h1→3; 3: a1→2"},  // sports store
    {13, 1, "一楼·医务室", "1: a3→2; 2: a4→1"},  // infirmary
    {14, 1, "一楼·男卫生间", "1: a1→2 h1→3; 2: a1→1; 3: a1→1"},  // boys' toilet
    {15, 1, "一楼·女卫生间", "1: a1→2 h1→3; 2: a1→1; 3: a1→1"},  // girls' toilet
    {16, 1, "一楼·高一年级办公室", "1: h1→2; 2: a1→1"},  // year-1 office
    {17, 1, "一楼·游泳池", "1: a1→2 h1→3 h2→4 h7→7; 2: a1→1 h3→5 h6→6; 3: a1→1; 4: a1→5 h4→1; 5: a1→4 h5→2; 6: a1→2; 7: a1→1"},  // swimming pool
    {18, 1, "一楼·更衣室走廊", "1: a4→2; 2: a1→1"},  // changing-room corridor
    {19, 1, "一楼·女更衣室", "1: h1→2 h2→3; 2: a1→1; 3: a1→1"},  // girls' changing room
    {20, 1, "一楼·女淋浴室", "1: a1→2; 2: a1→1 h1→4 h2→5 h3→6 h4→7 h5→8 h6→3; 3: a1→2; 4: a1→2; 5: a1→2; 6: a1→2; 7: a1→2; 8: a1→2"},  // girls' showers
    {21, 2, "二楼·中廊", "1: a1→3 a3→2; 2: a3→3 a4→1; 3: a1→1 a4→2 h1→4; 4: a1→3 h2→5; 5: a2→4"},  // central corridor
    {22, 2, "二楼·东侧廊拐角", "1: a1→2; 2: a1→1"},  // east corridor corner
    {23, 2, "二楼·西侧廊", "1: a1→2; 2: a1→1"},  // west corridor
    {24, 2, "二楼·图书馆", "1: a4→2 h1→4; 2: a3→1 a4→3 h2→5; 3: a3→2; 4: a1→1; 5: a1→2"},  // library
    {25, 2, "二楼·高二3班课室", "1: a4→2; 2: a3→1"},  // classroom 2-3
    {26, 2, "二楼·高二4班课室", "1: a4→2; 2: a3→1 h1→3; 3: a1→2"},  // classroom 2-4
    {27, 2, "二楼·平台", "1: a1→2; 2: a1→1"},  // platform
    {28, 2, "二楼·电梯间", "1: h1→2; 2: a1→1; 3: a1→1"},  // lift car
    {29, 2, "二楼·高二1班课室", "1: a4→2 h1→3; 2: a3→1 h2→4; 3: a1→1; 4: a3→2 a1→5; 5: a2→2"},  // classroom 2-1
    {30, 2, "二楼·高二2班课室", "1: a4→2 h1→3 h2→4; 2: a3→1; 3: a1→1; 4: a1→1"},  // classroom 2-2
    {31, 2, "二楼·电子阅览室", "1: a4→2 a3→4 h1→3 h2→5; 2: a3→1 h3→6; 3: a1→1; 4: a4→1; 5: a1→1; 6: a1→2"},  // e-reading room
    {32, 2, "二楼·空置教室", "1: a4→2 h2→6 h5→4; 2: a3→1 a4→3 h1→5; 3: a3→2 h3→7 h4→8; 4: a1→1; 5: a1→2; 6: a1→1; 7: a1→3; 8: a1→3"},  // empty classroom (start)
    {33, 2, "二楼·男卫生间", "1: a1→2 h1→3; 2: a1→1; 3: a1→1"},  // boys' toilet
    {34, 2, "二楼·女卫生间", "1: a1→2 h1→3; 2: a1→1; 3: a1→1"},  // girls' toilet
    {35, 2, "二楼·高二年级办公室", "1: a3→3 a4→4 h1→2; 2: a1→back; 3: a4→1 h2→2; 4: a3→1 h3→5; 5: a1→4"},  // year-2 office
    {36, 2, "二楼·更衣室走廊", "1: a4→2 h1→3; 2: a1→1; 3: a1→1"},  // changing-room corridor
    {37, 2, "二楼·男更衣室", "1: h1→2; 2: a1→1"},  // boys' changing room
    {38, 2, "二楼·男淋浴室", "1: a1→2; 2: a1→1 h1→4 h2→5 h3→6 h4→7 h5→8; 3: –; 4: a1→2; 5: a1→2; 6: a1→2; 7: a1→2; 8: a1→2"},  // boys' showers
    {41, 3, "三楼·中廊", "1: a1→3 a3→2; 2: a3→3 a4→1; 3: a1→1 a4→2 h1→4; 4: a1→3 h2→5; 5: a2→4"},  // central corridor
    {42, 3, "三楼·东侧廊拐角", "1: a1→2; 2: a1→1"},  // east corridor corner
    {43, 3, "三楼·西侧廊", "1: a1→2; 2: a1→1"},  // west corridor
    {44, 3, "三楼·小礼堂", "1: a4→2 a3→3; 2: a3→1 a4→3; 3: a3→2 a4→1 h1→4 h2→5; 4: a1→5 h3→3; 5: a1→4 h3→3; 6: a1→back"},  // small hall
    {45, 3, "三楼·物理实验室", "1: a4→2; 2: a3→1"},  // physics lab
    {46, 3, "三楼·化学实验室", "1: a4→2 h2→4 h3→5 h4→6 h5→7 h6→8 h7→9 h8→10 h10→12 h15→17; 2: a3→1 h1→3 h7→9 h9→11 h10→12 h11→13 h12→14 h13→15 h14→16; 3: a1→2; 4: a1→1; 5: a1→back; 6: a1→back; 7: a1→back; 8: a1→back; 9: a1→back; 10: a1→back; 11: a1→back; 12: a1→back; 13: a1→back; 14: a1→back; 15: a1→back; 16: a1→back; 17: a1→1"},  // chemistry lab
    {47, 3, "三楼·电梯间", "1: h1→2; 2: a1→1; 3: a1→1"},  // lift car
    {48, 3, "三楼·语音室", "1: a4→2 h1→3; 2: a3→1; 3: a2→1"},  // language lab
    {49, 3, "三楼·地理室", "1: a4→2; 2: a3→1"},  // geography room
    {50, 3, "三楼·音乐室", "1: a4→2; 2: a3→1 h1→3; 3: a1→2"},  // music room
    {51, 3, "三楼·美术室", "1: a4→2; 2: a3→1 a4→3; 3: a3→2"},  // art room
    {52, 3, "三楼·男卫生间", "1: a1→2 h1→3; 2: a1→1; 3: a1→1"},  // boys' toilet
    {53, 3, "三楼·女卫生间", "1: a1→2 h1→3; 2: a1→1; 3: a1→1"},  // girls' toilet
    {54, 3, "三楼·学科办公室", "1: a3→2; 2: a4→1"},  // subject office
    {55, 1, "一楼·东侧廊", "1: a4→2; 2: a1→1"},  // east corridor
    {56, 2, "二楼·东侧廊", "1: a4→2; 2: a1→1"},  // east corridor
    {57, 3, "三楼·东侧廊", "1: a4→2; 2: a1→1"},  // east corridor
    {58, 4, "四楼·东侧廊", "1: a4→2; 2: a1→1 h2→4; 3: a4→4; 4: a1→2 h1→3"},  // east corridor
    {61, 4, "四楼·露台", "1: a4→2; 2: a3→1 h1→3; 3: a1→2"},  // terrace
    {62, 3, "三楼·化妆间", "1: a1→2; 2: a1→1"},  // dressing room
    {63, 4, "四楼·402宿舍", "1: a1→2 a3→3; 2: a1→1 a4→3; 3: a4→1 a3→2"},  // dorm 402
    {64, 4, "四楼·404宿舍", "1: a1→2 a4→3; 2: a1→1 a3→3; 3: a3→1 a4→2"},  // dorm 404
    {65, 4, "四楼·402宿舍阳台", "1: –"},  // balcony of dorm 402
    {66, 4, "四楼·404宿舍阳台", "1: –"},  // balcony of dorm 404
    {67, 4, "四楼·401宿舍", "1: a1→2; 2: a1→1 h1→3; 3: a1→2"},  // dorm 401
    {68, 4, "四楼·403宿舍", "1: a1→2; 2: a1→1 h1→3; 3: a1→2"},  // dorm 403
    {69, 4, "四楼·共用阳台", "1: –"},  // shared balcony
    {71, -1, "负一层·后走廊", "1: a4→2; 2: a1→1"},  // back corridor
    {72, -1, "负一层·总控室", "1: a3→2 a4→3; 2: a4→1 a1→3; 3: a1→2 a3→1"},  // control room
    {73, -1, "负一层·前走廊", "1: a1→2; 2: a1→1"},  // front corridor
    {74, -1, "负一层·仓库", "–"},  // storeroom
    {75, -1, "负一层·电梯间", "1: h1→2; 2: a1→1"},  // lift car
    {76, -2, "负二层·后走廊", "1: a4→2; 2: a1→1"},  // back corridor
    {77, -2, "负二层·密室", "1: a1→2; 2: a1→1"},  // hidden room
    {78, -2, "负二层·密室", "1: a1→2; 2: a1→1"},  // hidden room
    {79, -2, "负二层·前走廊", "1: a3→2; 2: a4→1"},  // front corridor
    {80, -2, "负二层·保安室", "1: a4→2; 2: a1→1 a2→3; 3: a1→2"},  // guard room
    {81, -2, "负二层·电梯间", "1: h1→2; 2: a1→1"},  // lift car
    {82, 1, "一楼·外廊", "1: a3→3 a4→2; 2: a3→1; 3: a4→1"},  // outer walk
    {83, 1, "一楼·东外廊", "1: a1→2; 2: a3→3 h1→1; 3: a4→2 h2→4; 4: a1→3"},  // east outer walk
    {84, 1, "一楼·西外廊", "1: a1→2 h2→4; 2: a1→1 h1→3; 3: a1→2; 4: a1→1"},  // west outer walk
    {85, -1, "负一层·前走廊拐角", "1: a3→2; 2: a4→1"},  // front corridor corner
    {86, -2, "负二层·停车场", "1: a3→2; 2: a4→1"},  // car park
    {87, 1, "一楼·淋浴室卫生间", "1: h1→2 h2→3 h3→4 h4→5; 2: a1→1; 3: a1→1; 4: a1→1; 5: a1→1"},  // shower toilets
    {88, 2, "二楼·淋浴室卫生间", "1: a1→6 h1→2 h2→3 h3→4 h4→5; 2: a1→1; 3: a1→1; 4: a1→1; 5: a1→1; 6: a1→1"},  // shower toilets
    {89, 1, "一楼·暗道", "1: a1→2; 2: a1→1"},  // secret passage
    {90, -3, "负三层·地窖", "1: –"},  // cellar
    {101, 0, "2号空间外围", "1: –"},  // outskirts of space 2, outside: story only
    {102, 0, "CTA研究所", "1: –"},  // research institute, outside: story only
    {103, 0, "公园", "1: –"},  // park, outside: story only
    {104, 0, "2号室外试验场", "1: –"},  // outdoor test ground 2, outside: story only
};

constexpr std::string_view kArrow = "→";
constexpr std::string_view kNone = "–";

std::vector<std::string_view> split(std::string_view s, std::string_view sep) {
    std::vector<std::string_view> out;
    for (size_t at = 0;;) {
        size_t next = s.find(sep, at);
        out.push_back(s.substr(at, next - at));
        if (next == std::string_view::npos) return out;
        at = next + sep.size();
    }
}

int number(std::string_view s) { return std::atoi(std::string(s).c_str()); }

ViewNav parseView(std::string_view pairs) {
    ViewNav v;
    if (pairs == kNone) return v;
    for (std::string_view p : split(pairs, " ")) {
        size_t arrow = p.find(kArrow);
        assert(arrow != std::string_view::npos && (p[0] == 'a' || p[0] == 'h'));
        std::string_view to = p.substr(arrow + kArrow.size());
        NavPair pair{number(p.substr(1, arrow - 1)), to == "back" ? kBackView : number(to)};
        (p[0] == 'a' ? v.arrows : v.hotspots).push_back(pair);
    }
    return v;
}

RoomInfo parseRow(const Row& row) {
    RoomInfo info{row.room, row.floor, row.name, {}};
    if (std::string_view(row.views) == kNone) return info;
    for (std::string_view view : split(row.views, "; ")) {
        size_t colon = view.find(": ");
        assert(number(view.substr(0, colon)) == int(info.views.size()) + 1);
        info.views.push_back(parseView(view.substr(colon + 2)));
    }
    return info;
}

}  // namespace

const std::vector<RoomInfo>& roomTable() {
    static const std::vector<RoomInfo> table = [] {
        std::vector<RoomInfo> t;
        for (const Row& row : kRooms) t.push_back(parseRow(row));
        return t;
    }();
    return table;
}

const RoomInfo* roomInfo(int room) {
    const auto& t = roomTable();
    auto it = std::lower_bound(t.begin(), t.end(), room, [](const RoomInfo& r, int n) { return r.room < n; });
    return it != t.end() && it->room == room ? &*it : nullptr;
}

int roomViewCount(int room) {
    const RoomInfo* info = roomInfo(room);
    return info ? std::max<int>(1, int(info->views.size())) : 0;
}

}  // namespace veskora
