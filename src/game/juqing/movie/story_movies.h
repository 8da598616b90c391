#pragma once
#include <memory>

#include "game/juqing/movie/movie.h"

namespace veskora {

// The opening of a main game: it takes the input and the music, turns its view of room 32
// round, and gives the music back at "end".
class KaiChangBai : public Movie {
public:
    using Movie::Movie;

protected:
    void beforePlayer() override;
    void cue(const Cue& cue) override;
    void everyFrame() override;
};

// A cut-scene whose quake shakes a clip from "地震" on, every frame after the cues, until it
// stops looking at cues.
class QuakeMovie : public Movie {
public:
    using Movie::Movie;

protected:
    void cue(const Cue& cue) override;
    void everyFrame() override;
    virtual std::shared_ptr<rt::DisplayObject> shaken() const = 0;
    virtual double rest() const = 0;

    Quake quake;  // zt, p, dz
};

// The teleport: shakes its own view of room 32 and lands by the picture chosen, which gives
// the story line its first node.
class ChuanSong : public QuakeMovie {
public:
    using QuakeMovie::QuakeMovie;

protected:
    void cue(const Cue& cue) override;
    std::shared_ptr<rt::DisplayObject> shaken() const override;
    double rest() const override { return 0; }

private:
    void land();
};

// The earthquake inside story event 10: shakes the room view; its lines by the story line.
class DiZhen : public QuakeMovie {
public:
    using QuakeMovie::QuakeMovie;

protected:
    void init() override;
    std::shared_ptr<rt::DisplayObject> shaken() const override;
    double rest() const override;
};

// The trap fall: once playing, it drops the player into room 10 below.
class XianJing : public Movie {
public:
    using Movie::Movie;

protected:
    void afterPlayer() override;
};

class XuerLeave : public Movie {
public:
    using Movie::Movie;

protected:
    void afterPlayer() override;  // redraws the place
};

}  // namespace veskora
