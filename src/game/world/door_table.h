#pragma once
#include <string>
#include <utility>
#include <vector>

namespace veskora {

// One side of a door as the game starts. The place is where crossing the side leads: where
// the partner's clip stands; the side's own clip stands where the partner leads.
struct DoorRow {
    int side;
    int state;
    int key;  // item id, -1 for none
    int room;
    int view;
    const char* kind;  // "1"/"2" door, "3" lift corridor door, "4" lift ride, "" silent
};

// The 268 sides, in side-id order; odd side n and side n + 1 are one door.
const std::vector<DoorRow>& doorTable();

struct SignRow {
    int sign;
    const char* name;
    std::vector<int> sides;
};
// The thirteen zodiac signs and the door sides each guards.
const std::vector<SignRow>& signTable();

struct CompanionList {
    int list;  // 4 picks locks with the wire, 5 helps with Morse panels, 6 climbs small windows
    std::vector<int> sides;
};
const std::vector<CompanionList>& companionLists();

// The door messages by index; indices without a row hold the empty text.
const std::vector<std::pair<int, const char*>>& doorMessages();

}  // namespace veskora
