#pragma once
#include <string>
#include <vector>

#include "game/common/catalogue.h"
#include "game/common/click.h"
#include "runtime/value.h"

namespace veskora {

// One entry of a note script, as the interpreter reads it: a narration text, an item id to
// give, or a list whose first element names its kind (a dialogue line [character, text],
// ["select", …], ["bgm", name], ["move", …] …).
using NoteEntry = rt::Value;

// What the controller hands every story event twice a click: the catalogue, the world
// objects and the click.
struct PlotContext {
    PlotArray& plots;
    ItemArray& items;
    MitiArray& mitis;
    Room* room;
    Door* door;
    Map* map;
    Click click;
};

// Base of the 44 story events. Class-wide story state: one event plays at a time.
class Plot {
public:
    Plot() = default;
    virtual ~Plot() = default;

    static bool showSelect;  // a story choice is shown
    static bool auto_;       // fast-forward on
    static int susu_room;    // the room character 6 waits in
    static int now_plot;     // the running event, -1 for none
    static double zt;        // story state (legend in Story)
    static std::vector<int> arr_man;  // the characters on the portraits now
    static constexpr int ranks_total = 5;   // party portrait slots
    static constexpr int window_total = 6;  // window portrait slots
    static std::vector<std::string> name;  // display names by character number, 13
    static std::vector<int> knowName;      // 1: the name is known
    static std::vector<int> ranks;         // 1: the character is in the party

    // Bounds-safe reads of the class-wide tables.
    static int inParty(int character);
    static bool knowsName(int character);

    int m_total = 0;          // passage slots: done[1..m_total]
    int plot_index = -1;      // the id, 0..43: the position in the event array
    std::vector<NoteEntry> note;  // the note script of the running passage
    int num = -1;             // position in note of the entry shown last, -1 before the first step
    int index = -1;           // the passage playing, -1 while idle
    int select = 0;           // the option 1..4 picked at the last choice
    std::string info;         // a caption of the event
    std::vector<int> done;    // starts per passage in this game, entry 0 unused

    // Starts of passage k in this game; 0 past the end.
    int doneCount(int k) const;
    // done[1..m_total] := 0.
    void initDone(int total);

    static void showRanks();
    // The click on a shown choice: the first line s1..s4 under the point with text.
    void s_mouseClick(const Click& click);

    // Trigger and step, offered by the controller twice a click.
    virtual void f_plot(const PlotContext& context) {}
    virtual void playPlot(double x, double y) {}
    virtual void setValue() {}

    // Whether the entry at `num` of the note script is a choice.
    bool atChoice() const;
};

}  // namespace veskora
