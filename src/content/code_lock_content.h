#pragma once

namespace veskora::rt {
class Library;
}

namespace veskora {

// The inner parts of the wheel and keypad locks: wheels, keys and confirm buttons inside
// their outer clips. Runs before the outer clips are placed, which make room for them.
void buildCodeLockParts(rt::Library& lib);

}  // namespace veskora
