#pragma once
#include <memory>
#include <string>

#include "runtime/clip.h"

namespace veskora {
namespace rt {
class Library;
class PortalService;
struct KeyEvent;
}  // namespace rt

class Main;
class ExitGame;
class RenWuJianJie;

// The root screen: created first and kept for the whole run. Owns the title state, runs the
// language screen, the notice and the menu, starts games, and takes the host's events.
class Game : public rt::Clip {
public:
    explicit Game(const rt::SymbolDef* def);
    ~Game() override;
    // The root from the library's "Game" symbol; starts itself once it is on the stage.
    static std::shared_ptr<Game> create(const rt::Library& library);

    static double zt;  // the title state (legend in Title)
    static std::shared_ptr<rt::Clip> MC;  // root frame 1: the language screen; frame 2: the top clip
    static const std::string _Tavrix_function_score_id;     // portal settings, for the host to read
    static const std::string _Tavrix_function_gameList_id;
    static const std::string _Tavrix_function_store_id;
    static rt::PortalService* serviceHold;  // the portal's service, or none when not hosted
    static int& gameMode;                   // -1 none, 0 tutorial, 1 main game, 2 epilogue (Mode)
    static bool& AND;                       // running on Android

    // Called by the host of a portal build before the root's first frame.
    void setHold(rt::PortalService* service);

    // The top clip shows `frame` (or `label`), and Main's MC follows its content.
    static void showScreen(int frame);
    static void showScreen(const std::string& label);
    // The start steps of a game played under the stored name (gameMode already set).
    static void startGame();
    // Builds a new game now, for `gameMode`: title state 1, the in-game screen, a new Main.
    static void buildGame();

    // The end of a game. The ending of this play: the first row of the endings table whose
    // node is the story line's last (row 0 when none is), and its class (0 when none is).
    static int getEndingIndex();
    static int getEndingClass();
    // The score screen: score, grade and time of this play, kept as the ending's best result
    // when it beats the stored one; the totals.
    static void showScore();
    // The gallery: the endings reached with their grades, the completion, the total score.
    static void showEnding();
    // The gallery's portraits of the characters ever met.
    static void showRw();
    // The best record of ending `index` in the gallery's panel.
    static void showBest(int index);
    // A dialog closed over a title screen: the menu or the gallery takes the clicks again;
    // false when neither shows.
    static bool resumeTitle();

private:
    void initTavrix();
    void onMouseUp(const rt::Event& e);
    void onFrame();
    void languageClick(double x, double y);
    void noticeClick(double x, double y);
    void menuClick(double x, double y);
    void galleryClick(double x, double y);
    void creditsClick(double x, double y);
    void scoreClick(double x, double y);
    void galleryCard(double x, double y);
    void onDeactivate();
    void onKey(rt::KeyEvent& e);

    // Menu buttons.
    void newGame();
    void loadGame();
    void finish();
    void test();
    void hrt();
    void showChart();
    void moreGame();

    std::unique_ptr<Main> main_;         // the controller of the current game
    std::shared_ptr<ExitGame> exitGame_; // the Android exit dialog opened last
    std::shared_ptr<RenWuJianJie> card_;  // the character card the gallery opened last
    bool started_ = false;
};

}  // namespace veskora
