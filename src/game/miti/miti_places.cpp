#include "game/miti/miti_places.h"

namespace veskora {
namespace {

// Where a row says why, the place was chosen so that every story line can reach the puzzle
// without trapping the player.
const std::vector<MitiPlace> kPlaces = {
    {0, "s_m0", 29, {1}},  // beside the wall of room 29 that its solving wakes
    {0, "m0", 29, {1}},
    {2, "m2", 9, {2}},  // the lift panel, in view 2 of every lift hall
    {2, "m2", 28, {2}},
    {2, "m2", 47, {2}},
    {2, "m2", 75, {2}},
    {2, "m2", 81, {2}},
    {3, "m3", 54, {2}},  // off every main road: nothing reads its state
    {4, "m4", 8, {1}},   // the plunger is won in the room where it is used
    {7, "m7", 29, {3}},    // the climbing wall, in its close view
    {7, "s_m7", 30, {2}},  // the clue, seen on every way into room 29
    {7, "s_m7", 48, {3}},  // the top of the wall: a click on it selects nothing
    {8, "s_m8", 55, {1}},
    {8, "m8", 55, {1}},
    {9, "s_m9", 44, {1}},  // the seat chart
    {9, "m9", 44, {1}},
    {9, "t_m9", 44, {6}},  // the seat digit
    {9, "m9", 41, {5}},    // the code panel, beside the auditorium's second door
    {10, "m10", 46, {3}},  // the reagent shelf
    {10, "m10", 46, {4}},  // the container, with the tap and the clue beside it
    {10, "t_m10", 46, {4}},
    {11, "m11", 20, {4, 5, 6, 7, 8}},  // one painting per view
    {11, "m11", 38, {4, 5, 6, 7, 8}},
    {12, "m12", 20, {3}},
    {13, "s_m13", 32, {1}},  // the face seen from afar
    {13, "m13", 32, {4}},
    {14, "m14", 30, {3}},
    {15, "m15", 29, {4}},
    {16, "m16", 30, {4}},
    {17, "m17", 12, {3}},  // the five paintings, in the close view behind 12:2
    {18, "m18", 26, {3}},  // the keypad and its blackboard clue together
    {18, "t_m18", 26, {3}},
    {19, "s_m19", 3, {2}},  // one copy on each side of doors 39/40
    {19, "m19", 3, {2}},
    {19, "s_m19", 17, {1}},
    {19, "m19", 17, {1}},
    {20, "m20", 34, {3}},  // the pane on the side where its line starts
    {21, "m21", 35, {5}},  // the key rack
    {22, "m22", 31, {3}},
    {22, "t_m22", 15, {1}},
    {23, "s_m23", 58, {3}},  // beside the door it opens
    {23, "m23", 58, {3}},
    {24, "s_m24", 41, {1}},  // room 41's side of doors 113/114 only
    {24, "m24", 41, {1}},
    {25, "s_m25", 51, {2, 3}},  // the grooves and the colour grid
    {25, "m25", 51, {2, 3}},
    {26, "s_m26", 51, {1}},
    {26, "m26", 51, {1}},
    {28, "m28", 17, {7}},  // the pool wheel
    {29, "m29", 17, {4}},  // the hand-wheel door
    {30, "m30", 1, {3}},   // the wall, in the view it changes
    {30, "m30", 84, {4}},  // the panel, behind the door it redirects
    {31, "s_m31", 26, {2}},
    {31, "m31", 26, {2}},
    {31, "m31_anmen", 26, {2}},  // the secret door it opens, on both sides
    {31, "m31_anmen", 27, {2}},
    {31, "chair", 10, {1}},  // the layouts the board wants, one per classroom
    {31, "chair", 11, {2}},
    {31, "chair", 6, {1}},
    {31, "chair", 7, {2}},
    {31, "chair", 29, {2}},
    {31, "chair", 30, {1}},
    {31, "chair", 25, {2}},
    {31, "chair", 26, {1}},
    {32, "m32", 68, {1}},  // the light switch
    {33, "m33", 68, {3}},  // the glowing pieces
    {34, "s_m34", 18, {1}},  // not in 18:2, where unbolting the door would redraw it shut
    {34, "m34", 18, {1}},
    {35, "m35", 31, {5}},
    {35, "dm139", 18, {1}},  // the electric screens, in the doors they bar
    {35, "dm163", 56, {1}},
    {35, "dm57", 21, {2}},
    {36, "s_m36", 42, {1}},  // room 42's side of doors 123/124 only
    {36, "m36", 42, {1}},
    {36, "t_m36", 1, {1}},  // the loudspeaker, passed before the lock
    {37, "s_m37", 63, {3}},
    {37, "m37", 63, {3}},
    {37, "m37_p0", 21, {1}},  // pictures 0, 1, 2 and 4 and the four decoys along the corridor
    {37, "m37_pp0", 21, {1}},
    {37, "m37_p1", 21, {2}},
    {37, "m37_pp1", 21, {2}},
    {37, "m37_p2", 21, {3}},
    {37, "m37_pp2", 21, {3}},
    {37, "m37_p4", 21, {4}},
    {37, "m37_pp3", 21, {4}},
    {37, "m37_p3", 57, {1}},  // on the stairs to the dorms, before the dials
    {37, "m37_p7", 58, {1}},  // on the dorm corridor, before the dials
    {37, "m37_p6", 67, {3}},
    {37, "m37_p6", 68, {3}},
    {38, "m38_21", 1, {3}},  // a lamp beside each Morse door
    {38, "m38_71", 21, {3}},
    {38, "m38_77", 22, {1}},
    {39, "m39", 24, {4, 5}},  // the books
    {39, "m39", 50, {3}},     // the piano keyboard
    {40, "m40", 18, {2}},     // the nail bed, where the trap drops the player
    {41, "s_m41", 76, {2}},   // beside the door it opens
    {41, "m41", 76, {2}},
    {42, "m42", 88, {6}},  // the disc, and its eight clues
    {42, "t_m42", 55, {2}},
    {42, "t_m42", 51, {1}},
    {42, "t_m42", 82, {3}},
    {42, "t_m42", 17, {2}},
    {42, "t_m42", 88, {1}},
    {42, "t_m42", 18, {2}},
    {42, "t_m42", 31, {4}},
    {42, "t_m42", 83, {2}},
    {43, "m43", 8, {3}},    // the tile path
    {43, "t_m43", 8, {1}},  // its safe tiles, on the view the player is sent back to
    {44, "m44", 89, {1}},   // the chain
    {45, "m45", 9, {1}},    // the trapdoor, in view 1 of every lift hall
    {45, "m45", 28, {1}},
    {45, "m45", 47, {1}},
    {45, "m45", 75, {1}},
    {45, "m45", 81, {1}},
    {46, "m46", 4, {2}},  // the kitchen stove
    {47, "s_m47", 1, {6}},  // behind 1:4, where the door it opens stands
    {47, "m47", 1, {6}},
    {48, "m37_p5", 21, {5}},  // the wheel lock among the clue pictures
    {49, "m49", 7, {3}},   // the hexagram, at both ends of the ladder
    {49, "m49", 90, {1}},
    {50, "s_m50", 23, {2}},
    {50, "m50", 23, {2}},
    {51, "s_m51", 23, {1}},
    {51, "m51", 23, {1}},
    {52, "m52", 35, {2}},     // the zodiac panel, reachable on one line only
    {52, "t_m52", 31, {6}},   // the trap rule, next door
    {52, "b_t_m52", 31, {6}},
    {53, "m53", 71, {1}},
    {53, "dm140", 71, {1}},  // the screen its switch raises and lowers
    {54, "s_m54", 79, {1}},  // in view 1, which a story event turns into its reminder
    {54, "m54", 79, {1}},
    {55, "s_m55", 81, {1}},  // the side of doors 273/274 that the gold coin comes to
    {55, "m55", 81, {1}},
    {56, "s_m56", 79, {1}},
    {56, "m56", 79, {1}},
    {57, "m37_p2", 36, {3}},  // the three wheels on clue picture 2
    {58, "m58", 27, {1}},     // the compartment
    {59, "m59", 26, {1}},     // the statue before doors 67/68
    {60, "s_m60", 56, {2}},   // the outer side of doors 81/82
    {60, "m60", 56, {2}},
    {61, "s_m61", 2, {1}},
    {61, "m61", 2, {1}},
    {62, "s_m62", 17, {3}},
    {62, "m62", 17, {3}},
};

}  // namespace

const std::vector<MitiPlace>& mitiPlaces() { return kPlaces; }

}  // namespace veskora
