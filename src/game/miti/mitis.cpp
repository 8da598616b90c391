#include "game/miti/mitis.h"

#include <cassert>

#include "game/item/item.h"
#include "runtime/runtime.h"

namespace veskora {
namespace {

const std::vector<MitiRow> kMitis = {
    {0, "Miti0"},
    {1, "Miti1"},
    {2, "_2_Lift"},
    {3, "Miti3"},
    {4, "_4_Cloud"},
    {5, "Miti5"},
    {6, "Miti6"},
    {7, "_7_Wall"},
    {8, "_8_WaterTap"},
    {9, "_9_Chair"},
    {10, "_10_Mix"},
    {11, "_11_Butterfly", [](ItemArray& items) -> std::unique_ptr<Miti> { return std::make_unique<_11_Butterfly>(items); }},
    {12, "_12_AnMen"},
    {13, "_13_Eyes"},
    {14, "_14_BaiBanMen"},
    {15, "_15_XianJing"},
    {16, "_16_Draw"},
    {17, "_17_LiShiHua"},
    {18, "_18_YuanZhouLv"},
    {19, "_19_Poker"},
    {20, "_20_ChuiZi"},
    {21, "_21_Keys"},
    {22, "_22_ASCII"},
    {23, "_23_TuXingTuiLi"},
    {24, "_24_DiLi"},
    {25, "_25_Color"},
    {26, "_26_AoTu"},
    {27, "_27_RGB"},
    {28, "_28_HandWheel"},
    {29, "_29_HandWheelDoor"},
    {30, "_30_MoveWall"},
    {31, "_31_Chair"},
    {32, "_32_FindDifferent_1"},
    {33, "_33_FindDifferent_2"},
    {34, "_34_DoubleBlock"},
    {35, "_35_DoorControlSystem"},
    {36, "_36_XiaoXingXing"},
    {37, "_37_Picture"},
    {38, "_38_Morse"},
    {39, "_39_Books"},
    {40, "_40_Nail"},
    {41, "_41_Block"},
    {42, "_42_FangWei"},
    {43, "_43_TolietPlunge"},
    {44, "_44_GetChain"},
    {45, "_45_LiftAnMen"},
    {46, "_46_Ga"},
    {47, "_47_TuXingTuiLi"},
    {48, "_48_Password"},
    {49, "_49_ColorKey"},
    {50, "_50_BlockAndNumber"},
    {51, "_51_SingleBlock"},
    {52, "_52_XingZuo"},
    {53, "_53_DoorControl"},
    {54, "_54_Coin"},
    {55, "_55_Coin"},
    {56, "_56_Coin"},
    {57, "_57_Password"},
    {58, "_58_HandWheel"},
    {59, "_59_DiaoXiang"},
    {60, "_60_Password"},
    {61, "_61_SingleBlock"},
    {62, "_62_SingleBlock"},
};

}  // namespace

const std::vector<MitiRow>& mitiRows() { return kMitis; }

_11_Butterfly::_11_Butterfly(ItemArray& items) {
    index = 11;
    auto& rt = rt::Runtime::current();
    // Cabinets 1-5, 6-15 and 16-30: one for each item waiting for the cabinet puzzle.
    re_arr[1] = 1 + int(rt.random() * 5);
    re_arr[2] = 6 + int(rt.random() * 10);
    re_arr[3] = 16 + int(rt.random() * 15);
    int next = 1;
    for (const auto& item : items) {
        if (next > 3) break;
        if (item->p.size() == 1 && item->p[0].asText() == "柜子谜题")
            item->p = rt::Value::Array{"c" + std::to_string(re_arr[next++].asInt()), 1};
    }
}

void createMitis(MitiArray& mitis, ItemArray& items) {
    for (const MitiRow& row : kMitis) {
        assert(row.id == int(mitis.size()));
        std::unique_ptr<Miti> miti = row.make ? row.make(items) : std::make_unique<Miti>();
        miti->index = row.id;
        mitis.push(std::move(miti));
    }
}

}  // namespace veskora
