#pragma once
#include <array>
#include <memory>

#include "game/juqing/movie/movie.h"

namespace veskora {

// Shows what a solved puzzle changed elsewhere in the room (or in room 57), then puts the
// player back where it found them; no room it shows is marked visited.
class Change : public Movie {
public:
    Change(const MovieScene& scene, const MovieArgs& args) : Movie(scene), index(args.puzzle) {}

    int index;     // the puzzle solved
    int cam = 0;   // the view and room saved at "change"
    int room = 0;

protected:
    void cue(const Cue& cue) override;
};

// Shows a screen door switching off at another place, without moving the player.
class DoorControlSystem : public Movie {
public:
    DoorControlSystem(const MovieScene& scene, const MovieArgs& args) : Movie(scene), p(args.place), d(args.side) {}

    std::array<int, 3> p;  // [floor, room, view] shown
    int d;                 // the side whose screen `dm<d>` is shown

protected:
    void cue(const Cue& cue) override;
};

// Climbs the ladder of puzzle 49: "end" moves the player to the other end.
class Ladder : public Movie {
public:
    using Movie::Movie;

protected:
    void cue(const Cue& cue) override;
};

// Drains or fills the pool: "change" sets the view's water clip once.
class Water : public Movie {
public:
    Water(const MovieScene& scene, const MovieArgs& args) : Movie(scene), water(args.water) {}

    std::shared_ptr<rt::DisplayObject> water;  // `mc` of the class: the water clip given

protected:
    void cue(const Cue& cue) override;
};

}  // namespace veskora
