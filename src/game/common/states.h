#pragma once
#include <string>

namespace veskora {

// The input state (`zt` of Main): what a click in play may do. Fractional values become whole
// on the next frame of play; only the controller converts them.
struct Input {
    static constexpr double Blocked = 0;  // a story event, cut-scene, crossing, map, waiting screen,
                                          // popup or locking animation has the input
    static constexpr double FreeNextFrame = 0.9;     // becomes Free on the next frame
    static constexpr double Free = 1;                // free exploration
    static constexpr double Inspect = 2;             // the inspect view of an item is open
    static constexpr double AutoMove = 3;            // automatic movement under way
    static constexpr double CloseUpNextFrame = 3.9;  // becomes CloseUp on the next frame
    static constexpr double CloseUp = 4;             // a puzzle close-up is open
    static constexpr double PuzzleQuestion = 5;      // a question with choice lines inside a puzzle
    static constexpr double Photo = 6;               // an enlarged photo is shown
};

// The input state now, and the one way to set it.
double inputState();
void setInputState(double state);

// The title state (`zt` of Game): which title screen takes the root's clicks.
struct Title {
    static constexpr double Language = -3;
    static constexpr double Dialog = -2;  // a dialog stands over a title screen
    static constexpr double Notice = -1;
    static constexpr double Menu = 0;
    static constexpr double StartsNextFrame = 0.9;  // a game is built on the next frame
    static constexpr double InGame = 1;
    static constexpr double Gallery = 2;
    static constexpr double Credits = 3;
    static constexpr double CreditsSkipped = 3.5;
    static constexpr double Score = 4;
};

// The story state (`zt` of Plot): what the running story event waits for.
struct Story {
    static constexpr double Idle = 0;           // no event, or a line still being typed
    static constexpr double WaitsForClick = 1;  // the next click takes the next step
    static constexpr double Busy = 2;           // a fade, picture, choice, cut-scene or shake
    static constexpr double Crossing = 3;       // portraits fading out, or a door being crossed
};

// The game mode (`gameMode` of Game).
struct Mode {
    static constexpr int None = -1;  // no game, or a load: the slot record brings the state
    static constexpr int Tutorial = 0;
    static constexpr int MainGame = 1;
    static constexpr int Epilogue = 2;
};

// Where the flags every subsystem shares are kept. Their owners name them by their own names,
// as references to these: `Main::zt`, `Main::begin`, `Main::keepItem`, `Main::ending`, `Game::gameMode`, `Game::AND`.
struct GameFlags {
    static double input;  // the input state; set it with setInputState
    static int gameMode;  // set by the title flow and the menu dialogs
    static bool AND;      // running on Android, told by the host at start-up
    static bool begin;    // play has begun in the game built last (`Main::begin`)
    static int t_t;       // 1: the message line survives the next free-play click (`t_t` of Main)
    static bool keepItem;  // set during a click: the held item survives the end of it (`Main::keepItem`)
    static std::string ending;  // "结局达成" once an ending cut-scene reached its last frame (`Main::ending`)
};

}  // namespace veskora
