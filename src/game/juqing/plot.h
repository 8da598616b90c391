#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/shell/game_objects.h"
#include "runtime/value.h"

namespace veskora {

// Base of the 44 story events. Class-wide story state: one event plays at a time.
class Plot : public GameObjects {
public:
    Plot() = default;
    virtual ~Plot() = default;

    static bool showSelect;  // a story choice is shown
    static bool auto_;       // fast-forward on
    static int susu_room;
    static int now_plot;  // the running event, -1 for none
    static double zt;     // story state: 0 idle/typing, 1 waits for a click, 2 busy, 3 fading/crossing
    static std::vector<int> arr_man;
    static constexpr int ranks_total = 5;
    static constexpr int window_total = 6;
    static std::vector<std::string> name;  // display names by character number, 13
    static std::vector<int> knowName;      // 1: the name is known
    static std::vector<int> ranks;         // 1: the character is in the party

    // Bounds-safe reads of the class-wide tables.
    static int inParty(int character);
    static bool knowsName(int character);

    int m_total = 0;
    int plot_index = -1;
    rt::Value note = rt::Value::array();  // the note script
    int num = -1;
    int index = -1;  // the passage playing
    int select = 0;
    std::string info;
    std::vector<int> done;  // starts per passage, entry 0 unused

    // Starts of passage k in this game; 0 past the end.
    int doneCount(int k) const;
    // done[1..m_total] := 0.
    void initDone(int total);

    static void showRanks();
    // The click on a shown choice: the first line s1..s4 under the point with text.
    void s_mouseClick(double x, double y);

    // Trigger and step, called by the controller twice a click.
    virtual void f_plot(PlotArray& plots, ItemArray& items, MitiArray& mitis, Room* room, Door* door,
                        Map* map, double x, double y) {}
    virtual void playPlot(double x, double y) {}
    virtual void setValue() {}

    // Whether the entry at `num` of the note script is a choice.
    bool atChoice() const;
};

}  // namespace veskora
