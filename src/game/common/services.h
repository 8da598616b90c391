#pragma once
#include <functional>
#include <memory>
#include <string>

namespace veskora {
namespace rt {
class Clip;
}  // namespace rt

// What a subsystem has done by one it does not include. `wireServices` (shell/game.cpp) fills
// every slot when the root screen is created; a slot left unset, as in a test that builds a
// part alone, is skipped by its caller, and the game goes on without it.
struct Services {
    // The story's: the cut-scene player starts a cut-scene by its clip name and answers
    // whether it did.
    inline static std::function<bool(const std::string& cutScene)> movie;
    // The story's: the tips boxes open the box of a state.
    inline static std::function<void(int state)> tips;
    // The objectives hear of the end of every passage of a story event.
    inline static std::function<void(int event, int passage)> newAim;
    // The puzzles': the electric screen of `door` lowers, seen from its place floor:room:view.
    inline static std::function<void(int floor, int room, int view, int door)> doorControl;
    // The map's: tips box 13 when a first destination is chosen.
    inline static std::function<void()> moveTips;
    // The objectives': the new-objective notice.
    inline static std::function<void()> aimNotice;
    // The autosave into slot 1 (requestAutoSave counts the request, then asks this).
    inline static std::function<void()> autoSave;
    // The saves': the root screen's top clip, over which the autosave's notice shows.
    inline static std::function<std::shared_ptr<rt::Clip>()> topScreen;
    // The saves': a new game that no mode starts, for a record loaded from a title screen.
    inline static std::function<void()> buildGame;
    // The saves': the title flow takes the input back when the menu or the gallery shows,
    // and answers whether it did (false in play).
    inline static std::function<bool()> titleResumes;
};

}  // namespace veskora
