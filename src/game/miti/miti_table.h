#pragma once
#include <vector>

namespace veskora {

// How the player meets a puzzle.
enum class MitiForm {
    Scene,    // its clip m<id> stands visible in the view and takes clicks there
    CloseUp,  // a scene object s_m<id> opens the hidden close-up m<id>
    Display,  // shows its state; nothing the player does changes it
    Inert,    // stands in the catalogue only
};

// The question a puzzle may ask in the choice lines.
enum class MitiPrompt {
    None,
    Stepper,  // steps through its texts click by click (input state 5, or 4 inside a close-up)
    Direct,   // the question and two choices at once, in input state 5
};

struct MitiRow {
    int id;
    const char* title;  // `name` of the puzzle
    MitiForm form;
    MitiPrompt prompt;
    bool closesToFree;  // its close-up closes straight to input state 1
};

// The 63 puzzles, index = id.
const std::vector<MitiRow>& mitiTable();
// The row of puzzle `id`, or null.
const MitiRow* mitiRow(int id);

}  // namespace veskora
