#pragma once

namespace veskora::rt {
class Library;
}

namespace veskora {

// The item pictures (one frame per item, a state clip per item with the inner clips that
// special items drive), the sparkle, the spots of the views and of the clips that hold items,
// the inventory bar "Wpl", the inspect view "Ck" and the drag icon "ItemTips". Runs after the
// world's content, whose view layers and niche it adds spots to.
void buildItemContent(rt::Library& lib);

}  // namespace veskora
