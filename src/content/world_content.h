#pragma once

namespace veskora::rt {
class Library;
}

namespace veskora {

// The scene clip "RoomView" (one frame per room, a view layer per room with one frame per
// view), the arrow layer "Arrows" and the clips they hold, generated from the world's tables.
void buildWorldContent(rt::Library& lib);

}  // namespace veskora
