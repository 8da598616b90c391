#include "game/juqing/events/plots.h"

#include <cassert>

namespace veskora {
namespace {

const std::vector<PlotRow> kPlots = {
    {0, "_0_Door", 30},
    {1, "_1_Zhen", 4},
    {2, "_2_MeetXuer", 2},
    {3, "_3_CDE", 16},
    {4, "_4_FindOutTheDoorPassword", 1},
    {5, "_5_XingZuoMen", 2},
    {6, "_6_Lift", 3},
    {7, "_7_MitiPlot", 25},
    {8, "_8_ManWC", 1},
    {9, "_9_MeetXuer", 2},
    {10, "_10_Liu", 3},
    {11, "_11_SuSuXian", 2},
    {12, "_12_LingZiXian", 9},
    {13, "_13_XianJing", 3},
    {14, "_14_MuiscRoom", 3},
    {15, "_15_MeetXuer", 1},
    {16, "_16_Zhang", 5},
    {17, "_17_MeetXuer_2", 1},
    {18, "_18_Yi", 8},
    {19, "_19_Xing", 4},
    {20, "_20_DeadEnd_2", 1},
    {21, "_21_End_1", 2},
    {22, "_22_End_2", 6},
    {23, "_23_End_3", 2},
    {24, "_24_Shadow", 2},
    {25, "_25_ChuanSong", 1},
    {26, "_26_XianJing", 5},
    {27, "_27_LingZiJiNeng_1", 5},
    {28, "_28_LingZiJiNeng_2", 1},
    {29, "_29_LingZiJiNeng_3", 3},
    {30, "_30_LingZiJiNeng_4", 6},
    {31, "_31_Boom", 1},
    {32, "_32_MixBoom", 1},
    {33, "_33_BaoAnShi", 2},
    {34, "_34_Drowning", 2},
    {35, "_35_DiJiao", 2},
    {36, "_36_Tips", 10},
    {37, "_37_XinShouXian", 5},
    {38, "_38_DiaoXiang", 1},
    {39, "_39_Test", 1},
    {40, "_40_HouRiTan", 4},
    {41, "_41_KaiChangBai", 1},
    {42, "_42_Scream", 1},
    {43, "_43_Eyes", 1},
};

}  // namespace

const std::vector<PlotRow>& plotRows() { return kPlots; }

void createPlots(PlotArray& plots) {
    for (const PlotRow& row : kPlots) {
        assert(row.id == int(plots.size()));
        std::unique_ptr<Plot> plot = row.make ? row.make() : std::make_unique<Plot>();
        plot->plot_index = row.id;
        plot->initDone(row.passages);
        plots.push(std::move(plot));
    }
}

}  // namespace veskora
