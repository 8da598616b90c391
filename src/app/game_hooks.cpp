/*
 * Binds the app's hooks to the game: boot opens the saves, fills the library and puts the game's
 * root on the stage, and the other three forward to the snapshot functions.
 */
#include "app/game_hooks.h"

#include "content/content.h"
#include "game/juqing/events/plots.h"
#include "game/shell/game.h"
#include "game/shell/snapshot.h"
#include "game/sl/sl.h"

namespace veskora {

GameHooks gameHooks() {
    GameHooks hooks;
    hooks.boot = [](rt::Runtime& rt, const LaunchOptions& opts) {
        SL::open();
#ifdef VESKORA_DEBUG
        for (const std::string& fault : checkStoryScripts()) rt::debugLog(fault);
#endif
        buildLibrary(rt.library());
        // Created from the library, so buildLibrary has to run first.
        auto root = Game::create(rt.library());
        if (opts.portal) root->setHold(rt.portal);
        rt.stage().addChild(root);
    };
    hooks.snapshot = [] { return snapshot(); };
    hooks.snapshotText = [] { return snapshotText(); };
    hooks.snapshotFor = [](const std::string& key) { return snapshotFor(key); };
    return hooks;
}

}  // namespace veskora
