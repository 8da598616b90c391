#pragma once
#include <optional>

namespace veskora {

// The memory of the puzzle autosave check: the state of the selected puzzle seen at the
// previous frame, -1 for none. It belongs to no puzzle: moving the selection to a puzzle in
// another state counts as a change too.
class AutoSaveMemory {
public:
    // One frame. `selectedZt`: the selected puzzle's state, none when no puzzle is selected;
    // `freePlay`: the input state is 1. True when an autosave is due on this frame.
    bool frame(std::optional<double> selectedZt, bool freePlay);
    int value() const { return s_zt_; }
    void reset() { s_zt_ = -1; }

private:
    int s_zt_ = -1;  // stored cut to a whole number; the state is compared as it stands
};

}  // namespace veskora
