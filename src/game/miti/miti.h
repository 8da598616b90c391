#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/shell/game_objects.h"
#include "runtime/value.h"

namespace veskora {

// Base of the 63 puzzles.
class Miti : public GameObjects {
public:
    Miti() = default;
    virtual ~Miti() = default;

    static bool showSelect;  // a puzzle's choice list is shown
    static int now_miti;     // the puzzle the current click selected, -1 for none

    double zt = 0;
    std::string name;
    int index = -1;
    bool gameover = false;
    rt::Value re;
    double note_num = -1;
    double note_total = 1;
    std::vector<int> obj;
    rt::Value re_arr = rt::Value::array();
    std::vector<std::string> info;
    std::vector<std::string> note_arr;

    // Claims the click for this puzzle (sets now_miti) by its clips on the view.
    void getMiti();

    virtual void solve(double x, double y, bool third = true) {}
    virtual void showMiti() {}
    virtual void mouseDown(double x, double y) {}
    virtual void mouseMove(double x, double y) {}

    // Per frame while a game runs: autosave when the selected puzzle's state changed.
    static void autoSave();
    static void resetAutoSave() { s_zt = -1; }
    // Redraws every item: showItem, then special at the screen clip's own position.
    static void showItem();

private:
    static int s_zt;
};

}  // namespace veskora
