/*
 * Keeps the story-event catalogue as one constant table and turns it into live Plot objects.
 * createPlots walks the rows in order, fills in each event, hands it to the array and only then
 * calls built(), where the first event of a game mode may start itself. checkStoryScripts reads
 * the same rows without creating an event, so a changed script or passage count reaches both
 * paths.
 */
#include "game/juqing/events/plots.h"

#include <cassert>

#include "game/juqing/events/_0_Door.h"
#include "game/juqing/events/_15_MeetXuer.h"
#include "game/juqing/events/_17_MeetXuer_2.h"
#include "game/juqing/events/_1_Zhen.h"
#include "game/juqing/events/_25_ChuanSong.h"
#include "game/juqing/events/_2_MeetXuer.h"
#include "game/juqing/events/_36_Tips.h"
#include "game/juqing/events/_37_XinShouXian.h"
#include "game/juqing/events/_3_CDE.h"
#include "game/juqing/events/_40_HouRiTan.h"
#include "game/juqing/events/_41_KaiChangBai.h"
#include "game/juqing/events/_42_Scream.h"
#include "game/juqing/events/_43_Eyes.h"
#include "game/juqing/events/_4_FindOutTheDoorPassword.h"
#include "game/juqing/events/_5_XingZuoMen.h"
#include "game/juqing/events/_6_Lift.h"
#include "game/juqing/events/_7_MitiPlot.h"
#include "game/juqing/events/_8_ManWC.h"
#include "game/juqing/events/_9_MeetXuer.h"
#include "game/juqing/events/event_scripts.h"
#include "game/juqing/note_check.h"

