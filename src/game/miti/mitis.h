#pragma once
#include "game/miti/miti.h"

namespace veskora {

// The 63 puzzle classes, one per id. Their own behaviour lives with each class.
#define VESKORA_MITI(Class, id)  \
    class Class : public Miti {  \
    public:                      \
        Class() { index = id; }  \
    };

VESKORA_MITI(Miti0, 0)
VESKORA_MITI(Miti1, 1)
VESKORA_MITI(_2_Lift, 2)
VESKORA_MITI(Miti3, 3)
VESKORA_MITI(_4_Cloud, 4)
VESKORA_MITI(Miti5, 5)
VESKORA_MITI(Miti6, 6)
VESKORA_MITI(_7_Wall, 7)
VESKORA_MITI(_8_WaterTap, 8)
VESKORA_MITI(_9_Chair, 9)
VESKORA_MITI(_10_Mix, 10)

// The cabinet paintings: receives the complete item array and hides items 22 to 24 in three
// cabinets drawn at random.
class _11_Butterfly : public Miti {
public:
    explicit _11_Butterfly(ItemArray& items);
};

VESKORA_MITI(_12_AnMen, 12)
VESKORA_MITI(_13_Eyes, 13)
VESKORA_MITI(_14_BaiBanMen, 14)
VESKORA_MITI(_15_XianJing, 15)
VESKORA_MITI(_16_Draw, 16)
VESKORA_MITI(_17_LiShiHua, 17)
VESKORA_MITI(_18_YuanZhouLv, 18)
VESKORA_MITI(_19_Poker, 19)
VESKORA_MITI(_20_ChuiZi, 20)
VESKORA_MITI(_21_Keys, 21)
VESKORA_MITI(_22_ASCII, 22)
VESKORA_MITI(_23_TuXingTuiLi, 23)
VESKORA_MITI(_24_DiLi, 24)
VESKORA_MITI(_25_Color, 25)
VESKORA_MITI(_26_AoTu, 26)
VESKORA_MITI(_27_RGB, 27)
VESKORA_MITI(_28_HandWheel, 28)
VESKORA_MITI(_29_HandWheelDoor, 29)
VESKORA_MITI(_30_MoveWall, 30)
VESKORA_MITI(_31_Chair, 31)
VESKORA_MITI(_32_FindDifferent_1, 32)
VESKORA_MITI(_33_FindDifferent_2, 33)
VESKORA_MITI(_34_DoubleBlock, 34)
VESKORA_MITI(_35_DoorControlSystem, 35)
VESKORA_MITI(_36_XiaoXingXing, 36)
VESKORA_MITI(_37_Picture, 37)
VESKORA_MITI(_38_Morse, 38)
VESKORA_MITI(_39_Books, 39)
VESKORA_MITI(_40_Nail, 40)
VESKORA_MITI(_41_Block, 41)
VESKORA_MITI(_42_FangWei, 42)
VESKORA_MITI(_43_TolietPlunge, 43)
VESKORA_MITI(_44_GetChain, 44)
VESKORA_MITI(_45_LiftAnMen, 45)
VESKORA_MITI(_46_Ga, 46)
VESKORA_MITI(_47_TuXingTuiLi, 47)
VESKORA_MITI(_48_Password, 48)
VESKORA_MITI(_49_ColorKey, 49)
VESKORA_MITI(_50_BlockAndNumber, 50)
VESKORA_MITI(_51_SingleBlock, 51)
VESKORA_MITI(_52_XingZuo, 52)
VESKORA_MITI(_53_DoorControl, 53)
VESKORA_MITI(_54_Coin, 54)
VESKORA_MITI(_55_Coin, 55)
VESKORA_MITI(_56_Coin, 56)
VESKORA_MITI(_57_Password, 57)
VESKORA_MITI(_58_HandWheel, 58)
VESKORA_MITI(_59_DiaoXiang, 59)
VESKORA_MITI(_60_Password, 60)
VESKORA_MITI(_61_SingleBlock, 61)
VESKORA_MITI(_62_SingleBlock, 62)

#undef VESKORA_MITI

// Appends the 63 puzzles to `mitis`, in id order; `items` is already complete.
void createMitis(MitiArray& mitis, ItemArray& items);

}  // namespace veskora
