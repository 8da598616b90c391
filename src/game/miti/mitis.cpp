#include "game/miti/mitis.h"

#include "game/item/item.h"
#include "runtime/runtime.h"

namespace veskora {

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
    mitis.push(std::make_unique<Miti0>());
    mitis.push(std::make_unique<Miti1>());
    mitis.push(std::make_unique<_2_Lift>());
    mitis.push(std::make_unique<Miti3>());
    mitis.push(std::make_unique<_4_Cloud>());
    mitis.push(std::make_unique<Miti5>());
    mitis.push(std::make_unique<Miti6>());
    mitis.push(std::make_unique<_7_Wall>());
    mitis.push(std::make_unique<_8_WaterTap>());
    mitis.push(std::make_unique<_9_Chair>());
    mitis.push(std::make_unique<_10_Mix>());
    mitis.push(std::make_unique<_11_Butterfly>(items));
    mitis.push(std::make_unique<_12_AnMen>());
    mitis.push(std::make_unique<_13_Eyes>());
    mitis.push(std::make_unique<_14_BaiBanMen>());
    mitis.push(std::make_unique<_15_XianJing>());
    mitis.push(std::make_unique<_16_Draw>());
    mitis.push(std::make_unique<_17_LiShiHua>());
    mitis.push(std::make_unique<_18_YuanZhouLv>());
    mitis.push(std::make_unique<_19_Poker>());
    mitis.push(std::make_unique<_20_ChuiZi>());
    mitis.push(std::make_unique<_21_Keys>());
    mitis.push(std::make_unique<_22_ASCII>());
    mitis.push(std::make_unique<_23_TuXingTuiLi>());
    mitis.push(std::make_unique<_24_DiLi>());
    mitis.push(std::make_unique<_25_Color>());
    mitis.push(std::make_unique<_26_AoTu>());
    mitis.push(std::make_unique<_27_RGB>());
    mitis.push(std::make_unique<_28_HandWheel>());
    mitis.push(std::make_unique<_29_HandWheelDoor>());
    mitis.push(std::make_unique<_30_MoveWall>());
    mitis.push(std::make_unique<_31_Chair>());
    mitis.push(std::make_unique<_32_FindDifferent_1>());
    mitis.push(std::make_unique<_33_FindDifferent_2>());
    mitis.push(std::make_unique<_34_DoubleBlock>());
    mitis.push(std::make_unique<_35_DoorControlSystem>());
    mitis.push(std::make_unique<_36_XiaoXingXing>());
    mitis.push(std::make_unique<_37_Picture>());
    mitis.push(std::make_unique<_38_Morse>());
    mitis.push(std::make_unique<_39_Books>());
    mitis.push(std::make_unique<_40_Nail>());
    mitis.push(std::make_unique<_41_Block>());
    mitis.push(std::make_unique<_42_FangWei>());
    mitis.push(std::make_unique<_43_TolietPlunge>());
    mitis.push(std::make_unique<_44_GetChain>());
    mitis.push(std::make_unique<_45_LiftAnMen>());
    mitis.push(std::make_unique<_46_Ga>());
    mitis.push(std::make_unique<_47_TuXingTuiLi>());
    mitis.push(std::make_unique<_48_Password>());
    mitis.push(std::make_unique<_49_ColorKey>());
    mitis.push(std::make_unique<_50_BlockAndNumber>());
    mitis.push(std::make_unique<_51_SingleBlock>());
    mitis.push(std::make_unique<_52_XingZuo>());
    mitis.push(std::make_unique<_53_DoorControl>());
    mitis.push(std::make_unique<_54_Coin>());
    mitis.push(std::make_unique<_55_Coin>());
    mitis.push(std::make_unique<_56_Coin>());
    mitis.push(std::make_unique<_57_Password>());
    mitis.push(std::make_unique<_58_HandWheel>());
    mitis.push(std::make_unique<_59_DiaoXiang>());
    mitis.push(std::make_unique<_60_Password>());
    mitis.push(std::make_unique<_61_SingleBlock>());
    mitis.push(std::make_unique<_62_SingleBlock>());
}

}  // namespace veskora
