#pragma once

namespace veskora::rt {
class Library;
}

namespace veskora {

// The story panel's parts (`hk`, the portrait layouts `rw`, the window portraits `wrw`, the
// story picture `pic`, the screen `black`, the replay mark `rec`), the party portraits, the
// end-of-line marker and the fast-forward button.
void buildStoryContent(rt::Library& lib);

}  // namespace veskora
