#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/common/catalogue.h"
#include "game/world/room_table.h"

namespace veskora {
namespace rt {
class Clip;
}
class Door;
class Map;
class Gd;
struct Click;
struct ViewDraw;

// The player's place and everything that turns the view. One object per game.
class Room {
public:
    // --- the place, class-wide: every subsystem reads it; movers set it and call turn ---
    inline static int room = 32;  // 1..104; 101..104 lie outside the building
    inline static int floor = 2;  // -3..-1 basement, 1..4 floors, 0 outside
    static constexpr int kLowestFloor = -3, kHighestFloor = 4;
    inline static int cam = 1;    // the view within the room, from 1
    inline static int s_cam = 1;  // the view left last: where back arrows lead
    // Puts the player at floor:room:view; the caller redraws.
    static void goTo(int floor, int room, int view) {
        Room::floor = floor;
        Room::room = room;
        Room::cam = view;
    }
    static constexpr int total = 100;  // rooms the map's visited flags cover
    inline static std::vector<std::string> tt;  // room names by room number

    // Fills tt from the room table (at start-up, before any game exists).
    static void f_tt();

    // Shows the current place; the place is set before. The catalogue and the other world
    // objects are those of the running game (GameObjects).
    Room();
    ~Room();
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;

    // Arrow and hotspot pairs by room, then view - 1. Puzzles may change an element.
    std::vector<std::vector<std::vector<NavPair>>> f, h;

    // Redraws the place. With `clip`, `room` and `view`: draws that place into the preview
    // clip (shaped like the in-game screen) and leaves the player and the screen as they are.
    // `step` adds a footstep; `mark` false leaves the visited flag alone.
    void turn(bool step = false, std::shared_ptr<rt::Clip> clip = nullptr, int room = -1, int view = -1,
              bool mark = true);
    void camShow();  // the arrows of the view and the room title
    void camTurn(const Click& click);   // a click on an arrow or a hotspot
    void roomTurn(const Click& click);  // a click on a door clip
    void bgm();      // music and ambience of the room
    // Crosses side `side` (-1: `door` of the door table) with the zoom transition. A story's
    // crossing (`story`) zooms to the view's centre when the side's clip is not in the view.
    void crossTheDoor(int side = -1, bool story = false);
    // The lift now stands at `floor`: the car doors of the other floors shut.
    void f_lift(int floor);
    // The floor the lift stands on (told by the car doors, else the last f_lift).
    int liftFloor() const;

private:
    void draw(const ViewDraw& drawing, bool step, bool mark);
    std::unique_ptr<Gd> gd_;  // the crossing under way or last made
    int lift_ = 3;
};

}  // namespace veskora
