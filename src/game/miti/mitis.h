#pragma once
#include <memory>
#include <vector>

#include "game/miti/miti.h"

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
    Stepper,  // its texts one click at a time: in input state 5, or inside its open close-up
    Direct,   // the question and two choices at once, in input state 5
};

// One row of the puzzle catalogue, in id order. A puzzle with behaviour of its own has a
// class and its factory, which receives the complete item array; every other puzzle is a
// plain Miti.
struct MitiRow {
    int id;
    const char* className;
    const char* title;  // `name`
    MitiForm form;
    MitiPrompt prompt;
    bool closesToFree;  // its close-up closes straight to free exploration
    std::unique_ptr<Miti> (*make)(ItemArray& items) = nullptr;
};

// The 63 rows, index = id.
const std::vector<MitiRow>& mitiRows();
// The row of puzzle `id`, or null.
const MitiRow* mitiRow(int id);

// Appends the 63 puzzles to `mitis`, in id order; `items` is already complete.
void createMitis(MitiArray& mitis, ItemArray& items);

}  // namespace veskora
