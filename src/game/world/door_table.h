#pragma once
#include <string>
#include <utility>
#include <vector>

namespace veskora {

// Lock states of a side.
enum DoorState {
    kLocked = 0,
    kOpen = 1,
    kBolted = 2,        // bolted on this side
    kBrokenHandle = 3,  // handle broken on this side
    kBlocked = 4,
    kNoPower = 5,
    kNotYetOpen = 6,
    kLiftAway = 7,      // the lift is not on this floor
    kElectricScreen = 8,
    kWater = 9,
    kHotHandle = 10,
    kPicked = 12,       // lock picked
    kCannotOpen = 20,
};
inline constexpr DoorState kDoorStates[] = {kLocked, kOpen,    kBolted,          kBrokenHandle, kBlocked, kNoPower, kNotYetOpen,
                                           kLiftAway, kElectricScreen, kWater, kHotHandle, kPicked,  kCannotOpen};

// What a side is, for its sounds and for the lift.
enum class DoorKind {
    Passage,   // no door: crossed in silence
    Door1,     // a door that sounds "door1" as it is passed
    Door2,     // a door that sounds "door2"
    LiftDoor,  // a lift's corridor door: the lift sounds as the crossing starts
    LiftRide,  // the ride in the lift car: the bell rings on arrival
};
inline constexpr int kDoorKinds = int(DoorKind::LiftRide) + 1;

// The lift's sides: crossing one moves the lift to the floor reached.
inline bool isLift(DoorKind kind) { return kind == DoorKind::LiftDoor || kind == DoorKind::LiftRide; }
// The effect as a crossing through a side of this kind starts, and as it arrives; null for none.
const char* startSound(DoorKind kind);
const char* arrivalSound(DoorKind kind);

// One side of a door as the game starts. The place is where crossing the side leads: where
// the partner's clip stands; the side's own clip stands where the partner leads.
struct DoorRow {
    int side;
    DoorState state;
    int key;  // item id, -1 for none
    int room;
    int view;
    DoorKind kind;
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
