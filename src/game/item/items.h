#pragma once
#include "game/item/item.h"

namespace veskora {

// The 76 item classes, one per id. Their own behaviour lives with each class.
#define VESKORA_ITEM(Class, id)             \
    class Class : public Item {             \
    public:                                 \
        Class() { index = id; }             \
    };

VESKORA_ITEM(Item0, 0)
VESKORA_ITEM(Item1, 1)
VESKORA_ITEM(Item2, 2)
VESKORA_ITEM(_3_YunNanBaiYao, 3)
VESKORA_ITEM(_4_IronWire, 4)
VESKORA_ITEM(_5_Map, 5)
VESKORA_ITEM(_6_Map, 6)
VESKORA_ITEM(Item7, 7)
VESKORA_ITEM(Item8, 8)
VESKORA_ITEM(_9_Battery, 9)
VESKORA_ITEM(_10_TipsPaper, 10)
VESKORA_ITEM(_11_Block, 11)
VESKORA_ITEM(_12_Block, 12)
VESKORA_ITEM(_13_Block, 13)
VESKORA_ITEM(_14_Block, 14)
VESKORA_ITEM(_15_Block, 15)
VESKORA_ITEM(_16_Block, 16)
VESKORA_ITEM(_17_Beaker, 17)
VESKORA_ITEM(_18_Beaker, 18)
VESKORA_ITEM(_19_Reagent, 19)
VESKORA_ITEM(_20_Reagent, 20)
VESKORA_ITEM(_21_Beaker, 21)
VESKORA_ITEM(_22_Bar, 22)
VESKORA_ITEM(_23_Bar, 23)
VESKORA_ITEM(_24_Box, 24)
VESKORA_ITEM(Item25, 25)
VESKORA_ITEM(_26_Part, 26)
VESKORA_ITEM(_27_Part, 27)
VESKORA_ITEM(_28_Pazzle, 28)
VESKORA_ITEM(_29_FenBi, 29)
VESKORA_ITEM(_30_HeiBanCa, 30)
VESKORA_ITEM(_31_YuanZhouLv, 31)
VESKORA_ITEM(_32_ChuiZi, 32)
VESKORA_ITEM(_33_SmallKey, 33)
VESKORA_ITEM(_34_SmallKey, 34)
VESKORA_ITEM(_35_SmallKey, 35)
VESKORA_ITEM(_36_SmallKey, 36)
VESKORA_ITEM(_37_SmallKey, 37)
VESKORA_ITEM(_38_SmallKey, 38)
VESKORA_ITEM(_39_Card, 39)
VESKORA_ITEM(_40_Object, 40)
VESKORA_ITEM(_41_DiLi, 41)
VESKORA_ITEM(Item42, 42)
VESKORA_ITEM(_43_FangDaJing, 43)
VESKORA_ITEM(_44_Block, 44)
VESKORA_ITEM(_45_Block, 45)
VESKORA_ITEM(_46_Block, 46)
VESKORA_ITEM(_47_Block, 47)
VESKORA_ITEM(_48_Block, 48)
VESKORA_ITEM(_49_Block, 49)
VESKORA_ITEM(_50_Block, 50)
VESKORA_ITEM(_51_Block, 51)
VESKORA_ITEM(_52_Block, 52)
VESKORA_ITEM(_53_Block, 53)
VESKORA_ITEM(_54_Block, 54)
VESKORA_ITEM(_55_Block, 55)
VESKORA_ITEM(_56_HandWheel, 56)
VESKORA_ITEM(_57_SunKey, 57)
VESKORA_ITEM(_58_MoonKey, 58)
VESKORA_ITEM(_59_MetalKey, 59)
VESKORA_ITEM(_60_WoodKey, 60)
VESKORA_ITEM(_61_WaterKey, 61)
VESKORA_ITEM(_62_FireKey, 62)
VESKORA_ITEM(_63_EarthKey, 63)
VESKORA_ITEM(_64_Book, 64)
VESKORA_ITEM(_65_TolietPlunger, 65)
VESKORA_ITEM(_66_Chain, 66)
VESKORA_ITEM(_67_Lighter, 67)
VESKORA_ITEM(_68_Ga, 68)
VESKORA_ITEM(_69_Eye, 69)
VESKORA_ITEM(_70_StarKey, 70)
VESKORA_ITEM(_71_Coin, 71)
VESKORA_ITEM(_72_Coin, 72)
VESKORA_ITEM(_73_Coin, 73)
VESKORA_ITEM(_74_TolietPlunger, 74)
VESKORA_ITEM(_75_HandWheel, 75)

#undef VESKORA_ITEM

// Appends the 76 items to `items`, in id order.
void createItems(ItemArray& items);

}  // namespace veskora
