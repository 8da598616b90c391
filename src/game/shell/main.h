#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/shell/game_objects.h"

namespace veskora {
namespace rt {
class Clip;
struct Event;
}  // namespace rt

class Game;
class Album;
class Waiting;

// The in-game controller: builds a game, gates every click by the input state `zt`
// and routes each mouse-up through buttons, inventory, story, world and puzzles.
// Nearly all of its state is class-wide; one object exists per game.
class Main : public GameObjects {
public:
    Main();  // builds the game (init) for `gameMode` of Game
    ~Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    static bool begin;                   // a game is being played
    static Game* ROOT;                   // the root screen
    static std::shared_ptr<rt::Clip> MC; // content of the screen shown (`mc` of the top clip)
    static bool mouse_down;
    static bool keepItem;  // set during a click: the held item survives the end of it
    static std::shared_ptr<Album> album;      // the open photo album, or none
    static std::shared_ptr<Waiting> waiting;  // the waiting screen while it is up
    static double zt;                         // input state
    static std::string ending;                // "结局达成" once an ending cut-scene ended
    static std::string world;                 // items of this world are drawn
    static int t_t;  // 1: the message survives the next free-play click

    // What the screen buttons open; each popup's own code fills its entry.
    struct Openers {
        std::function<void()> album, camera, guide, options;
    };
    static Openers open;

    // True when the click at stage (x, y) falls on the room view (`mc` of MC, by shape).
    static bool onRoomView(double x, double y);

private:
    void init();
    void applyModeStart(int gameMode);
    void installHandlers();
    void removeHandlers();
    void removeGameHandlers();
    void MouseUp(const rt::Event& e);
    void mouseD(const rt::Event& e);
    void mouseM(const rt::Event& e);
    void EnterFrame();
    void s_mouseMove(double x, double y);
    void gameOver();

    void screenButtons(double x, double y);
    void offerToPlots(double x, double y);
    void offerToMitis(double x, double y);
    void dropHeldItem(double x, double y);

    std::shared_ptr<rt::Clip> screen_;  // the MC the handlers sit on
    std::vector<std::pair<int, const void*>> topListenersBefore_;  // the top clip's, at the build
    bool over_ = false;
    // Listener keys: this game's own, so a later game's handlers are never taken for ours.
    struct Keys {
        char mouseUp, mouseDown, mouseMove, changePage, enterFrame, autoSave;
    } keys_{};
};

// Adds the controller's part of the runner's snapshot: input, begin, message, dialogue,
// choices, clock, waiting, counts.
void addMainSnapshot(nlohmann::json& state);

}  // namespace veskora
