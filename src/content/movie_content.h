#pragma once

namespace veskora::rt {
class Library;
}

namespace veskora {

// The 24 cut-scene clips, built from the cut-scene tables, and the inner clips they place.
void buildMovieContent(rt::Library& lib);

}  // namespace veskora
