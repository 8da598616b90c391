#include "game/world/door_table.h"

namespace veskora {
namespace {

// Comments: where the side's own clip stands, and what changes the door in play.
const std::vector<DoorRow> kSides = {
    {1, kLocked, 60, 2, 1, DoorKind::Door1},  // in 1:1
    {2, kBolted, -1, 1, 1, DoorKind::Door1},  // in 2:1
    {3, kLocked, 33, 3, 1, DoorKind::Door2},  // in 1:3; sign 7; puzzle 30
    {4, kLocked, 33, 1, 3, DoorKind::Door2},  // in 3:1
    {5, kOpen, -1, 21, 2, DoorKind::Passage},  // in 1:2
    {6, kOpen, -1, 1, 2, DoorKind::Passage},  // in 21:2
    {7, kLocked, 58, 4, 1, DoorKind::Door2},  // in 5:3
    {8, kLocked, 58, 5, 3, DoorKind::Door2},  // in 4:1
    {9, kBolted, -1, 1, 3, DoorKind::Door1},  // in 5:1; sign 1; puzzle 30
    {10, kLocked, 7, 5, 1, DoorKind::Door1},  // in 1:3
    {11, kBolted, -1, 1, 4, DoorKind::Door2},  // in 5:2; puzzle 47; puzzle 30
    {12, kLocked, -1, 5, 2, DoorKind::Door2},  // in 1:4
    {13, kBrokenHandle, -1, 6, 1, DoorKind::Door1},  // in 3:1; list 4: 13/14; list 6: 13
    {14, kOpen, -1, 3, 1, DoorKind::Door1},  // in 6:1
    {15, kLocked, -1, 6, 2, DoorKind::Door1},  // in 3:2; list 4: 15/16; list 6: 15
    {16, kBolted, -1, 3, 2, DoorKind::Door1},  // in 6:2
    {17, kLocked, 61, 7, 1, DoorKind::Door1},  // in 3:2; list 4: 17/18; list 6: 17/18
    {18, kBolted, -1, 3, 2, DoorKind::Door1},  // in 7:1
    {19, kOpen, -1, 7, 2, DoorKind::Door1},  // in 9:1; list 4: 19/20; list 6: 19/20; lift position
    {20, kOpen, -1, 9, 1, DoorKind::Door1},  // in 7:2
    {21, kLocked, -1, 10, 1, DoorKind::Door1},  // in 1:3; list 4: 21/22; list 5: 21
    {22, kLocked, -1, 1, 3, DoorKind::Door1},  // in 10:1
    {23, kLocked, -1, 10, 2, DoorKind::Door1},  // in 1:1; list 4: 23/24
    {24, kLocked, -1, 1, 1, DoorKind::Door1},  // in 10:2
    {25, kLocked, 8, 11, 1, DoorKind::Door1},  // in 1:1; list 4: 25/26; list 6: 25
    {26, kBolted, -1, 1, 1, DoorKind::Door1},  // in 11:1
    {27, kLocked, -1, 11, 2, DoorKind::Door1},  // in 2:1; list 4: 27/28
    {28, kLocked, -1, 2, 1, DoorKind::Door1},  // in 11:2
    {29, kBolted, -1, 12, 1, DoorKind::Door1},  // in 2:1
    {30, kLocked, -1, 2, 1, DoorKind::Door1},  // in 12:1
    {31, kLocked, -1, 12, 1, DoorKind::Door1},  // in 17:2
    {32, kBolted, -1, 17, 2, DoorKind::Door1},  // in 12:1
    {33, kOpen, -1, 14, 1, DoorKind::Door1},  // in 55:2; tutorial start; puzzle 21 (key)
    {34, kOpen, -1, 55, 2, DoorKind::Door1},  // in 14:1
    {35, kLocked, -1, 15, 1, DoorKind::Door1},  // in 55:2; puzzle 21 (key)
    {36, kBolted, -1, 55, 2, DoorKind::Door1},  // in 15:1
    {37, kLocked, -1, 16, 1, DoorKind::Door1},  // in 2:1; puzzle 61
    {38, kBolted, -1, 2, 1, DoorKind::Door1},  // in 16:1
    {39, kLocked, -1, 17, 1, DoorKind::Door1},  // in 3:2; puzzle 19
    {40, kLocked, -1, 3, 2, DoorKind::Door1},  // in 17:1
    {41, kBrokenHandle, -1, 19, 1, DoorKind::Door1},  // in 17:3; sign 6
    {42, kLocked, 25, 17, 3, DoorKind::Door1},  // in 19:1
    {43, kOpen, -1, 20, 1, DoorKind::Door1},  // in 19:1
    {44, kOpen, -1, 19, 1, DoorKind::Door1},  // in 20:1
    {45, kLocked, -1, 18, 2, DoorKind::Door1},  // in 17:3; sign 12; event 12; puzzle 62; puzzle 34
    {46, kBolted, -1, 17, 3, DoorKind::Door1},  // in 18:2
    {47, kOpen, -1, 13, 1, DoorKind::Door1},  // in 1:1
    {48, kOpen, -1, 1, 1, DoorKind::Door1},  // in 13:1
    {49, kLocked, 8, 55, 2, DoorKind::Door1},  // in 13:2; sign 2
    {50, kLocked, 8, 13, 2, DoorKind::Door1},  // in 55:2
    {51, kOpen, -1, 18, 1, DoorKind::Passage},  // in 36:1
    {52, kOpen, -1, 36, 1, DoorKind::Passage},  // in 18:1
    {53, kLocked, -1, 22, 1, DoorKind::Door1},  // in 21:1; sign 11 activation
    {54, kLocked, -1, 21, 1, DoorKind::Door1},  // in 22:1
    {55, kLocked, 8, 23, 1, DoorKind::Door1},  // in 21:3
    {56, kBolted, -1, 21, 3, DoorKind::Door1},  // in 23:1
    {57, kElectricScreen, -1, 41, 2, DoorKind::Passage},  // in 21:2; puzzle 35
    {58, kElectricScreen, -1, 21, 2, DoorKind::Passage},  // in 41:2
    {59, kLocked, 42, 24, 1, DoorKind::Door1},  // in 21:3; tutorial start
    {60, kBolted, -1, 21, 3, DoorKind::Door1},  // in 24:1
    {61, kBlocked, -1, 24, 3, DoorKind::Door2},  // in 21:4; puzzle 39
    {62, kBlocked, -1, 21, 4, DoorKind::Door2},  // in 24:3
    {63, kLocked, -1, 25, 1, DoorKind::Door1},  // in 23:1; list 4: 63/64; list 6: 63; puzzle 51
    {64, kBolted, -1, 23, 1, DoorKind::Door1},  // in 25:1
    {65, kLocked, -1, 25, 2, DoorKind::Door1},  // in 23:2; sign 4; list 4: 65/66; puzzle 50
    {66, kLocked, -1, 23, 2, DoorKind::Door1},  // in 25:2
    {67, kBlocked, -1, 26, 1, DoorKind::Door1},  // in 23:2; sign 11; list 4: 67/68; list 6: 67/68; puzzle 59
    {68, kBlocked, -1, 23, 2, DoorKind::Door1},  // in 26:1
    {69, kLocked, 42, 26, 2, DoorKind::Door1},  // in 28:1; list 4: 69/70; list 6: 69/70; lift position
    {70, kOpen, -1, 28, 1, DoorKind::Door1},  // in 26:2
    {71, kLocked, -1, 29, 1, DoorKind::Door1},  // in 21:3; list 4: 71/72; list 5: 71
    {72, kLocked, -1, 21, 3, DoorKind::Door1},  // in 29:1
    {73, kLocked, -1, 29, 2, DoorKind::Door1},  // in 21:1; list 4: 73/74
    {74, kLocked, -1, 21, 1, DoorKind::Door1},  // in 29:2
    {75, kLocked, -1, 30, 1, DoorKind::Door1},  // in 21:1; list 4: 75/76
    {76, kLocked, -1, 21, 1, DoorKind::Door1},  // in 30:1
    {77, kLocked, 25, 30, 2, DoorKind::Door1},  // in 22:1; sign 5; list 4: 77/78; list 5: 77; list 6: 77
    {78, kBolted, -1, 22, 1, DoorKind::Door1},  // in 30:2
    {79, kLocked, -1, 21, 1, DoorKind::Door1},  // in 32:2; sign 9
    {80, kBolted, -1, 32, 2, DoorKind::Door1},  // in 21:1
    {81, kLocked, 8, 56, 2, DoorKind::Door1},  // in 32:1; puzzle 60
    {82, kLocked, 8, 32, 1, DoorKind::Door1},  // in 56:2
    {83, kLocked, -1, 33, 1, DoorKind::Door1},  // in 56:2; puzzle 21 (key)
    {84, kBolted, -1, 56, 2, DoorKind::Door1},  // in 33:1
    {85, kLocked, -1, 34, 1, DoorKind::Door1},  // in 56:2; puzzle 21 (key)
    {86, kBolted, -1, 56, 2, DoorKind::Door1},  // in 34:1
    {87, kBlocked, -1, 35, 1, DoorKind::Door1},  // in 22:1; sign 7 activation
    {88, kBlocked, -1, 22, 1, DoorKind::Door1},  // in 35:1
    {89, kBolted, -1, 31, 1, DoorKind::Door1},  // in 22:1; puzzle 22
    {90, kLocked, 25, 22, 1, DoorKind::Door1},  // in 31:1
    {91, kLocked, -1, 42, 1, DoorKind::Door1},  // in 41:1; event 12
    {92, kBolted, -1, 41, 1, DoorKind::Door1},  // in 42:1
    {93, kLocked, 42, 43, 1, DoorKind::Door1},  // in 41:3
    {94, kLocked, 42, 41, 3, DoorKind::Door1},  // in 43:1
    {95, kOpen, -1, 44, 1, DoorKind::Door1},  // in 41:3
    {96, kOpen, -1, 41, 3, DoorKind::Door1},  // in 44:1
    {97, kLocked, -1, 44, 2, DoorKind::Door2},  // in 41:4
    {98, kBolted, -1, 41, 4, DoorKind::Door2},  // in 44:2
    {99, kLocked, 61, 45, 1, DoorKind::Door1},  // in 43:1
    {100, kLocked, 61, 43, 1, DoorKind::Door1},  // in 45:1
    {101, kLocked, -1, 45, 2, DoorKind::Door1},  // in 43:2
    {102, kBolted, -1, 43, 2, DoorKind::Door1},  // in 45:2
    {103, kBolted, -1, 46, 1, DoorKind::Door1},  // in 43:2
    {104, kLocked, -1, 43, 2, DoorKind::Door1},  // in 46:1
    {105, kOpen, -1, 46, 2, DoorKind::Door1},  // in 47:1; lift position
    {106, kOpen, -1, 47, 1, DoorKind::Door1},  // in 46:2
    {107, kNotYetOpen, -1, 61, 1, DoorKind::Passage},  // in 41:2
    {108, kNotYetOpen, -1, 41, 2, DoorKind::Passage},  // in 61:1
    {109, kLocked, -1, 48, 1, DoorKind::Door1},  // in 41:3
    {110, kLocked, -1, 41, 3, DoorKind::Door1},  // in 48:1
    {111, kLocked, -1, 48, 2, DoorKind::Door1},  // in 41:1
    {112, kLocked, -1, 41, 1, DoorKind::Door1},  // in 48:2
    {113, kLocked, -1, 49, 1, DoorKind::Door1},  // in 41:1; puzzle 24
    {114, kBolted, -1, 41, 1, DoorKind::Door1},  // in 49:1
    {115, kLocked, -1, 49, 2, DoorKind::Door1},  // in 42:1
    {116, kBolted, -1, 42, 1, DoorKind::Door1},  // in 49:2
    {117, kLocked, -1, 52, 1, DoorKind::Door1},  // in 57:2; puzzle 21 (key)
    {118, kBolted, -1, 57, 2, DoorKind::Door1},  // in 52:1
    {119, kLocked, -1, 53, 1, DoorKind::Door1},  // in 57:2; puzzle 21 (key)
    {120, kBolted, -1, 57, 2, DoorKind::Door1},  // in 53:1
    {121, kLocked, -1, 54, 1, DoorKind::Door1},  // in 42:1
    {122, kLocked, -1, 42, 1, DoorKind::Door1},  // in 54:1
    {123, kLocked, -1, 50, 1, DoorKind::Door1},  // in 42:1; event 12; puzzle 36
    {124, kLocked, -1, 42, 1, DoorKind::Door1},  // in 50:1
    {125, kLocked, 8, 41, 1, DoorKind::Door1},  // in 51:2
    {126, kLocked, 8, 51, 2, DoorKind::Door1},  // in 41:1
    {127, kBolted, -1, 57, 2, DoorKind::Door1},  // in 51:1; sign 6
    {128, kLocked, 60, 51, 1, DoorKind::Door1},  // in 57:2
    {129, kLocked, 8, 63, 1, DoorKind::Door1},  // in 58:2; sign 8
    {130, kBolted, -1, 58, 2, DoorKind::Door1},  // in 63:1
    {131, kLocked, 8, 64, 1, DoorKind::Door1},  // in 58:4; sign 10
    {132, kBolted, -1, 58, 4, DoorKind::Door1},  // in 64:1
    {133, kOpen, -1, 67, 1, DoorKind::Door1},  // in 58:4
    {134, kOpen, -1, 58, 4, DoorKind::Door1},  // in 67:1
    {135, kLocked, 8, 68, 1, DoorKind::Door1},  // in 58:4; puzzle 32
    {136, kBolted, -1, 58, 4, DoorKind::Door1},  // in 68:1
    {137, kLocked, -1, 69, 1, DoorKind::Door2},  // in 68:2; puzzle 32
    {138, kBolted, -1, 68, 2, DoorKind::Door2},  // in 69:1
    {139, kElectricScreen, -1, 71, 1, DoorKind::Passage},  // in 18:1; puzzle 53; puzzle 35
    {140, kElectricScreen, -1, 18, 1, DoorKind::Passage},  // in 71:1
    {141, kOpen, -1, 76, 1, DoorKind::Passage},  // in 71:1
    {142, kOpen, -1, 71, 1, DoorKind::Passage},  // in 76:1
    {143, kLocked, 63, 74, 1, DoorKind::Door1},  // in 73:1
    {144, kBolted, -1, 73, 1, DoorKind::Door1},  // in 74:1
    {145, kBolted, -1, 73, 2, DoorKind::Door2},  // in 72:2; event 18
    {146, kLocked, 61, 72, 2, DoorKind::Door2},  // in 73:2
    {147, kLocked, 62, 72, 1, DoorKind::Door2},  // in 71:2; event 18
    {148, kBolted, -1, 71, 2, DoorKind::Door2},  // in 72:1
    {149, kLocked, 61, 79, 1, DoorKind::Door2},  // in 76:2; puzzle 41
    {150, kLocked, 61, 76, 2, DoorKind::Door2},  // in 79:1
    {151, kLocked, -1, 77, 1, DoorKind::Door2},  // in 79:1; puzzle 54
    {152, kLocked, -1, 79, 1, DoorKind::Door2},  // in 77:1
    {153, kLocked, -1, 78, 1, DoorKind::Door2},  // in 79:1; event 22; puzzle 56; event 18
    {154, kBolted, -1, 79, 1, DoorKind::Door2},  // in 78:1
    {155, kOpen, -1, 78, 2, DoorKind::Door2},  // in 77:2
    {156, kOpen, -1, 77, 2, DoorKind::Door2},  // in 78:2
    {157, kLocked, -1, 2, 2, DoorKind::Door2},  // in 55:2
    {158, kLocked, -1, 55, 2, DoorKind::Door2},  // in 2:2
    {159, kOpen, -1, 56, 1, DoorKind::Passage},  // in 55:1
    {160, kOpen, -1, 55, 1, DoorKind::Passage},  // in 56:1
    {161, kLocked, -1, 22, 2, DoorKind::Door2},  // in 56:2; sign 6 activation
    {162, kLocked, -1, 56, 2, DoorKind::Door2},  // in 22:2
    {163, kElectricScreen, -1, 57, 1, DoorKind::Passage},  // in 56:1; puzzle 35
    {164, kElectricScreen, -1, 56, 1, DoorKind::Passage},  // in 57:1
    {165, kLocked, -1, 42, 2, DoorKind::Door2},  // in 57:2
    {166, kLocked, -1, 57, 2, DoorKind::Door2},  // in 42:2
    {167, kOpen, -1, 58, 1, DoorKind::Passage},  // in 57:1
    {168, kOpen, -1, 57, 1, DoorKind::Passage},  // in 58:1
    {169, kLocked, 7, 65, 1, DoorKind::Door2},  // in 63:2; sign 10
    {170, kBolted, -1, 63, 2, DoorKind::Door2},  // in 65:1
    {171, kLocked, 7, 66, 1, DoorKind::Door2},  // in 64:2; sign 8
    {172, kBolted, -1, 64, 2, DoorKind::Door2},  // in 66:1
    {173, kNoPower, -1, 9, 1, DoorKind::LiftDoor},  // in 3:2; puzzle 2
    {174, kNoPower, -1, 3, 2, DoorKind::LiftDoor},  // in 9:1
    {175, kNoPower, -1, 28, 1, DoorKind::LiftDoor},  // in 23:2; puzzle 2
    {176, kNoPower, -1, 23, 2, DoorKind::LiftDoor},  // in 28:1
    {177, kNoPower, -1, 47, 1, DoorKind::LiftDoor},  // in 43:2; puzzle 2
    {178, kNoPower, -1, 43, 2, DoorKind::LiftDoor},  // in 47:1
    {179, kNoPower, -1, 75, 1, DoorKind::LiftDoor},  // in 85:1; puzzle 2
    {180, kNoPower, -1, 85, 1, DoorKind::LiftDoor},  // in 75:1
    {181, kNoPower, -1, 81, 1, DoorKind::LiftDoor},  // in 86:1; puzzle 28; puzzle 2
    {182, kNoPower, -1, 86, 1, DoorKind::LiftDoor},  // in 81:1
    {183, kLocked, 57, 1, 5, DoorKind::Door2},  // in 82:1; sign 12
    {184, kLocked, 57, 82, 1, DoorKind::Door2},  // in 1:5
    {185, kLocked, -1, 83, 1, DoorKind::Door2},  // in 82:3
    {186, kBolted, -1, 82, 3, DoorKind::Door2},  // in 83:1
    {187, kLocked, 25, 12, 2, DoorKind::Door1},  // in 83:4
    {188, kLocked, 25, 83, 4, DoorKind::Door1},  // in 12:2
    {189, kLocked, 60, 4, 1, DoorKind::Door2},  // in 84:1; sign 5; puzzle 30 (arrival room)
    {190, kBolted, -1, 84, 1, DoorKind::Door2},  // in 4:1
    {191, kLocked, -1, 1, 4, DoorKind::Door2},  // in 84:2; sign 3; puzzle 30
    {192, kBolted, -1, 84, 2, DoorKind::Door2},  // in 1:4
    {193, kBolted, -1, 55, 1, DoorKind::Door2},  // in 83:1
    {194, kLocked, 37, 83, 1, DoorKind::Door2},  // in 55:1
    {197, kBolted, -1, 31, 2, DoorKind::Door1},  // in 35:3; sign 7 activation
    {198, kLocked, -1, 35, 3, DoorKind::Door1},  // in 31:2
    {199, kOpen, -1, 50, 2, DoorKind::Door1},  // in 54:2
    {200, kOpen, -1, 54, 2, DoorKind::Door1},  // in 50:2
    {201, kCannotOpen, -1, 73, 1, DoorKind::Door2},  // in 17:4; puzzle 29; puzzle 28
    {202, kWater, -1, 17, 4, DoorKind::Door2},  // in 73:1
    {203, kLocked, 42, 73, 1, DoorKind::Door2},  // in 85:2
    {204, kLocked, 42, 85, 2, DoorKind::Door2},  // in 73:1
    {205, kLocked, 62, 76, 2, DoorKind::Door2},  // in 86:2; puzzle 28
    {206, kBolted, -1, 86, 2, DoorKind::Door2},  // in 76:2
    {207, kOpen, -1, 20, 2, DoorKind::Door1},  // in 87:1; sign 6
    {208, kOpen, -1, 87, 1, DoorKind::Door1},  // in 20:2
    {209, kLocked, 59, 38, 2, DoorKind::Door1},  // in 88:1
    {210, kLocked, 59, 88, 1, DoorKind::Door1},  // in 38:2
    {211, kNotYetOpen, -1, 38, 2, DoorKind::Passage},  // in 20:3; puzzle 12
    {212, kNotYetOpen, -1, 20, 3, DoorKind::Passage},  // in 38:2
    {213, kNotYetOpen, -1, 88, 6, DoorKind::Passage},  // in 27:1; puzzle 42
    {214, kNotYetOpen, -1, 27, 1, DoorKind::Passage},  // in 88:6
    {215, kOpen, -1, 38, 1, DoorKind::Door1},  // in 37:1
    {216, kOpen, -1, 37, 1, DoorKind::Door1},  // in 38:1
    {217, kLocked, 61, 36, 2, DoorKind::Door1},  // in 37:1; sign 12
    {218, kLocked, 61, 37, 1, DoorKind::Door1},  // in 36:2
    {219, kLocked, 58, 80, 1, DoorKind::Door1},  // in 79:2; event 22
    {220, kBolted, -1, 79, 2, DoorKind::Door1},  // in 80:1
    {221, kLocked, -1, 62, 1, DoorKind::Door1},  // in 50:2; puzzle 39
    {222, kLocked, -1, 50, 2, DoorKind::Door1},  // in 62:1
    {223, kLocked, -1, 69, 1, DoorKind::Door2},  // in 67:2
    {224, kBolted, -1, 67, 2, DoorKind::Door2},  // in 69:1
    {225, kLocked, -1, 58, 3, DoorKind::Door1},  // in 61:2; sign 13; puzzle 23
    {226, kLocked, -1, 61, 2, DoorKind::Door1},  // in 58:3
    {227, kNotYetOpen, -1, 30, 3, DoorKind::Passage},  // in 29:2; puzzle 14
    {228, kNotYetOpen, -1, 29, 2, DoorKind::Passage},  // in 30:3
    {229, kNotYetOpen, -1, 10, 3, DoorKind::Passage},  // in 29:5; cut-scene XianJing
    {230, kNotYetOpen, -1, 29, 5, DoorKind::Passage},  // in 10:3
    {231, kNotYetOpen, -1, 35, 4, DoorKind::Passage},  // in 34:3; puzzle 20
    {232, kNotYetOpen, -1, 34, 3, DoorKind::Passage},  // in 35:4
    {233, kNotYetOpen, -1, 48, 3, DoorKind::Passage},  // in 29:1; puzzle 7
    {234, kNotYetOpen, -1, 29, 1, DoorKind::Passage},  // in 48:3
    {237, kNotYetOpen, -1, 31, 4, DoorKind::Passage},  // in 17:6; sign 6 activation
    {238, kNotYetOpen, -1, 17, 6, DoorKind::Passage},  // in 31:4
    {239, kOpen, -1, 82, 2, DoorKind::Door2},  // in 89:2; sign 9; puzzle 30
    {240, kBlocked, -1, 89, 2, DoorKind::Door2},  // in 82:2
    {241, kOpen, -1, 75, 2, DoorKind::LiftRide},  // in 81:2
    {242, kOpen, -1, 81, 2, DoorKind::LiftRide},  // in 75:2
    {243, kOpen, -1, 9, 2, DoorKind::LiftRide},  // in 81:2
    {244, kOpen, -1, 81, 2, DoorKind::LiftRide},  // in 9:2
    {245, kOpen, -1, 28, 2, DoorKind::LiftRide},  // in 81:2
    {246, kOpen, -1, 81, 2, DoorKind::LiftRide},  // in 28:2
    {247, kOpen, -1, 47, 2, DoorKind::LiftRide},  // in 81:2
    {248, kOpen, -1, 81, 2, DoorKind::LiftRide},  // in 47:2
    {249, kOpen, -1, 9, 2, DoorKind::LiftRide},  // in 75:2
    {250, kOpen, -1, 75, 2, DoorKind::LiftRide},  // in 9:2
    {251, kOpen, -1, 28, 2, DoorKind::LiftRide},  // in 75:2
    {252, kOpen, -1, 75, 2, DoorKind::LiftRide},  // in 28:2
    {253, kOpen, -1, 47, 2, DoorKind::LiftRide},  // in 75:2
    {254, kOpen, -1, 75, 2, DoorKind::LiftRide},  // in 47:2
    {255, kOpen, -1, 28, 2, DoorKind::LiftRide},  // in 9:2
    {256, kOpen, -1, 9, 2, DoorKind::LiftRide},  // in 28:2
    {257, kOpen, -1, 47, 2, DoorKind::LiftRide},  // in 9:2
    {258, kOpen, -1, 9, 2, DoorKind::LiftRide},  // in 47:2
    {259, kOpen, -1, 47, 2, DoorKind::LiftRide},  // in 28:2
    {260, kOpen, -1, 28, 2, DoorKind::LiftRide},  // in 47:2
    {261, kNotYetOpen, -1, 27, 2, DoorKind::Passage},  // in 26:2; puzzle 31
    {262, kNotYetOpen, -1, 26, 2, DoorKind::Passage},  // in 27:2
    {263, kLocked, 58, 8, 1, DoorKind::Door1},  // in 17:1
    {264, kBolted, -1, 17, 1, DoorKind::Door1},  // in 8:1
    {265, kNotYetOpen, -1, 90, 1, DoorKind::Passage},  // in 81:1; puzzle 45
    {266, kNotYetOpen, -1, 81, 1, DoorKind::Passage},  // in 90:1
    {267, kNotYetOpen, -1, 64, 3, DoorKind::Passage},  // in 63:3; puzzle 37
    {268, kNotYetOpen, -1, 63, 3, DoorKind::Passage},  // in 64:3
    {271, kLocked, -1, 79, 1, DoorKind::Door2},  // in 86:2; puzzle 28
    {272, kLocked, -1, 86, 2, DoorKind::Door2},  // in 79:1
    {273, kLocked, -1, 80, 1, DoorKind::Door1},  // in 81:1; puzzle 55; lift position
    {274, kLocked, -1, 81, 1, DoorKind::Door1},  // in 80:1
};

const std::vector<SignRow> kSigns = {
    {1, "白羊座", {9, 10}},
    {2, "金牛座", {49, 50}},
    {3, "双子座", {191, 192}},
    {4, "巨蟹座", {65, 66}},
    {5, "狮子座", {77, 78, 189, 190}},
    {6, "室女座", {207, 208, 127, 128, 41, 42}},  // opens 237/238 and 161/162
    {7, "天秤座", {3, 4}},                        // shuts 197/198, frees 87/88
    {8, "天蝎座", {129, 130, 171, 172}},
    {9, "人马座", {79, 80, 239, 240}},
    {10, "摩羯座", {131, 132, 169, 170}},
    {11, "宝瓶座", {67, 68}},                     // opens 53/54
    {12, "双鱼座", {45, 46, 217, 218, 183, 184}},
    {13, "蛇夫座", {225, 226}},
};

const std::vector<CompanionList> kCompanions = {
    // the classrooms 6, 7, 10, 11, 25, 26, 29 and 30; also selects the wire message
    {4, {21, 22, 23, 24, 25, 26, 27, 28, 13, 14, 15, 16, 17, 18, 19, 20,
         71, 72, 73, 74, 75, 76, 77, 78, 63, 64, 65, 66, 67, 68, 69, 70}},
    {5, {21, 71, 77}},  // doors with a Morse-code panel
    {6, {25, 13, 15, 77, 63, 17, 18, 19, 20, 67, 68, 69, 70}},  // doors with a small window
};

const std::vector<std::pair<int, const char*>> kMessages = {
    {0, "锁住了。"},                           // locked, no key, nothing held
    {2, "解开了反锁的门。"},                   // a bolted side is opened
    {3, "门把手坏了，无法从这边打开……"},
    {4, "门被抵住了，无法打开……"},
    {5, "门打不开，需要额外电力……"},
    {7, "此门通往电梯井，电梯不在本楼层。"},
    {10, "滚烫的门把手……"},
    {11, "锁住了，可使用铁丝打开。"},          // once lock-picking with the wire is known
    {12, "门锁有被撬开过的痕迹。"},            // a picked side is opened
    {20, "无法打开。"},
    {21, "锁住了，需要"},                      // the key message, then the key's name
    {22, "门锁解除。"},                        // a held key opened the door
};

}  // namespace

const std::vector<DoorRow>& doorTable() { return kSides; }

const char* startSound(DoorKind kind) { return kind == DoorKind::LiftDoor ? "lift" : nullptr; }

const char* arrivalSound(DoorKind kind) {
    switch (kind) {
        case DoorKind::Door1: return "door1";
        case DoorKind::Door2: return "door2";
        case DoorKind::LiftRide: return "lift_bell";
        default: return nullptr;  // the lift's corridor doors sounded at the start; passages are silent
    }
}
const std::vector<SignRow>& signTable() { return kSigns; }
const std::vector<CompanionList>& companionLists() { return kCompanions; }
const std::vector<std::pair<int, const char*>>& doorMessages() { return kMessages; }

}  // namespace veskora
