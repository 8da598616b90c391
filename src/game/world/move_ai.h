#pragma once
#include <memory>
#include <vector>

#include "game/world/route.h"

namespace veskora {
namespace rt {
class Timer;
}
class Room;
class Door;

// Automatic movement: a walk from one room to another along the route with the fewest door
// crossings, turning to each door's view and crossing it. One object per walk.
class Move_Ai {
public:
    inline static int zt = 0;        // 1 while a walk runs; the door crossing hands the input back to it
    inline static int delay = 500;   // the walk's basic interval, in milliseconds

    // Starts the walk: blocks the clock, takes the input (automatic movement) and searches the
    // route; with no route, or when already there, the walk ends at once.
    Move_Ai(int begin, int end, Room& room, Door& door);
    ~Move_Ai();
    Move_Ai(const Move_Ai&) = delete;
    Move_Ai& operator=(const Move_Ai&) = delete;

    // Rooms still ahead, from where the walker stands to the destination; empty once it ended.
    std::vector<int> remaining() const;

private:
    void tick();
    void cross(int side);
    void finish(const char* message);

    int path = -1;  // the entry of the search list where the walker stands
    int begin, end;
    RouteSearch search_;
    Room& room_;
    Door& door_;
    std::unique_ptr<rt::Timer> timer_;      // the walk's ticks
    std::unique_ptr<rt::Timer> crossing_;   // the crossing after a turn to the door's view
};

}  // namespace veskora
