#pragma once

namespace veskora::rt {
class Library;
}

namespace veskora {

// The placeholder symbol library: every area's screens and clips.
void buildLibrary(rt::Library& lib);

// The root, the language screen, the top clip with its screens, the notice, the menu and
// the title dialogs.
void buildTitleContent(rt::Library& lib);

}  // namespace veskora
