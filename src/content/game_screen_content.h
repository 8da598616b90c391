#pragma once

namespace veskora::rt {
class Library;
}

namespace veskora {

// The in-game screen "GameScreen", the waiting screen "Waiting", the ripple "Click_mc" and
// the clips that carry frame scripts, with their scripts installed.
void buildGameScreenContent(rt::Library& lib);

}  // namespace veskora
