#pragma once

namespace veskora {

// A story step takes an item out of the scene before a later entry of the note gives it: its
// spot is hidden and it is placed nowhere, so the gift still finds it untaken. The view is redrawn.
void leaveScene(int id);

}  // namespace veskora
