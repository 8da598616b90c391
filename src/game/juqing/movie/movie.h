#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/juqing/movie/movie_table.h"

namespace veskora {
namespace rt {
class Clip;
class DisplayObject;
}  // namespace rt
class PlayMoviePlot;

// What a puzzle hands the cut-scene it starts.
struct MovieArgs {
    int puzzle = -1;                            // `Change`: the puzzle solved
    std::array<int, 3> place{};                 // `DoorControlSystem`: [floor, room, view] to show
    int side = 0;                               // `DoorControlSystem`: the screen door's side
    std::shared_ptr<rt::DisplayObject> water{};  // `WaterDown`, `WaterUp`: the view's water clip
};

// A cut-scene: its clip (the library symbol of its class name), its line table `t` and its
// cues. It lives through its handlers on the in-game screen, from its creation to the clip's
// last frame; one plays at a time.
class Movie : public std::enable_shared_from_this<Movie> {
public:
    // Creates the cut-scene of class `name` and starts it; false when one is playing already
    // or no class has that name.
    static bool play(const std::string& name, const MovieArgs& args = {});
    // The cut-scene playing, or null.
    static Movie* playing();

    explicit Movie(const MovieScene& scene);
    virtual ~Movie();
    Movie(const Movie&) = delete;
    Movie& operator=(const Movie&) = delete;

    const MovieScene& scene;
    std::shared_ptr<rt::Clip> mc;
    std::vector<std::string> t;  // the line table, index = line number
    const PlayMoviePlot* player() const { return player_.get(); }

protected:
    // The steps of creation a class has, in the order they run.
    virtual void init();          // fills t
    virtual void beforePlayer() {}
    virtual bool haveMovie() const { return false; }
    virtual void afterPlayer() {}
    // Its own cues, and what it does on every frame after them while it looks at cues.
    virtual void cue(const Cue& cue) {}
    virtual void everyFrame() {}
    // Puts the player at `place` and redraws the view there.
    static void moveTo(const Place& place);

    bool looking = true;  // cues are looked at

private:
    void create();
    void f();  // the cue handler
    void apply(const Cue& cue);
    void window(int k, int frame);
    void ended();

    std::unique_ptr<PlayMoviePlot> player_;
    std::shared_ptr<rt::Clip> screen_;  // where the cue handler sits
};

}  // namespace veskora
