#pragma once
#include "game/juqing/movie/movie.h"

namespace veskora {

// A cut-scene that ends the game at "gameover": the ending reached is counted in the profile
// (and the profile written) when it is created, before its clip plays.
class EndingMovie : public Movie {
public:
    EndingMovie(const MovieScene& scene, bool fastForwardOff);

    int a = 0;  // the row of the endings table recorded

protected:
    void init() override;

private:
    void f_end();
    bool fastForwardOff_;  // off for the whole scene
    std::string endingText_;
};

// Character 6's ending: the bar, the small map and the party go for good, and a line waits
// for the inner animation `movie` of its frame.
class SuSuXian : public EndingMovie {
public:
    explicit SuSuXian(const MovieScene& scene) : EndingMovie(scene, false) {}

protected:
    void beforePlayer() override;
    bool haveMovie() const override { return true; }
};

}  // namespace veskora
