#pragma once
#include "game/juqing/plot.h"

namespace veskora {

// The 44 story-event classes, one per id, each with its number of passages. Their scripts
// and triggers live with each class.
#define VESKORA_PLOT(Class, id, passages)  \
    class Class : public Plot {            \
    public:                                \
        Class() {                          \
            plot_index = id;               \
            initDone(passages);            \
        }                                  \
    };

VESKORA_PLOT(_0_Door, 0, 30)
VESKORA_PLOT(_1_Zhen, 1, 4)
VESKORA_PLOT(_2_MeetXuer, 2, 2)
VESKORA_PLOT(_3_CDE, 3, 16)
VESKORA_PLOT(_4_FindOutTheDoorPassword, 4, 1)
VESKORA_PLOT(_5_XingZuoMen, 5, 2)
VESKORA_PLOT(_6_Lift, 6, 3)
VESKORA_PLOT(_7_MitiPlot, 7, 25)
VESKORA_PLOT(_8_ManWC, 8, 1)
VESKORA_PLOT(_9_MeetXuer, 9, 2)
VESKORA_PLOT(_10_Liu, 10, 3)
VESKORA_PLOT(_11_SuSuXian, 11, 2)
VESKORA_PLOT(_12_LingZiXian, 12, 9)
VESKORA_PLOT(_13_XianJing, 13, 3)
VESKORA_PLOT(_14_MuiscRoom, 14, 3)
VESKORA_PLOT(_15_MeetXuer, 15, 1)
VESKORA_PLOT(_16_Zhang, 16, 5)
VESKORA_PLOT(_17_MeetXuer_2, 17, 1)
VESKORA_PLOT(_18_Yi, 18, 8)
VESKORA_PLOT(_19_Xing, 19, 4)
VESKORA_PLOT(_20_DeadEnd_2, 20, 1)
VESKORA_PLOT(_21_End_1, 21, 2)
VESKORA_PLOT(_22_End_2, 22, 6)
VESKORA_PLOT(_23_End_3, 23, 2)
VESKORA_PLOT(_24_Shadow, 24, 2)
VESKORA_PLOT(_25_ChuanSong, 25, 1)
VESKORA_PLOT(_26_XianJing, 26, 5)
VESKORA_PLOT(_27_LingZiJiNeng_1, 27, 5)
VESKORA_PLOT(_28_LingZiJiNeng_2, 28, 1)
VESKORA_PLOT(_29_LingZiJiNeng_3, 29, 3)
VESKORA_PLOT(_30_LingZiJiNeng_4, 30, 6)
VESKORA_PLOT(_31_Boom, 31, 1)
VESKORA_PLOT(_32_MixBoom, 32, 1)
VESKORA_PLOT(_33_BaoAnShi, 33, 2)
VESKORA_PLOT(_34_Drowning, 34, 2)
VESKORA_PLOT(_35_DiJiao, 35, 2)
VESKORA_PLOT(_36_Tips, 36, 10)
VESKORA_PLOT(_37_XinShouXian, 37, 5)
VESKORA_PLOT(_38_DiaoXiang, 38, 1)
VESKORA_PLOT(_39_Test, 39, 1)
VESKORA_PLOT(_40_HouRiTan, 40, 4)
VESKORA_PLOT(_41_KaiChangBai, 41, 1)
VESKORA_PLOT(_42_Scream, 42, 1)
VESKORA_PLOT(_43_Eyes, 43, 1)

#undef VESKORA_PLOT

// Appends the 44 story events to `plots`, in id order.
void createPlots(PlotArray& plots);

}  // namespace veskora
