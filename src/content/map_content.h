#pragma once

namespace veskora::rt {
class Library;
}

namespace veskora {

// The small map "S_Map", the big map "BigMap" and the floor plan "MapPlan" they both show
// (one frame per floor, generated from the room and door tables), with the flag clip "Flag".
void buildMapContent(rt::Library& lib);

}  // namespace veskora
