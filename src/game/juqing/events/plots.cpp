#include "game/juqing/events/plots.h"

namespace veskora {

void createPlots(PlotArray& plots) {
    plots.push(std::make_unique<_0_Door>());
    plots.push(std::make_unique<_1_Zhen>());
    plots.push(std::make_unique<_2_MeetXuer>());
    plots.push(std::make_unique<_3_CDE>());
    plots.push(std::make_unique<_4_FindOutTheDoorPassword>());
    plots.push(std::make_unique<_5_XingZuoMen>());
    plots.push(std::make_unique<_6_Lift>());
    plots.push(std::make_unique<_7_MitiPlot>());
    plots.push(std::make_unique<_8_ManWC>());
    plots.push(std::make_unique<_9_MeetXuer>());
    plots.push(std::make_unique<_10_Liu>());
    plots.push(std::make_unique<_11_SuSuXian>());
    plots.push(std::make_unique<_12_LingZiXian>());
    plots.push(std::make_unique<_13_XianJing>());
    plots.push(std::make_unique<_14_MuiscRoom>());
    plots.push(std::make_unique<_15_MeetXuer>());
    plots.push(std::make_unique<_16_Zhang>());
    plots.push(std::make_unique<_17_MeetXuer_2>());
    plots.push(std::make_unique<_18_Yi>());
    plots.push(std::make_unique<_19_Xing>());
    plots.push(std::make_unique<_20_DeadEnd_2>());
    plots.push(std::make_unique<_21_End_1>());
    plots.push(std::make_unique<_22_End_2>());
    plots.push(std::make_unique<_23_End_3>());
    plots.push(std::make_unique<_24_Shadow>());
    plots.push(std::make_unique<_25_ChuanSong>());
    plots.push(std::make_unique<_26_XianJing>());
    plots.push(std::make_unique<_27_LingZiJiNeng_1>());
    plots.push(std::make_unique<_28_LingZiJiNeng_2>());
    plots.push(std::make_unique<_29_LingZiJiNeng_3>());
    plots.push(std::make_unique<_30_LingZiJiNeng_4>());
    plots.push(std::make_unique<_31_Boom>());
    plots.push(std::make_unique<_32_MixBoom>());
    plots.push(std::make_unique<_33_BaoAnShi>());
    plots.push(std::make_unique<_34_Drowning>());
    plots.push(std::make_unique<_35_DiJiao>());
    plots.push(std::make_unique<_36_Tips>());
    plots.push(std::make_unique<_37_XinShouXian>());
    plots.push(std::make_unique<_38_DiaoXiang>());
    plots.push(std::make_unique<_39_Test>());
    plots.push(std::make_unique<_40_HouRiTan>());
    plots.push(std::make_unique<_41_KaiChangBai>());
    plots.push(std::make_unique<_42_Scream>());
    plots.push(std::make_unique<_43_Eyes>());
}

}  // namespace veskora