namespace veskora {
namespace {

// Gives each event class a plain function with one common signature, so that a row can hold its
// address. T must derive from Plot and need no constructor arguments.
template <class T>
std::unique_ptr<Plot> make() {
    return std::make_unique<T>();
}

// Counting and gate columns.
constexpr PlotRules kStartsOnce{.startSetsOne = true};
// Row 36 sets jumpSetsOne without startSetsOne, so it spells out its rules instead of using this.
constexpr PlotRules kCountsOnce{.startSetsOne = true, .jumpSetsOne = true};

// A row's position must equal its id. Scripts are held as function addresses, so loading the table
// builds none of them; a row without one, such as 15, can still have a class of its own.
const std::vector<PlotRow> kPlots = {
    {0, "_0_Door", 30, &make<_0_Door>, {}, &doorScript},
    {1, "_1_Zhen", 4, &make<_1_Zhen>, {}, &zhenScript},
    {2, "_2_MeetXuer", 2, &make<_2_MeetXuer>, {}, &meetXuerScript},
    {3, "_3_CDE", 16, &make<_3_CDE>, {}, &cdeScript},
    {4, "_4_FindOutTheDoorPassword", 1, &make<_4_FindOutTheDoorPassword>, {}, &passwordScript},
    {5, "_5_XingZuoMen", 2, &make<_5_XingZuoMen>, {}, &xingZuoMenScript},
    {6, "_6_Lift", 3, &make<_6_Lift>, {}, &liftScript},
    // Replays its hints; may start on the click that closes a close-up or the inspect view.
    {7, "_7_MitiPlot", 25, &make<_7_MitiPlot>, {.replay = -1, .gate = Gate::FreeOrSoon}, &mitiPlotScript},
    {8, "_8_ManWC", 1, &make<_8_ManWC>, {}, &manWcScript},
    {9, "_9_MeetXuer", 2, &make<_9_MeetXuer>, {.replay = -1}, &firstSightScript},  // replayed through the story-hint button
    {10, "_10_Liu", 3},
    {11, "_11_SuSuXian", 2},  // never starts: no node calls for it
    {12, "_12_LingZiXian", 9},
    {13, "_13_XianJing", 3, nullptr, kStartsOnce},
    {14, "_14_MuiscRoom", 3},
    {15, "_15_MeetXuer", 1, &make<_15_MeetXuer>},  // appends the next node only
    {16, "_16_Zhang", 5},
    {17, "_17_MeetXuer_2", 1, &make<_17_MeetXuer_2>, {}, &xuerAgainScript},
    {18, "_18_Yi", 8},
    {19, "_19_Xing", 4},
    {20, "_20_DeadEnd_2", 1},  // never starts: no node calls for it
    {21, "_21_End_1", 2},
    {22, "_22_End_2", 6},
    {23, "_23_End_3", 2},
    {24, "_24_Shadow", 2},
    {25, "_25_ChuanSong", 1, &make<_25_ChuanSong>, kStartsOnce, &chuanSongScript},
    {26, "_26_XianJing", 5},
    {27, "_27_LingZiJiNeng_1", 5, nullptr, kStartsOnce},
    {28, "_28_LingZiJiNeng_2", 1, nullptr, kCountsOnce},  // never starts: its done[1] stays 0
    {29, "_29_LingZiJiNeng_3", 3, nullptr, kCountsOnce},
    {30, "_30_LingZiJiNeng_4", 6, nullptr, kCountsOnce},
    {31, "_31_Boom", 1},
    {32, "_32_MixBoom", 1, nullptr, {.gate = Gate::Inspect}},  // starts in the inspect view
    {33, "_33_BaoAnShi", 2},
    {34, "_34_Drowning", 2},
    {35, "_35_DiJiao", 2, nullptr, kCountsOnce},
    {36, "_36_Tips", 10, &make<_36_Tips>, {.jumpSetsOne = true, .replay = 7}, &tipsScript},
    {37, "_37_XinShouXian", 5, &make<_37_XinShouXian>, kCountsOnce, &xinShouXianScript},
    {38, "_38_DiaoXiang", 1},
    {39, "_39_Test", 1},  // never starts: its test needs its own done[1]
    {40, "_40_HouRiTan", 4, &make<_40_HouRiTan>, {}, &houRiTanScript},  // its end ends the game
    {41, "_41_KaiChangBai", 1, &make<_41_KaiChangBai>, {}, &kaiChangBaiScript},
    {42, "_42_Scream", 1, &make<_42_Scream>, {}, &screamScript},
    {43, "_43_Eyes", 1, &make<_43_Eyes>, {}, &eyesScript},
};

}  // namespace

const std::vector<PlotRow>& plotRows() { return kPlots; }

void createPlots(PlotArray& plots) {
    for (const PlotRow& row : kPlots) {
        // Expects an empty array: row 0 meets size 0, row 1 meets size 1, and so on. A gap or a
        // swapped row stops here, but only in builds that keep assert.
        assert(row.id == int(plots.size()));
        std::unique_ptr<Plot> plot = row.make ? row.make() : std::make_unique<Plot>();
        plot->plot_index = row.id;
        // Must come before built(), because opensMode reads doneCount(1) there.
        plot->initDone(row.passages);
        plot->rules = row.rules;
        if (row.script) plot->script = &row.script();
        // Taken before the move, which leaves the local pointer null; the object itself stays
        // where it is.
        Plot& built = *plot;
        plots.push(std::move(plot));
        // Comes last because the event may start passage 1 here and needs its counts, rules and
        // script by then. Events with higher ids do not exist yet: when 40 is built, 41 to 43 are
        // still to come.
        built.built();
    }
}

std::vector<std::string> checkStoryScripts() {
    std::vector<std::string> faults;
    for (const PlotRow& row : kPlots) {
        // Calling a null script pointer would crash, so rows such as 10 are passed over.
        if (!row.script) continue;
        for (std::string& fault : checkScript(row.id, row.passages, row.script())) faults.push_back(std::move(fault));
    }
    // Faults of all rows are gathered before returning; an empty list means that none was found.
    return faults;
}

}  // namespace veskora
