#pragma once
#include <array>
#include <string>
#include <vector>

#include "game/common/catalogue.h"
#include "runtime/display.h"
#include "runtime/value.h"

namespace veskora {
namespace rt {
class Clip;
class DisplayObject;
}

struct Click;
struct ViewDraw;
struct MitiRow;

// What a click did to a puzzle's close-up.
enum class CloseUpClick {
    None,    // nothing: another state, or its clips are not on the view
    Opened,  // its scene object was clicked in free exploration
    Closed,  // a click beside the open close-up
    Inside,  // a click on the open close-up: its parts take it
};

// Base of the 63 puzzles; one object per id, built by the catalogue for every game. A puzzle
// owns no handler: the controller and the view's redraw drive it.
class Miti {
public:
    Miti() = default;
    virtual ~Miti() = default;

    static bool showSelect;  // a puzzle's choice list is shown in the choice lines
    static int now_miti;     // the puzzle the current click selected, -1 for none

    double zt = 0;            // state: 0 unsolved as a rule, further values per puzzle; saved
    std::string name;         // its title; nothing shows it
    int index = -1;           // the id, 0..62: the position in the puzzle array
    bool gameover = false;    // set by the tile path on a wrong tile
    rt::Value re;             // the answer or a scalar state, never an array; saved
    double note_num = -1;     // the prompt's step, -1 while no prompt runs
    double note_total = 1;    // the prompt's steps
    std::vector<int> obj;     // the items useItem takes
    rt::Value re_arr = rt::Value::array();  // random set-ups, slots, digits; three levels at most; saved
    std::vector<std::string> info;          // its messages; "showSelect" marks the prompt's choice step
    std::vector<std::string> note_arr;      // up to four choices of its prompt

    // Hides a puzzle's choice list and lets go of the held item; empties the message line
    // unless `keepText`.
    static void clearSelect(bool keepText = false);
    // Redraws every item: showItem, then special at the screen clip's own position.
    static void showItem();
    // Per frame while a game runs: autosaves when the selected puzzle's state differs from the
    // state remembered at the previous frame.
    static void autoSave();
    // The autosave's memory, -1 for none.
    static int autoSaveMemory();
    // The puzzle whose close-up is open on the current view, or -1.
    static int openCloseUp();

    // Claims the click for this puzzle (sets now_miti) by its clips on the view.
    void getMiti(const Click& click);
    // A held item listed in `obj` is spent and the state goes one up.
    void useItem();
    // The prompt's next step, while the puzzle's clip is on the view.
    void f_plot();

    // Takes one click on the room view. A close-up puzzle opens and closes here by default.
    virtual void solve(const Click& click, bool third = true);
    // Draws the puzzle's clips into the view being drawn, from its saved state.
    virtual void showMiti(const ViewDraw& drawing) {}
    // Press, move and release of the button while the puzzle's clip m<id> is on the view.
    virtual void mouseDown(double x, double y) {}
    virtual void mouseMove(double x, double y) {}
    virtual void mouseUp(double x, double y) {}
    // Re-applies the door states that depend on this puzzle; the room asks before every
    // door click (only the pool's wheel has any).
    virtual void f_door() {}
    // Puzzle 52 tells whether the signs stand in their trap state; the walk is refused then.
    virtual bool f_boom() const { return false; }

protected:
    const MitiRow* row() const;
    // "m", "s_m", "t_m" or "b_t_m" with the id.
    std::string named(const char* prefix = "m") const;
    // The puzzle's clip on the view layer of the screen shown, or null.
    rt::DisplayObject* viewClip(const char* prefix = "m") const;
    // The same on the view being drawn.
    rt::DisplayObject* drawnClip(const ViewDraw& drawing, const char* prefix = "m") const;
    // Its clips "m" and "s_m" that stand on the view being drawn, in that order.
    std::vector<rt::DisplayObject*> drawnClips(const ViewDraw& drawing) const;
    // The first of them: "m" where it stands, else "s_m"; null for neither.
    rt::DisplayObject* firstDrawn(const ViewDraw& drawing) const;

    // The close-up form: opens on its scene object, closes on a click beside it.
    CloseUpClick closeUp(const Click& click);
    // Starts the stepper prompt at its first step; outside a close-up the input waits in
    // the question state.
    void startPrompt();
    // The direct prompt: the question in the message line, the two choices in s3 and s4.
    void ask(const std::string& question, const std::string& choice3, const std::string& choice4);
    // The direct prompt's answer: frees the input, hides the list and gives the choice line
    // hit (by box) that held a choice, 0 for none.
    int takeChoice(const Click& click);
    // The first choice line with text under the click, 1..4, or 0.
    static int choiceAt(const Click& click, bool shape);

private:
    // What viewClip found for one prefix, kept while the view layer is the same and no child
    // list changed: every puzzle asks for its clips on every click.
    struct KeptClip {
        rt::ChildListMark mark;  // of the view layer
        rt::DisplayObject* clip = nullptr;
    };
    mutable std::array<KeptClip, 4> keptClips_;  // by the prefixes of `named`
};

}  // namespace veskora
