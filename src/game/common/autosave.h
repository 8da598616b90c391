#pragma once
#include <functional>

namespace veskora {

// The autosave into slot 1: the puzzles' per-frame check, the end of a story event and the
// end of a cut-scene ask for one here, and the save code installs what it writes.
void takeAutoSave();
void setAutoSaveWriter(std::function<void()> writer);

}  // namespace veskora
