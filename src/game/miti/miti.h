#pragma once
#include <string>
#include <vector>

#include "game/common/catalogue.h"
#include "runtime/value.h"

namespace veskora {

struct Click;
struct ViewDraw;

// Base of the 63 puzzles; one object per id, built by the catalogue for every game.
class Miti {
public:
    Miti() = default;
    virtual ~Miti() = default;

    static bool showSelect;  // a puzzle's choice list is shown
    static int now_miti;     // the puzzle the current click selected, -1 for none

    double zt = 0;            // state: 0 unsolved as a rule, further values per puzzle
    std::string name;         // its name
    int index = -1;           // the id, 0..62: the position in the puzzle array
    bool gameover = false;    // solved for good
    rt::Value re;             // the answer or a scalar state
    double note_num = -1;     // the note line shown, -1 none
    double note_total = 1;    // how many note lines it has
    std::vector<int> obj;     // the item ids it takes
    rt::Value re_arr = rt::Value::array();  // its array state, three levels at most
    std::vector<std::string> info;          // its messages
    std::vector<std::string> note_arr;      // its note lines

    // Claims the click for this puzzle (sets now_miti) by its clips on the view.
    void getMiti(const Click& click);

    virtual void solve(const Click& click, bool third = true) {}
    // Draws the puzzle's clips into the view being drawn.
    virtual void showMiti(const ViewDraw& drawing) {}
    virtual void mouseDown(double x, double y) {}
    virtual void mouseMove(double x, double y) {}

    // Per frame while a game runs: autosave when the selected puzzle's state changed.
    static void autoSave();
    // Redraws every item: showItem, then special at the screen clip's own position.
    static void showItem();
};

}  // namespace veskora
