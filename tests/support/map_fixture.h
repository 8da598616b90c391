#pragma once
#include <gtest/gtest.h>

#include "game/common/states.h"
#include "game/world/door.h"
#include "game/world/map.h"
#include "game/world/room.h"
#include "support/main_fixture.h"

namespace veskora::testing {

// A main game in free play in room 32, view 1, with its map on the in-game screen.
class MapGame : public InGame {
protected:
    void SetUp() override {
        start(Mode::MainGame);
        play();
    }
    Map& map() { return *gameMap(); }
    Door& doors() { return *gameDoors(); }
    rt::Clip& big() { return clip("map"); }
    // Opens the big map in free play, shuts it while it is open.
    void openOrClose() { map().f_map(&big(), doors(), *gameRoom()); }
};

}  // namespace veskora::testing
