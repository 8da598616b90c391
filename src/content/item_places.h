#pragma once
#include <string>
#include <vector>

namespace veskora {

// Item spot `spot` of the view layer stands in view `view` of room `room`.
struct SpotPlace {
    int room;
    int view;
    int spot;
};
// Every room spot an item can lie on, by room.
const std::vector<SpotPlace>& spotPlaces();

// Spot `spot` stands on frames `from` to `to` of the clip that holds it.
struct SpotSpan {
    int spot, from, to;
};

// A clip of a view that holds item spots: placed in `room`, `view` under `name` (room 0: another
// area places it), the spots inside it or inside each of its `holders`, on the frames given.
struct SpotClip {
    const char* name;
    const char* symbol;  // its library symbol
    const char* title;   // the caption it is drawn with
    int room, view;
    std::vector<std::string> holders;  // children that hold the spots; empty: the clip itself
    int frames;                        // of the clip that holds the spots
    bool endLabel;                     // that clip's last frame is labelled "end"
    std::vector<SpotSpan> spots;
};
const std::vector<SpotClip>& spotClips();

}  // namespace veskora
