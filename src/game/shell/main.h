#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/common/catalogue.h"

namespace veskora {
namespace rt {
class Clip;
struct Event;
}  // namespace rt

class Game;
class Album;
class Waiting;
class KuaiJin;
class GetTips;
class RenWuJianJie;
struct Click;

// Fills every slot of Services (game/common/services.h), once per run as the root screen is made.
void wireServices();

// The in-game controller: builds a game, gates every click by the input state `zt`
// and routes each mouse-up through buttons, inventory, story, world and puzzles.
// Nearly all of its state is class-wide; one object exists per game. The controller and the
// root screen are the top of the game: only shell includes this header (the rules of who
// includes whom are in src/game/README.md).
class Main {
public:
    Main();  // builds the game (init) for `gameMode` of Game
    ~Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    static bool& begin;                   // a game is being played (GameFlags::begin)
    static Game* ROOT;                    // the root screen
    static std::shared_ptr<rt::Clip>& MC; // content of the screen shown (Screen::MC)
    static bool mouse_down;
    static bool keepItem;  // set during a click: the held item survives the end of it
    static std::shared_ptr<Album>& album;     // the open photo album (Album::shown), or none
    static std::shared_ptr<Waiting> waiting;  // the waiting screen while it is up
    static double& zt;                        // input state (legend in Input), set by setInputState
    static std::string& ending;               // "结局达成" once an ending cut-scene ended (GameFlags)
    static inline const std::string world = "一般";  // items of this world are drawn; never changes
    static int& t_t;  // 1: the message survives the next free-play click (GameFlags::t_t)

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

    void screenButtons(const Click& click);
    void partyPortraits(const Click& click);
    void offerToPlots(const Click& click);
    void offerToMitis(const Click& click);

    std::shared_ptr<rt::Clip> screen_;  // the MC the handlers sit on
    std::unique_ptr<KuaiJin> kuaiJin_;  // the fast-forward button
    std::unique_ptr<GetTips> getTips_;  // the hint buttons
    std::shared_ptr<RenWuJianJie> card_;  // the character card a party portrait opened
    std::vector<std::pair<int, const void*>> topListenersBefore_;  // the top clip's, at the build
    bool over_ = false;
    // Listener keys: this game's own, so a later game's handlers are never taken for ours.
    struct Keys {
        char mouseUp, mouseDown, mouseMove, changePage, enterFrame, autoSave;
    } keys_{};
};

}  // namespace veskora
