#pragma once
#include <string>
#include <utility>
#include <vector>

#include "game/common/catalogue.h"
#include "game/world/door_table.h"

namespace veskora {
namespace rt {
class Clip;
}
class Map;

// One side of a door; an empty record (exists false) stands for an unused id.
struct DoorSide {
    bool exists = false;
    DoorState state = kLocked;
    int key = -1;   // item id of the key, -1 for none
    int floor = 0, room = 0, view = 0;  // where crossing the side leads
    DoorKind kind = DoorKind::Passage;
};

// A zodiac sign: while inactive, its open doors are crossed only after the sign's question.
struct Sign {
    int active = 0;
    std::string name;
    std::vector<int> sides;
};

// The door table: every door as two sides, their locks and keys, the zodiac signs.
class Door {
public:
    static constexpr int kSides = 300;
    static constexpr int kSigns = 13;

    Door();

    std::vector<DoorSide> d;     // by side id 0..299; odd n and n + 1 are one door
    int door = -1;               // the side clicked last or being crossed, -1 for none
    std::vector<int> zt;         // crossed flags by side id
    std::vector<std::string> info;            // the door messages
    std::vector<std::vector<int>> d_js;       // companion door lists at 4, 5 and 6
    std::vector<std::vector<std::pair<int, int>>> r;  // by room: [side whose clip stands here, view]
    std::vector<Sign> letter;    // signs 1..13 (entry 0 unused)
    int nowLetter = 0;           // the sign met last

    // The other side of the same door: odd n and n + 1 are one door.
    static int partner(int side) { return side % 2 ? side + 1 : side - 1; }
    // The record of `side`, or an empty one for ids outside the table.
    const DoorSide& side(int id) const;
    DoorState state(int id) const { return side(id).state; }
    void setState(int id, DoorState s);

    // The click on side `door` when it is not open: a message, the held key, or the unlock.
    // True when the door was opened.
    bool f_door(ItemArray& items, Map& map);
    // Rebuilds the room adjacency r from d.
    void f_room();

    // The sign test of side `door`: an inactive sign is recorded; the test form stops the
    // crossing (input state 0), the activate form lights the sign and applies its changes.
    void f_letter(bool activate = false);
    // What sign k does to other doors; run again every time, never undone.
    void withLetter(int k);
    // The sign glyphs l1..l13 of the view layer drawn.
    void showLetter(rt::Clip& view);
    // True when the side belongs to a sign that is not active.
    bool redLetter(int side) const;

private:
    void unlock(Map& map);
    bool wire() const;  // lock-picking with the wire is known for side `door`
    void spendKey(int key);
};

}  // namespace veskora
