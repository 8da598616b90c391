/*
 * Reports a state change between consecutive frames; the first frame after a gap only records the
 * state.
 */
#include "game/miti/autosave_memory.h"

namespace veskora {

bool AutoSaveMemory::frame(std::optional<double> selectedZt, bool freePlay) {
    if (!selectedZt || !freePlay) {
        s_zt_ = -1;
        return false;
    }
    const bool due = s_zt_ != -1 && s_zt_ != *selectedZt;
    s_zt_ = int(*selectedZt);
    return due;
}

}  // namespace veskora
