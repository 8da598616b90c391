#pragma once

namespace veskora::rt {
class Library;
}

namespace veskora {

// The save/load dialog with its slot buttons, confirmation box and help pages; the autosave
// notice; the options dialog, the guide panel and the auto-move refusal notice.
void buildSaveContent(rt::Library& lib);

// The photo album and the camera's clip.
void buildCameraContent(rt::Library& lib);

// The ending gallery, the credits and the score screen (top clip frames 4 to 6).
void buildEndContent(rt::Library& lib);

}  // namespace veskora
