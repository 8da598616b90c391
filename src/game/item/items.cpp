#include "game/item/items.h"

#include <cassert>

namespace veskora {
namespace {

const std::vector<ItemRow> kItems = {
    {0, "Item0"},
    {1, "Item1"},
    {2, "Item2"},
    {3, "_3_YunNanBaiYao"},
    {4, "_4_IronWire"},
    {5, "_5_Map"},
    {6, "_6_Map"},
    {7, "Item7"},
    {8, "Item8"},
    {9, "_9_Battery"},
    {10, "_10_TipsPaper"},
    {11, "_11_Block"},
    {12, "_12_Block"},
    {13, "_13_Block"},
    {14, "_14_Block"},
    {15, "_15_Block"},
    {16, "_16_Block"},
    {17, "_17_Beaker"},
    {18, "_18_Beaker"},
    {19, "_19_Reagent"},
    {20, "_20_Reagent"},
    {21, "_21_Beaker"},
    {22, "_22_Bar"},
    {23, "_23_Bar"},
    {24, "_24_Box"},
    {25, "Item25"},
    {26, "_26_Part"},
    {27, "_27_Part"},
    {28, "_28_Pazzle"},
    {29, "_29_FenBi"},
    {30, "_30_HeiBanCa"},
    {31, "_31_YuanZhouLv"},
    {32, "_32_ChuiZi"},
    {33, "_33_SmallKey"},
    {34, "_34_SmallKey"},
    {35, "_35_SmallKey"},
    {36, "_36_SmallKey"},
    {37, "_37_SmallKey"},
    {38, "_38_SmallKey"},
    {39, "_39_Card"},
    {40, "_40_Object"},
    {41, "_41_DiLi"},
    {42, "Item42"},
    {43, "_43_FangDaJing"},
    {44, "_44_Block"},
    {45, "_45_Block"},
    {46, "_46_Block"},
    {47, "_47_Block"},
    {48, "_48_Block"},
    {49, "_49_Block"},
    {50, "_50_Block"},
    {51, "_51_Block"},
    {52, "_52_Block"},
    {53, "_53_Block"},
    {54, "_54_Block"},
    {55, "_55_Block"},
    {56, "_56_HandWheel"},
    {57, "_57_SunKey"},
    {58, "_58_MoonKey"},
    {59, "_59_MetalKey"},
    {60, "_60_WoodKey"},
    {61, "_61_WaterKey"},
    {62, "_62_FireKey"},
    {63, "_63_EarthKey"},
    {64, "_64_Book"},
    {65, "_65_TolietPlunger"},
    {66, "_66_Chain"},
    {67, "_67_Lighter"},
    {68, "_68_Ga"},
    {69, "_69_Eye"},
    {70, "_70_StarKey"},
    {71, "_71_Coin"},
    {72, "_72_Coin"},
    {73, "_73_Coin"},
    {74, "_74_TolietPlunger"},
    {75, "_75_HandWheel"},
};

}  // namespace

const std::vector<ItemRow>& itemRows() { return kItems; }

void createItems(ItemArray& items) {
    for (const ItemRow& row : kItems) {
        assert(row.id == int(items.size()));
        std::unique_ptr<Item> item = row.make ? row.make() : std::make_unique<Item>();
        item->index = row.id;
        items.push(std::move(item));
    }
}

}  // namespace veskora
